#pragma once

#include "framework/C_Filter5.h"
#include "platform/data/Database.h"

#include <functional>

class QLabel;
class QLineEdit;

namespace platform {
class Query;
}

namespace plant {

// The user-and-password dialog: the session's user, locked by the callers, and a password
// typed in lower case.
class TCF_Login : public TFilter5 {
    Q_OBJECT
public:
    explicit TCF_Login(QWidget* owner = nullptr, const QString& name = QStringLiteral("CF_Login"));

    QLabel* Image1;
    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* Edit1;
    QLabel* Label3;
    QLineEdit* Edit2;
    // The proving connection, of its own (alias "Data_Base" of the station).
    platform::Database Database_Login;
};

// Asks the connected user to type the password again and proves it by opening a second
// connection with the server parameters of Database1. The password lives only in the edit
// and in the proving connection's parameters.
class TF_Login : public TCF_Login {
    Q_OBJECT
public:
    explicit TF_Login(QWidget* owner = nullptr);
    ~TF_Login() override;

    QMenu* PopupMenu1;
    QAction* Ok1;
    QAction* Cancel1;
    std::unique_ptr<platform::Query> Q_ServerName;

    bool conectou = false;
    QString current_user;
    int codigo_user = 0;
    int MrResult = 0; // 0 at show; 6 proved; 7 wrong; 2 cancelled

    void B_OkClick();
    void B_CancelClick();
    void SpeedButton2Click() override { B_OkClick(); }
    void SpeedButton1Click() override { B_CancelClick(); }

    // Where the result goes: the current receiving list's vLoginConectou.
    static std::function<void(bool conectou)>& LoginConectou();

protected:
    void FormShow() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) override;
    // Edit1 shows the session's user; the focus goes to the password.
    virtual void FormActivate();

private:
    bool prove();
    void setLoginConectou(bool value);
};

// The dialog shown last (its Edit1 names the employee of the two checks below).
extern TF_Login* F_Login;

// The employee of the user in F_Login's Edit1 may release shipments.
bool Usuario_Liberado();
// The same employee may take returns of client loads.
bool permiteClienteDevRomaneio();

} // namespace plant
