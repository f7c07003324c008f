#include "HostLifetime.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdio>

namespace host {

namespace {

// What the offscreen and minimal platforms note for each window they cannot size or raise.
constexpr std::array<const char*, 2> kPlatformNotes = {
    "This plugin does not support propagateSizeHints()",
    "This plugin does not support raise()",
};

QtMessageHandler& previousHandler() {
    static QtMessageHandler handler = nullptr;
    return handler;
}

void dropPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg)
        for (const char* note : kPlatformNotes)
            if (message == QLatin1String(note))
                return;
    if (previousHandler())
        previousHandler()(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

bool isScreen(const QWidget* window) {
    const Qt::WindowType type = window->windowType();
    return window->isVisible() && type != Qt::ToolTip && type != Qt::Popup && type != Qt::Desktop &&
           !window->property(HostToolProperty).toBool();
}

} // namespace

LastScreenWatch::LastScreenWatch() {
    QApplication::setQuitOnLastWindowClosed(false);
    qApp->installEventFilter(this);
    // A loop that starts with no screen shown ends at once.
    QTimer::singleShot(0, this, [this] { check(); });
}

LastScreenWatch::~LastScreenWatch() {
    if (qApp)
        qApp->removeEventFilter(this);
}

bool LastScreenWatch::ScreenShown() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget* window : windows)
        if (isScreen(window))
            return true;
    return false;
}

bool LastScreenWatch::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type == QEvent::Hide || type == QEvent::Close) && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow() && !pending_) {
        // Looked at once the closing is done: a screen that replaces another is shown by then.
        pending_ = true;
        QTimer::singleShot(0, this, [this] { check(); });
    }
    return false;
}

void LastScreenWatch::check() {
    pending_ = false;
    if (!ScreenShown())
        QCoreApplication::quit();
}

void DropOffscreenPlatformNotes() {
    previousHandler() = qInstallMessageHandler(dropPlatformNotes);
}

} // namespace host
