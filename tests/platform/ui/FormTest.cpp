/*
 * Tests the life of a Form: showing, asking whether it may close, closing, key handling and errors
 * thrown in its events. OrderForm overrides the event methods to count calls and to let a test
 * steer them through public fields. In most modal tests a ScriptedModals object stands in for the
 * event loop: ShowModal hands the form to the next queued callback, which acts as the user. One
 * test runs Qt's own loop instead.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/base/Exceptions.h"

#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "support/ScriptedModals.h"

using namespace platform;
using testsupport::ScriptedModals;

namespace {

// A small form with an OK button, a field and a rule that refuses closing while the field
// is empty.
class OrderForm : public Form {
public:
    explicit OrderForm(QWidget* owner = nullptr, const QString& name = "F_Pedido") : Form(owner, name) {
        auto* layout = new QVBoxLayout(this);
        edNumero = new QLineEdit(this);
        edNumero->setObjectName("edNumero");
        B_Ok = new QPushButton("OK", this);
        B_Ok->setObjectName("B_Ok");
        layout->addWidget(edNumero);
        layout->addWidget(B_Ok);
        // The click only sets the modal result; the close query and close events still follow and
        // may refuse it.
        connect(B_Ok, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    }

    QLineEdit* edNumero;
    QPushButton* B_Ok;
    int shows = 0;
    int closes = 0;
    bool requireNumber = false;
    CloseAction action = CloseAction::Hide;
    QList<int> keys;
    // Runs inside FormShow, so a test can throw or open another form at that moment.
    std::function<void()> onShow;

protected:
    void FormShow() override {
        ++shows;
        if (onShow)
            onShow();
    }
    // Refuses only when a number is required and the field is empty.
    void FormCloseQuery(bool& canClose) override { canClose = !requireNumber || !edNumero->text().isEmpty(); }
    void FormClose(CloseAction& a) override {
        ++closes;
        a = action;
    }
    void FormKeyDown(int& key, Qt::KeyboardModifiers) override {
        // Recorded before the key may be zeroed, so a consumed F5 is still in the list.
        keys << key;
        if (key == Qt::Key_F5)
            key = 0;
    }
};

} // namespace

TEST(Form, ShowModalThroughTheSeamPressesTheButton) {
    OrderForm form;
    ScriptedModals modals;
    modals.onForm([](Form& f) {
        EXPECT_TRUE(f.isVisible());
        f.Component<QLineEdit>("edNumero")->setText("42");
        f.Component<QPushButton>("B_Ok")->click();
        return mrCancel; // the result the button set wins
    });
    EXPECT_EQ(form.ShowModal(), mrOk);
    EXPECT_EQ(form.ModalResult(), mrOk);
    EXPECT_EQ(form.shows, 1);
    EXPECT_EQ(form.closes, 1);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(modals.forms, std::vector<QString>{"F_Pedido"});
}

TEST(Form, RefusedCloseAsksAgain) {
    OrderForm form;
    form.requireNumber = true;
    ScriptedModals modals;
    // The click sets mrOk, the close query refuses, and the result falls back to mrNone. ShowModal
    // then takes the second callback, which fills the field and closes.
    modals.onForm([](Form& f) {
        f.Component<QPushButton>("B_Ok")->click(); // refused: no number yet
        return mrNone;
    });
    modals.onForm([](Form& f) {
        EXPECT_EQ(f.ModalResult(), mrNone);
        f.Component<QLineEdit>("edNumero")->setText("7");
        f.Component<QPushButton>("B_Ok")->click();
        return mrNone;
    });
    EXPECT_EQ(form.ShowModal(), mrOk);
    EXPECT_TRUE(modals.scriptDone());
}

TEST(Form, NestedModalFormsReachTheSeamInOrder) {
    OrderForm outer(nullptr, "F_Externo");
    int innerResult = -1;
    // The inner form opens while the outer is still in its show event, so it takes the first
    // callback and the outer the second.
    outer.onShow = [&] {
        OrderForm inner(&outer, "F_Interno");
        innerResult = inner.ShowModal();
    };
    ScriptedModals modals;
    modals.onForm([](Form& f) {
        EXPECT_EQ(f.objectName(), "F_Interno");
        return mrYes;
    });
    modals.onForm([](Form& f) {
        EXPECT_EQ(f.objectName(), "F_Externo");
        f.SetModalResult(mrOk);
        return mrNone;
    });
    EXPECT_EQ(outer.ShowModal(), mrOk);
    EXPECT_EQ(innerResult, mrYes);
    EXPECT_EQ(modals.forms, (std::vector<QString>{"F_Interno", "F_Externo"}));
}

TEST(Form, RealModalLoopEndsOnModalResult) {
    OrderForm form;
    // A zero timer fires only once events are processed, which here happens inside ShowModal, so
    // the click finds the form already modal.
    QTimer::singleShot(0, &form, [&] { form.B_Ok->click(); });
    EXPECT_EQ(form.ShowModal(), mrOk); // no handler installed: Qt's own loop runs
    EXPECT_FALSE(form.isVisible());
}

TEST(Form, ModelessCloseActions) {
    // On the heap because CloseAction::Free deletes the form; the QPointer turns null when that
    // happens.
    QPointer<OrderForm> form = new OrderForm;
    form->Show();
    EXPECT_TRUE(form->isVisible());
    form->action = CloseAction::None;
    form->Close();
    EXPECT_TRUE(form->isVisible());
    form->action = CloseAction::Hide;
    form->Close();
    EXPECT_FALSE(form->isVisible());
    form->Show();
    form->action = CloseAction::Free;
    form->Close();
    // A deferred deletion waits for an event loop and none runs here, so it is delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
}

TEST(Form, EscapeDoesNotCloseAndKeyPreviewSeesChildKeys) {
    OrderForm form;
    form.Show();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&form, &esc);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.keys, QList<int>{Qt::Key_Escape}); // the form's own key
    // Starts the list afresh so that the Escape press does not hide whether the edit's key reached
    // the form.
    form.keys.clear();

    QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(form.edNumero, &a);
    EXPECT_TRUE(form.keys.isEmpty()); // without key preview the edit keeps its keys
    form.SetKeyPreview(true);
    QKeyEvent b(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, "b");
    QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    QKeyEvent f6(QEvent::KeyPress, Qt::Key_F6, Qt::NoModifier);
    QApplication::sendEvent(form.edNumero, &b);
    QApplication::sendEvent(form.edNumero, &f5);
    QApplication::sendEvent(form.edNumero, &f6); // unhandled by the edit: still seen once
    EXPECT_EQ(form.keys, (QList<int>{Qt::Key_B, Qt::Key_F5, Qt::Key_F6}));
    // The "a" was typed before key preview was on, the "b" after it.
    EXPECT_EQ(form.edNumero->text(), "ab"); // not consumed, so the edit got it
    form.Close();
}

TEST(Form, ExceptionsInEventsReachTheHandler) {
    OrderForm form;
    // The error goes to the application's handler and does not stop ShowModal, which still reaches
    // the scripted mrCancel.
    form.onShow = [] { throw Exception("erro no show"); };
    QStringList seen;
    Application::instance().SetExceptionHandler([&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const Exception& ex) {
            seen << ex.message();
        }
    });
    ScriptedModals modals;
    modals.answerForm(mrCancel);
    EXPECT_EQ(form.ShowModal(), mrCancel);
    Application::instance().ClearExceptionHandler();
    EXPECT_EQ(seen, QStringList{"erro no show"});
}

TEST(Offscreen, WidgetsRenderOnTheQtPlatform) {
    // Holds only when the test program is started with Qt's offscreen platform.
    EXPECT_EQ(QGuiApplication::platformName(), "offscreen");
    QLabel label("Recepção");
    label.setStyleSheet("background: rgb(255, 0, 0); color: black;");
    label.resize(120, 30);
    label.show();
    const QImage image = label.grab().toImage();
    ASSERT_FALSE(image.isNull());
    // A grab is in device pixels: at a ratio of 2 the image would be 240 by 60.
    EXPECT_EQ(image.size(), QSize(120, 30) * label.devicePixelRatioF());
    EXPECT_EQ(image.pixelColor(1, 1), QColor(255, 0, 0));
}
