/*
 * Shows a window with one button per simulated device reading and writes that reading's frames to
 * a pseudo-terminal when the button is clicked. A sequence runs through the event loop, one frame
 * per timer step, so the window stays responsive between frames. The status text tells the latest
 * frame sent or the error that stopped the sequence. The terminals are held by reference and must
 * outlive the panel's use of them.
 */
#include "DemoDevicePanel.h"

#include "HostLifetime.h"
#include "ScreenPlacement.h"
#include "support/PseudoTerminal.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <exception>

namespace host {

namespace {

constexpr int StatusWidth = 420;
constexpr int ScreenMargin = 8; // between the panel's frame and the screen's right edge
constexpr int StatusLines = 3;

// A frame as the panel tells it: control characters shown as <STX>, <CR>, <LF> or their code.
QString Printable(const QByteArray& frame) {
    // For example, the bytes 02 41 0D come out as "<STX>A<CR>", and 1B, which has no name here, as
    // "<1b>".
    QString text;
    for (const char c : frame) {
        // Plain char may be signed; without the cast a byte such as E9 would be negative and its
        // hexadecimal text would be wrong.
        const auto code = static_cast<unsigned char>(c);
        if (code == 0x02)
            text += QStringLiteral("<STX>");
        else if (code == 0x03)
            text += QStringLiteral("<ETX>");
        else if (code == '\r')
            text += QStringLiteral("<CR>");
        else if (code == '\n')
            text += QStringLiteral("<LF>");
        else if (code < 0x20 || code >= 0x7f)
            text += QStringLiteral("<%1>").arg(code, 2, 16, QLatin1Char('0'));
        else
            text += QLatin1Char(c);
    }
    return text;
}

} // namespace

DemoDevicePanel::DemoDevicePanel(const QString& station, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint) {
    setWindowTitle(QStringLiteral("%1 - dispositivos seriais").arg(station));
    setProperty(HostToolProperty, true);
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(
        QStringLiteral("Dispositivos da estação %1: cada botão envia a sua leitura.").arg(station));
    heading->setWordWrap(true);
    layout->addWidget(heading);
    // The buttons get a layout of their own, so those added later still land between the heading
    // and the status text.
    inputs_ = new QVBoxLayout;
    layout->addLayout(inputs_);
    status_ = new QLabel(QStringLiteral("Nada enviado ainda."));
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    status_->setMinimumWidth(StatusWidth);
    // Room for a long frame told on several lines, so that the buttons keep their place.
    status_->setMinimumHeight(status_->fontMetrics().lineSpacing() * StatusLines);
    status_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(status_);
    layout->addStretch();
}

void DemoDevicePanel::addInput(const QString& caption, const devicetest::PseudoTerminal& terminal,
                               QList<QByteArray> frames, int pauseMs) {
    auto* button = new QPushButton(caption);
    // The frame count is read here, before the list is moved into the click handler below.
    button->setToolTip(QStringLiteral("Escreve %1 quadro(s) em %2").arg(frames.size()).arg(terminal.path()));
    inputs_->addWidget(button);
    connect(button, &QPushButton::clicked, this,
            [this, button, caption, &terminal, frames = std::move(frames), pauseMs] {
                // Keeps a second click from starting the same sequence again while it runs; write
                // enables the button once the sequence ends or fails.
                button->setEnabled(false);
                write(button, caption, terminal, frames, 0, pauseMs);
            });
}

void DemoDevicePanel::showAtBottomRight(int footerRoom) {
    ShowAtBottomRight(*this, ScreenMargin, footerRoom);
}

bool DemoDevicePanel::event(QEvent* event) {
    // A modal dialog opening over the application blocks this window. Making the panel a transient
    // child of that dialog lets it stack above it instead of being hidden behind. The window
    // handle is null until the native window exists, hence the check.
    if (event->type() == QEvent::WindowBlocked) {
        QWindow* modal = QGuiApplication::modalWindow();
        if (modal && windowHandle() && modal != windowHandle()) {
            windowHandle()->setTransientParent(modal);
            raise();
        }
    }
    return QWidget::event(event);
}

// Sends the frame at index and schedules itself for the next. With two frames it sends 0, waits,
// sends 1, waits again, and the call with index 2 only enables the button. The pause therefore
// also follows the last frame, and an empty list ends at once.
void DemoDevicePanel::write(QPushButton* button, const QString& caption,
                            const devicetest::PseudoTerminal& terminal, const QList<QByteArray>& frames,
                            qsizetype index, int pauseMs) {
    if (index >= frames.size()) {
        button->setEnabled(true);
        return;
    }
    try {
        terminal.send(frames[index]);
        status_->setText(QStringLiteral("%1: enviado %2 de %3: %4")
                             .arg(caption)
                             .arg(index + 1)
                             .arg(frames.size())
                             .arg(Printable(frames[index])));
    } catch (const std::exception& error) {
        // A failed frame ends the sequence: the remaining ones are dropped, and the button is
        // enabled so that the person can start over from the first.
        status_->setText(
            QStringLiteral("%1: não enviado: %2").arg(caption, QString::fromLocal8Bit(error.what())));
        button->setEnabled(true);
        return;
    }
    // With the panel as context, a pending step is dropped when the panel is destroyed, so the
    // captured button is not touched afterwards.
    QTimer::singleShot(pauseMs, this, [this, button, caption, &terminal, frames, index, pauseMs] {
        write(button, caption, terminal, frames, index + 1, pauseMs);
    });
}

} // namespace host
