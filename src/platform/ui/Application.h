#pragma once

#include <QObject>
#include <QString>
#include <QWidget>
#include <exception>
#include <functional>
#include <type_traits>

namespace platform {

// The library's application object inside the host's QApplication: its hidden window (the
// owner of the library-wide objects), the application-wide exception handler and the
// processing of pending events.
class Application {
public:
    using ExceptionHandler = std::function<void(std::exception_ptr)>;

    static Application& instance();

    // The hidden application window, created on first use on the UI thread.
    QWidget* Window();
    // Frees the window and everything it owns.
    void DestroyWindow();

    QString Title() const { return title_; }
    void SetTitle(const QString& title) { title_ = title; }

    // The handler of exceptions no code caught. Without one, the message is shown.
    void SetExceptionHandler(ExceptionHandler handler);
    void ClearExceptionHandler();
    bool HasExceptionHandler() const { return static_cast<bool>(handler_); }
    // Hands an uncaught exception to the handler; the silent abort (EAbort) is dropped.
    void HandleException(std::exception_ptr error);

    void ProcessMessages();

private:
    Application() = default;

    QWidget* window_ = nullptr;
    QString title_;
    ExceptionHandler handler_;
};

// Runs Action and routes any exception it raises to the application's handler: the frame of
// every event the library handles (button clicks, device events, timers), since exceptions
// must not cross Qt's event loop.
void Guarded(const std::function<void()>& action);

// A handler called through Guarded, with as many of the signal's arguments as it takes.
template <class Handler>
struct GuardedHandler {
    mutable Handler handler;

    template <class... Args>
    requires std::is_invocable_v<Handler&, Args...>
    void operator()(Args&&... args) const {
        Guarded([&] { handler(std::forward<Args>(args)...); });
    }
};

// Connects Signal of Sender to Handler through Guarded: the way the library's forms attach
// their event handlers, so an error in a handler reaches the application's handler instead of
// Qt's event loop. Handler takes the signal's arguments, a leading part of them, or none.
template <class Sender, class Signal, class Handler>
QMetaObject::Connection OnSignal(Sender* sender, Signal signal, const QObject* context, Handler handler) {
    return QObject::connect(sender, signal, context, GuardedHandler<Handler>{std::move(handler)});
}

} // namespace platform
