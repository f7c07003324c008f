/*
 * Runs the message, input and file dialog functions without a user: a ScriptedModals object
 * answers them and records each request, so a test checks both what the caller got back and what
 * would have been shown. The later tests cover the Application singleton, which takes the
 * exceptions thrown under Guarded or in OnSignal slots. Its exception handler outlives a test, so
 * a test that sets one clears it again.
 */
#include "platform/ui/Dialogs.h"

#include "platform/base/Exceptions.h"
#include "platform/ui/Application.h"
#include "support/ScriptedModals.h"

#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

using namespace platform;
using testsupport::ScriptedModals;

TEST(Dialogs, MessagesGoThroughTheSeamWithTheirCaptions) {
    ScriptedModals modals;
    // Answers are used up in call order: ShowMessage takes mrOk, MessageDlg mrNo and MessageBox
    // IDYES.
    modals.answerMessage(mrOk).answerMessage(mrNo).answerMessage(IDYES);
    ShowMessage("Pronto");
    EXPECT_EQ(MessageDlg("Confirma desfazer encerramento ?", MsgDlgType::Confirmation, mbYesNo), mrNo);
    EXPECT_EQ(MessageBox("Continuar?", "Atenção", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2), IDYES);

    ASSERT_EQ(modals.messages.size(), 3u);
    EXPECT_EQ(modals.messages[0].kind, MessageRequest::Kind::ShowMessage);
    EXPECT_EQ(modals.messages[1].caption, QString::fromUtf8("Confirmação"));
    EXPECT_EQ(modals.messages[1].buttons, mbYesNo);
    EXPECT_EQ(modals.messages[1].defaultAnswer, mrYes);
    EXPECT_EQ(modals.messages[2].caption, QString::fromUtf8("Atenção"));
    // The type comes from the icon flag, here MB_ICONQUESTION.
    EXPECT_EQ(modals.messages[2].type, MsgDlgType::Confirmation);
    EXPECT_EQ(modals.messages[2].buttons, mbYesNo);
    EXPECT_EQ(modals.messages[2].defaultAnswer, IDNO); // the second button
    EXPECT_TRUE(modals.scriptDone());
}

TEST(Dialogs, MessageBoxButtonSets) {
    struct Case {
        int flags;
        MsgDlgButtons buttons;
        int defaultAnswer;
    } cases[] = {
        {MB_OK, mbOK, IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON2, mbOK | mbCancel, IDCANCEL},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, mbAbort | mbRetry | mbIgnore, IDIGNORE},
        {MB_YESNOCANCEL, mbYes | mbNo | mbCancel, IDYES},
        {MB_RETRYCANCEL | MB_ICONERROR, mbRetry | mbCancel, IDRETRY},
    };
    // A new script for each case keeps messages.at(0) the request of that case.
    for (const auto& c : cases) {
        ScriptedModals modals;
        // With no scripted answer the default one comes back, so the result of MessageBox shows
        // which button the flags chose: MB_OKCANCEL with MB_DEFBUTTON2 gives IDCANCEL.
        modals.acceptUnscriptedMessages();
        EXPECT_EQ(MessageBox("x", "y", c.flags), c.defaultAnswer) << c.flags;
        EXPECT_EQ(modals.messages.at(0).buttons, c.buttons) << c.flags;
    }
}

TEST(Dialogs, InputAndFileDialogs) {
    ScriptedModals modals;
    modals.answerInput("123").cancelInput().chooseFile("/tmp/x.pdf").cancelFile();
    QString value = "padrão";
    EXPECT_TRUE(InputQuery("Senha", "Digite", value));
    EXPECT_EQ(value, "123");
    // The scripted cancel makes InputBox return the default it was given.
    EXPECT_EQ(InputBox("Quantidade", "Informe", "1"), "1");
    FileDialogRequest save;
    save.title = "Salvar";
    save.filter = "PDF|*.pdf";
    EXPECT_TRUE(SaveFileDialog(save));
    EXPECT_EQ(save.fileName, "/tmp/x.pdf");
    EXPECT_EQ(modals.files.at(0).kind, FileDialogRequest::Kind::Save);
    FileDialogRequest open;
    EXPECT_FALSE(OpenFileDialog(open));
    // The request keeps the text offered before the answer, although value itself is "123" by now.
    EXPECT_EQ(modals.inputs.at(0).value, QString::fromUtf8("padrão"));
    EXPECT_TRUE(modals.scriptDone());
}

TEST(Dialogs, HandlersStackAndRestore) {
    ScriptedModals outer;
    outer.answerMessage(mrYes);
    {
        // The newest script answers while it lives; when this block ends, the outer one is in
        // force again with its mrYes unused.
        ScriptedModals inner;
        inner.answerMessage(mrNo);
        EXPECT_EQ(MessageDlg("a", MsgDlgType::Confirmation, mbYesNo), mrNo);
    }
    EXPECT_EQ(MessageDlg("b", MsgDlgType::Confirmation, mbYesNo), mrYes);
}

TEST(Application, HandlerGetsErrorsButNotTheSilentAbort) {
    auto& app = Application::instance();
    QStringList seen;
    app.SetExceptionHandler([&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const Exception& ex) {
            seen << ex.message();
        }
    });
    Guarded([] { throw Exception("Falha de teste"); });
    // Abort unwinds like an error but is not reported, so seen ends with one entry.
    Guarded([] { Abort(); });
    Guarded([] {});
    // The handler holds a reference to the local seen, so it must not stay installed after the
    // test.
    app.ClearExceptionHandler();
    EXPECT_EQ(seen, QStringList{"Falha de teste"});

    // Without a handler the message is shown.
    ScriptedModals modals;
    modals.answerMessage(mrOk);
    Guarded([] { throw Exception("Sem tratador"); });
    EXPECT_EQ(modals.messageTexts(), QStringList{"Sem tratador"});
}

TEST(Application, HiddenWindowOwnsObjects) {
    auto& app = Application::instance();
    QPointer<QObject> child = new QObject(app.Window());
    EXPECT_FALSE(app.Window()->isVisible());
    app.DestroyWindow();
    EXPECT_TRUE(child.isNull());
}

TEST(Application, OnSignalRoutesHandlerErrorsToTheApplication) {
    QStringList seen;
    Application::instance().SetExceptionHandler([&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const Exception& ex) {
            seen << ex.message();
        }
    });
    QObject context;
    QTimer timer;
    int value = 0;
    // Slots run in connection order: this one stores 4, the length of "tick", and throws; the next
    // still runs and makes it 5.
    OnSignal(&timer, &QTimer::objectNameChanged, &context, [&](const QString& name) {
        value = name.size();
        throw Exception("falha em " + name);
    });
    OnSignal(&timer, &QTimer::objectNameChanged, &context, [&] { ++value; });
    timer.setObjectName("tick");
    Application::instance().ClearExceptionHandler();
    EXPECT_EQ(value, 5);
    EXPECT_EQ(seen, QStringList{"falha em tick"});
}
