#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace devicetest {
class PseudoTerminal;
}

namespace host {

// A small window, titled after the station, that plays the station's serial devices for a
// person at the display: one button per demo input; a click writes the input's frames on the
// device's pseudo-terminal, one after the other with a pause between them (so that a scale can
// go from moving to stable), and the panel tells what it wrote. The terminals must outlive the
// panel. The station's screens are modal: the panel keeps working, and stays, above the newest of them.
class DemoDevicePanel : public QWidget {
public:
    explicit DemoDevicePanel(const QString& station, QWidget* parent = nullptr);

    // Adds a button Caption that writes each of Frames on Terminal, PauseMs apart. The button is
    // disabled while its frames are being written.
    void addInput(const QString& caption, const devicetest::PseudoTerminal& terminal,
                  QList<QByteArray> frames, int pauseMs = 150);

    // Shows the panel in the bottom right corner of the screen, its frame ScreenMargin inside the
    // right edge and FooterRoom above the bottom (room for the screen's own lines below it), and
    // places it again once the window manager has framed it: the whole panel is on the screen.
    void showAtBottomRight(int footerRoom);

protected:
    // A modal window that blocks the panel becomes the panel's transient parent (so it no longer
    // blocks it), and the panel is raised above it.
    bool event(QEvent* event) override;

private:
    // Writes frame Index of Frames on Terminal, then schedules the next one.
    void write(QPushButton* button, const QString& caption, const devicetest::PseudoTerminal& terminal,
               const QList<QByteArray>& frames, qsizetype index, int pauseMs);

    QVBoxLayout* inputs_;
    QLabel* status_;
};

} // namespace host
