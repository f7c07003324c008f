/*
 * Answers modal requests from four queues, one each for messages, input boxes, file dialogs and
 * forms. The script methods append steps and return the object for chaining; each request is
 * recorded first and then takes the front step of its own queue. Order is therefore kept within a
 * kind, but not checked between kinds. A request that finds its queue empty fails the running test
 * and is cancelled, unless unscripted messages are accepted.
 */
#include "support/ScriptedModals.h"

#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

namespace testsupport {

// scope_ is the last member, so the queues exist before it receives this object and outlive it at
// destruction.
ScriptedModals::ScriptedModals() : scope_(*this) {}

ScriptedModals::~ScriptedModals() = default;

ScriptedModals& ScriptedModals::answerMessage(int answer) {
    messageAnswers_.push_back(answer);
    return *this;
}

ScriptedModals& ScriptedModals::answerInput(const QString& value) {
    inputAnswers_.emplace_back(value);
    return *this;
}

ScriptedModals& ScriptedModals::cancelInput() {
    // The empty optional stands for Cancel, which keeps it apart from an empty text given as the
    // answer.
    inputAnswers_.emplace_back(std::nullopt);
    return *this;
}

ScriptedModals& ScriptedModals::chooseFile(const QString& path) {
    fileAnswers_.emplace_back(path);
    return *this;
}

ScriptedModals& ScriptedModals::cancelFile() {
    fileAnswers_.emplace_back(std::nullopt);
    return *this;
}

ScriptedModals& ScriptedModals::onForm(std::function<int(platform::Form&)> callback) {
    formSteps_.push_back(std::move(callback));
    return *this;
}

ScriptedModals& ScriptedModals::answerForm(int result) {
    // Uses the same queue as onForm, so fixed results and callbacks can be mixed in order.
    return onForm([result](platform::Form&) { return result; });
}

ScriptedModals& ScriptedModals::acceptUnscriptedMessages(bool on) {
    acceptUnscripted_ = on;
    return *this;
}

ScriptedModals& ScriptedModals::holdMessages(int milliseconds) {
    holdMilliseconds_ = milliseconds;
    return *this;
}

QStringList ScriptedModals::messageTexts() const {
    QStringList texts;
    for (const auto& m : messages)
        texts << m.text;
    return texts;
}

bool ScriptedModals::scriptDone() const {
    return messageAnswers_.empty() && inputAnswers_.empty() && fileAnswers_.empty() && formSteps_.empty();
}

std::optional<int> ScriptedModals::Message(const platform::MessageRequest& request) {
    messages.push_back(request);
    if (holdMilliseconds_ > 0) {
        // Code run by this loop may raise another message, which finishes first and takes the
        // earlier answer: with 1 and 2 scripted, the inner message gets 1 and the held one 2.
        QEventLoop shown;
        QTimer::singleShot(holdMilliseconds_, &shown, &QEventLoop::quit);
        shown.exec();
    }
    if (messageAnswers_.empty()) {
        if (!acceptUnscripted_)
            ADD_FAILURE() << "unexpected message: " << request.text.toStdString();
        return acceptUnscripted_ ? request.defaultAnswer : platform::mrCancel;
    }
    const int answer = messageAnswers_.front();
    messageAnswers_.pop_front();
    return answer;
}

std::optional<bool> ScriptedModals::Input(platform::InputRequest& request) {
    // Copied before the answer is written, so the record shows the value the box was opened with.
    inputs.push_back(request);
    if (inputAnswers_.empty()) {
        ADD_FAILURE() << "unexpected input box: " << request.prompt.toStdString();
        return false;
    }
    const auto answer = inputAnswers_.front();
    inputAnswers_.pop_front();
    if (!answer)
        return false;
    request.value = *answer;
    return true;
}

std::optional<bool> ScriptedModals::FileDialog(platform::FileDialogRequest& request) {
    files.push_back(request);
    if (fileAnswers_.empty()) {
        ADD_FAILURE() << "unexpected file dialog: " << request.title.toStdString();
        return false;
    }
    const auto answer = fileAnswers_.front();
    fileAnswers_.pop_front();
    if (!answer)
        return false;
    request.fileName = *answer;
    return true;
}

std::optional<int> ScriptedModals::ShowModal(platform::Form& form) {
    forms.push_back(form.objectName());
    if (formSteps_.empty()) {
        ADD_FAILURE() << "unexpected modal form: " << form.objectName().toStdString();
        return platform::mrCancel;
    }
    // The step leaves the queue before it runs, because the callback may open another modal form,
    // which must find the next step at the front.
    auto step = std::move(formSteps_.front());
    formSteps_.pop_front();
    return step(form);
}

} // namespace testsupport
