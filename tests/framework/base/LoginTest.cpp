/*
 * Runs the login dialog against a test database and checks the result, the connection and the
 * flags it reports for right and wrong passwords. LoginFixture supplies the user, the employee row
 * and the callback that records each flag; acceptOnly then decides which password connects. Inside
 * the modal handler the tests type into the dialog and press its buttons, and after ShowModal they
 * read what the dialog kept. The last test needs no modal run, as it only fills in the user name.
 */
#include "framework/U_Login.h"
#include "platform/data/DatabaseError.h"
#include "support/PlantDatabase.h"
#include "support/ScriptedModals.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace plant;

namespace {

// The session's database with the server parameters the dialog copies, an employee and the
// user's id; the proving connection accepts only the password "segredo".
struct LoginFixture {
    testsupport::PlantDatabase db;
    std::vector<bool> flags;
    LoginFixture() {
        db.database().SetParams(
            {QStringLiteral("SERVER NAME=") + QDir(db.folder()).filePath(QStringLiteral("plant.db")),
             QStringLiteral("USER NAME=PLANTA"), QStringLiteral("PASSWORD=")});
        db.session().setValue(QStringLiteral("USER"), QStringLiteral("PLANTA"));
        db.exec(QStringLiteral("INSERT INTO ALL_USERS (USERNAME, USER_ID) VALUES ('PLANTA', 57)"));
        db.exec(QStringLiteral(
            "INSERT INTO VORKA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, USERNAME, LIBERAR_EXPEDICAO, "
            "PERMITE_CLIENTE_DEV_ROMANEIO) VALUES (1, 'PLANTA', 1, 0)"));
        // The callback belongs to the class, not to one dialog, and it holds this fixture's
        // address. The destructor has to clear it, or a later login would write to a fixture that
        // is gone.
        TF_Login::LoginConectou() = [this](bool value) { flags.push_back(value); };
    }
    ~LoginFixture() { TF_Login::LoginConectou() = nullptr; }

    // AfterConnect plays the server's part: it refuses a password by throwing, which the dialog
    // treats as a failed login. It has to be set before the first attempt.
    static void acceptOnly(TF_Login& login) {
        login.Database_Login.AfterConnect = [](platform::Database& database) {
            if (database.ParamValue(QStringLiteral("PASSWORD")) != QStringLiteral("segredo"))
                throw platform::EDatabaseError(QStringLiteral("ORA-01017: invalid username/password"));
        };
    }
};

// Sends one key press for each character, so the edit handles it as typing. The key is counted
// from Key_A, so only the letters A to Z work: "S" is 18 letters on and gives Key_S with Shift,
// "s" the same key without it.
void type(QWidget* target, const QString& text) {
    for (const QChar c : text) {
        const int key = Qt::Key_A + (c.toUpper().unicode() - u'A');
        QKeyEvent press(QEvent::KeyPress, key, c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
    }
}

void pressEnter(QWidget* target) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(target, &press);
}

} // namespace

TEST(Login, TwoWrongPasswordsAndARightOne) {
    LoginFixture f;
    TF_Login login;
    LoginFixture::acceptOnly(login);
    testsupport::ScriptedModals modals;
    modals.answerMessage(platform::mrOk).answerMessage(platform::mrOk);
    modals.onForm([&](platform::Form&) {
        EXPECT_EQ(login.Edit1->text(), QStringLiteral("PLANTA"));
        login.Edit1->setEnabled(false);
        EXPECT_EQ(login.MrResult, 0);
        for (const char* wrong : {"errada", "outra"}) {
            login.Edit2->clear();
            type(login.Edit2, QString::fromLatin1(wrong));
            pressEnter(login.Edit2);
            // A wrong password sets mrNo, yet the dialog stays open for the next attempt.
            EXPECT_EQ(login.MrResult, platform::mrNo);
            EXPECT_FALSE(login.conectou);
            EXPECT_TRUE(login.isVisible());
        }
        login.Edit2->clear();
        // Typed capitals arrive in lower case, so this is still the accepted password.
        type(login.Edit2, QStringLiteral("SeGrEdo"));
        EXPECT_EQ(login.Edit2->text(), QStringLiteral("segredo"));
        login.SpeedButton2->click();
        return platform::mrNone;
    });
    login.ShowModal();
    EXPECT_EQ(login.MrResult, platform::mrYes);
    EXPECT_TRUE(login.conectou);
    EXPECT_EQ(login.current_user, QStringLiteral("PLANTA"));
    EXPECT_EQ(login.codigo_user, 57);
    EXPECT_TRUE(login.Database_Login.Connected());
    EXPECT_EQ(modals.messageTexts(), (QStringList{QStringLiteral("Senha e usuário não combinam !"),
                                                  QStringLiteral("Senha e usuário não combinam !")}));
    // One flag for each of the three attempts.
    EXPECT_EQ(f.flags, (std::vector<bool>{false, false, true}));
    // The password must not turn up among the values of any logged statement.
    for (const auto& entry : f.db.log().entries())
        for (const auto& value : entry.values)
            EXPECT_NE(value.second, QStringLiteral("segredo"));
}

TEST(Login, CancelAfterAFailureLeavesTheFlagFalse) {
    LoginFixture f;
    TF_Login login;
    LoginFixture::acceptOnly(login);
    testsupport::ScriptedModals modals;
    modals.answerMessage(platform::mrOk);
    modals.onForm([&](platform::Form&) {
        login.Edit2->setText(QStringLiteral("errada"));
        login.B_OkClick();
        login.SpeedButton1->click();
        return platform::mrNone;
    });
    login.ShowModal();
    EXPECT_EQ(login.MrResult, platform::mrCancel);
    EXPECT_FALSE(login.Database_Login.Connected());
    // The first false comes from the failed attempt, the second from the cancel.
    EXPECT_EQ(f.flags, (std::vector<bool>{false, false}));
}

TEST(Login, EmployeeReleasesOfTheUserInTheDialog) {
    LoginFixture f;
    TF_Login login;
    // The two functions take no argument and go by the user in Edit1, although the dialog is never
    // shown. PLANTA's employee row has 1 for LIBERAR_EXPEDICAO and 0 for
    // PERMITE_CLIENTE_DEV_ROMANEIO; OUTRO has no row, which counts as not released.
    login.Edit1->setText(QStringLiteral("PLANTA"));
    EXPECT_TRUE(Usuario_Liberado());
    EXPECT_FALSE(permiteClienteDevRomaneio());
    login.Edit1->setText(QStringLiteral("OUTRO"));
    EXPECT_FALSE(Usuario_Liberado());
}
