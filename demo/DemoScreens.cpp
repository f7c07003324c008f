/*
 * Drives the event loop by hand so that a window is really painted before it is grabbed. Saving
 * raises the window, lets events run and then takes the picture; snapshots add an environment
 * switch and an X dump on top of that.
 */
#include "DemoScreens.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QThread>
#include <QWidget>

namespace host {

void Settle() {
    for (int i = 0; i < 5; ++i) {
        // Five rounds of up to 20 ms of events and a 10 ms sleep: the call takes at least 50 ms,
        // and timers and slots may run inside it.
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
}

void SaveScreen(QWidget& window, const QString& folder, const QString& name) {
    window.raise();
    window.activateWindow();
    Settle();
    // A window just mapped on an X server is painted once the server has exposed it.
    if (QApplication::platformName() == QLatin1String("xcb"))
        for (int i = 0; i < 10; ++i) {
            window.repaint();
            Settle();
        }
    window.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

void Snapshot(QWidget& window, const QString& name) {
    const QString folder = qEnvironmentVariable("PLANT_DEMO_SNAPSHOTS");
    // With the variable unset or empty, the call returns without touching the window.
    if (folder.isEmpty())
        return;
    SaveScreen(window, folder, name);
    if (QApplication::platformName() == QLatin1String("xcb"))
        QProcess::execute(QStringLiteral("xwd"),
                          {QStringLiteral("-id"), QString::number(window.winId()), QStringLiteral("-silent"),
                           QStringLiteral("-out"), QDir(folder).filePath(name + QStringLiteral(".xwd"))});
}

} // namespace host
