#include "StockReturnStation.h"

#include "DemoDevicePanel.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QSqlQuery>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace host {

namespace {

// The object name of the stock-return detail form.
constexpr const char* DetailFormName = "F_RecepcaoProdutoDetalheRetornoEstoque";
// Over the detail, the panel leaves free this many pixels at the detail's bottom, where its
// totals line is, with room for the panel's report to take a second line.
constexpr int DetailBottomKept = 64;
// What every demo label carries after its weight: three decimals, produced on 13/12/2025, and
// the two closing digits.
constexpr const char* LabelTail = "3"
                                  "251213"
                                  "01";

} // namespace

QByteArray StockReturnCode(const StockReturnLabel& label) {
    return QByteArray(label.box) + label.ean + label.grams + LabelTail;
}

bool IsStockReturn(QSqlDatabase& connection, int id) {
    QSqlQuery type(connection);
    type.prepare(
        QStringLiteral("SELECT TIPO_RECEPCAO FROM VORKA_VEN.RECEPCAO_PRODUTO WHERE ID_RECEPCAO_PRODUTO = ?"));
    type.addBindValue(id);
    return type.exec() && type.next() && type.value(0).toString() == QLatin1String("N");
}

StockReturnStation::StockReturnStation() : ports_(scale_.path(), reader_.path()) {
    if (qEnvironmentVariableIsEmpty("CLIENTNAME"))
        qputenv("CLIENTNAME", StockReturnStationName);
    panel_ = new DemoDevicePanel(QString::fromLocal8Bit(qgetenv("CLIENTNAME")));
    for (const StockReturnLabel& label : StockReturnReaderLabels)
        panel_->addInput(QStringLiteral("Reader: box %1 of invoice %2%3")
                             .arg(QLatin1String(label.box), QLatin1String(label.invoice),
                                  label.returned ? QString() : QStringLiteral(" (another invoice)")),
                         reader_, {StockReturnCode(label)});
    QList<QByteArray> frames;
    for (const char* frame : StockReturnScaleFrames)
        frames.append(QByteArray(frame));
    panel_->addInput(QStringLiteral("Scale: box %1 laid on (empty, moving, then stable)")
                         .arg(QLatin1String(StockReturnWeighedBox)),
                     scale_, frames);
    qApp->installEventFilter(this);
}

StockReturnStation::~StockReturnStation() {
    qApp->removeEventFilter(this);
    // The panel writes on the terminals: it goes before them, whoever owns it now.
    delete panel_.data();
}

void StockReturnStation::show() {
    if (!panel_)
        return;
    panel_->adjustSize();
    const QRect screen = panel_->screen()->availableGeometry();
    const QWidget* owner = panel_->parentWidget();
    const int bottom =
        owner ? std::min(screen.bottom(), owner->geometry().bottom() - DetailBottomKept) : screen.bottom();
    panel_->move(screen.right() - panel_->width() + 1, bottom - panel_->height() + 1);
    panel_->show();
    panel_->raise();
}

void StockReturnStation::describe(QTextStream& out) const {
    out << "host: stock return station " << qgetenv("CLIENTNAME") << ": scale (COM1) on " << scale_.path()
        << ", reader (COM2) on " << reader_.path() << "; the device panel sends their inputs" << Qt::endl;
}

bool StockReturnStation::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type == QEvent::Show || type == QEvent::Hide) && watched->isWidgetType() &&
        watched->objectName() == QLatin1String(DetailFormName) &&
        static_cast<QWidget*>(watched)->isWindow()) {
        if (type == QEvent::Hide) {
            // At once, so that the panel never goes with a detail that is then released.
            attach(nullptr);
        } else {
            // Once the detail is on the screen, from the event loop.
            QPointer<QWidget> detail = static_cast<QWidget*>(watched);
            QTimer::singleShot(0, this, [this, detail] {
                if (detail && detail->isVisible())
                    attach(detail);
            });
        }
    }
    return QObject::eventFilter(watched, event);
}

void StockReturnStation::attach(QWidget* owner) {
    if (!panel_ || panel_->parentWidget() == owner)
        return;
    panel_->setParent(owner, Qt::Window);
    show();
}

} // namespace host
