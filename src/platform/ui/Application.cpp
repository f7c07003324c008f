/*
 * Turns exceptions that escape event handlers into a call to the installed handler or, without
 * one, a message box, and keeps one hidden window that is created on demand. Guarded() catches
 * what an action throws and passes it to HandleException(), which drops EAbort before either of
 * the two is reached.
 */
#include "platform/ui/Application.h"

#include "platform/base/Exceptions.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QMessageBox>

namespace platform {

Application& Application::instance() {
    static Application app;
    return app;
}

QWidget* Application::Window() {
    if (!window_) {
        window_ = new QWidget(nullptr, Qt::Window);
        window_->setObjectName(QStringLiteral("Application"));
        window_->setAttribute(Qt::WA_DontShowOnScreen);
    }
    return window_;
}

void Application::DestroyWindow() {
    delete window_;
    // Cleared so that the next Window() call creates a new window instead of returning the deleted
    // one.
    window_ = nullptr;
}

void Application::SetExceptionHandler(ExceptionHandler handler) {
    handler_ = std::move(handler);
}

void Application::ClearExceptionHandler() {
    handler_ = nullptr;
}

void Application::HandleException(std::exception_ptr error) {
    if (!error)
        return;
    try {
        std::rethrow_exception(error);
    } catch (const EAbort&) {
        return;
    } catch (...) {
        if (handler_) {
            // The handler is copied so that it may replace itself while it runs.
            const ExceptionHandler handler = handler_;
            handler(std::current_exception());
            return;
        }
    }
    // Reached only without a handler. The error is thrown again so that the catch clauses can
    // choose the message by its type.
    try {
        std::rethrow_exception(error);
    } catch (const Exception& e) {
        ShowMessage(e.message());
    } catch (const std::exception& e) {
        ShowMessage(QString::fromUtf8(e.what()));
    } catch (...) {
        ShowMessage(QStringLiteral("Erro desconhecido"));
    }
}

void Application::ProcessMessages() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void Guarded(const std::function<void()>& action) {
    try {
        action();
    } catch (...) {
        Application::instance().HandleException(std::current_exception());
    }
}

} // namespace platform
