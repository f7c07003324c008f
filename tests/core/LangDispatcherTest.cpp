/*
 * Checks which captions message-box buttons carry while a TsiLangDispatcher is alive, both from
 * MsgDlgButtonCaption and in a modal dialog that is really shown. The captions are state shared by
 * the whole process, so each test keeps its dispatcher in a scope and reads the captions before
 * and after that scope ends.
 */
#include "core/LangDispatcher.h"

#include "platform/ui/Dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

using plant::TsiLangDispatcher;
using namespace platform;

namespace {

// Runs a real Yes/No/Cancel message dialog and returns its buttons' captions, left to right,
// then closes it with Escape.
QStringList captionsOfARealDialog() {
    QStringList captions;
    // MessageDlg blocks until the dialog closes, so the captions can only be read by a timer that
    // fires inside the dialog's own event loop.
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        poll.stop();
        for (QAbstractButton* button : box->buttons())
            captions << button->text();
        box->reject();
    });
    poll.start();
    MessageDlg("Deseja excluir registro?", MsgDlgType::Confirmation, mbYesNoCancel);
    // Sorting makes the result independent of the button layout of the desktop style; the caller
    // sorts its expected list the same way.
    captions.sort();
    return captions;
}

} // namespace

TEST(LangDispatcher, MessageBoxButtonsFollowTheActiveLanguage) {
    struct Case {
        int language;
        const char* yes;
        const char* no;
        const char* cancel;
    };
    const Case cases[] = {
        {1, "&Sim", "&Não", "Cancela"}, {2, "&Si", "&No", "Cancela"}, {3, "&Yes", "&No", "Cancel"},
        {4, "&Sim", "&Não", "Cancela"}, // outside the list: the design language
        {1, "&Sim", "&Não", "Cancela"}, // and back
    };
    TsiLangDispatcher dispatcher;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        dispatcher.SetActiveLanguage(c.language);
        EXPECT_EQ(MsgDlgButtonCaption(mbYes), QString::fromUtf8(c.yes));
        EXPECT_EQ(MsgDlgButtonCaption(mbNo), QString::fromUtf8(c.no));
        EXPECT_EQ(MsgDlgButtonCaption(mbCancel), QString::fromUtf8(c.cancel));
        QStringList expected{QString::fromUtf8(c.yes), QString::fromUtf8(c.no), QString::fromUtf8(c.cancel)};
        expected.sort();
        EXPECT_EQ(captionsOfARealDialog(), expected);
    }
}

TEST(LangDispatcher, WithoutTheDispatcherThePlatformCaptionsComeBack) {
    {
        TsiLangDispatcher dispatcher;
        dispatcher.SetActiveLanguage(3);
        EXPECT_EQ(MsgDlgButtonCaption(mbYes), "&Yes");
        {
            // While two dispatchers live, the newer one decides the captions. Its end hands them
            // back to the older one, still set to language 3.
            TsiLangDispatcher newer;
            newer.SetActiveLanguage(2);
            EXPECT_EQ(MsgDlgButtonCaption(mbYes), "&Si");
        }
        EXPECT_EQ(MsgDlgButtonCaption(mbYes), "&Yes"); // the older one's language again
    }
    EXPECT_EQ(MsgDlgButtonCaption(mbYes), "&Sim");
    EXPECT_EQ(MsgDlgButtonCaption(mbNo), QString::fromUtf8("&Não"));
    EXPECT_EQ(MsgDlgButtonCaption(mbOK), "OK");
}
