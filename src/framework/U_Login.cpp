/*
 * Checks a user's password by opening a second database connection with it, leaving the session's
 * own connection parameters as they are. FormShow resets the result and fills in the session's
 * user; Enter or Esc then leads to B_OkClick or B_CancelClick. B_OkClick relies on prove for the
 * check, stores the outcome in the public fields and reports it through the shared LoginConectou
 * function. The two permission checks at the end read the user name from the dialog that F_Login
 * points to, so they depend on that dialog still existing.
 */
#include "framework/U_Login.h"

#include "core/DataBaseAlias.h"
#include "core/U_VORKA.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QShowEvent>
#include <QValidator>

namespace plant {

TF_Login* F_Login = nullptr;

namespace {

// Turns what is typed into lower case.
class LowerCase : public QValidator {
public:
    using QValidator::QValidator;
    // QLineEdit takes over the text that a validator changes, so the lower case is what the edit
    // shows and what text() returns. Nothing typed is refused.
    State validate(QString& input, int&) const override {
        input = input.toLower();
        return Acceptable;
    }
};

// A line of a parameter list replaced or added.
void setParam(QStringList& params, const QString& name, const QString& value) {
    // Names are compared without regard to case or outer spaces, and only the first match is
    // replaced. Setting USER NAME to C in "SERVER NAME=A", "user name=B" gives "SERVER NAME=A",
    // "USER NAME=C"; a name not found is appended.
    for (QString& line : params)
        if (line.section(u'=', 0, 0).trimmed().compare(name, Qt::CaseInsensitive) == 0) {
            line = name + u'=' + value;
            return;
        }
    params << name + u'=' + value;
}

// The employee flag of the user named in F_Login's Edit1.
bool employeeFlag(const QString& column) {
    platform::Query query(kDataBase);
    // A column name cannot be bound as a parameter, so it is written into the statement. Pass only
    // fixed names, as the two callers below do; the user name is bound.
    query.SQL().Add(QStringLiteral("SELECT %1 FROM VORKA_RH.FUNCIONARIO").arg(column));
    query.SQL().Add(QStringLiteral("WHERE USERNAME = :USUARIO"));
    query.ParamByName(QStringLiteral("USUARIO")).SetAsString(F_Login ? F_Login->Edit1->text() : QString());
    query.Open();
    // Only the value 1 in the first row counts as yes; a user without an employee row gets false.
    return !query.IsEmpty() && query.Fields(0).AsInteger() == 1;
}

} // namespace

TCF_Login::TCF_Login(QWidget* owner, const QString& name)
    : TFilter5(owner, name), Database_Login(QStringLiteral("Database_Login")) {
    Image1 = new QLabel(ClientArea());
    Image1->setObjectName(QStringLiteral("Image1"));
    Label1 = new QLabel(QStringLiteral("Digite o nome e a Senha do Usuário"), ClientArea());
    Label2 = new QLabel(QStringLiteral("Usuário"), ClientArea());
    Edit1 = new QLineEdit(ClientArea());
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Label3 = new QLabel(QStringLiteral("Senha"), ClientArea());
    Edit2 = new QLineEdit(ClientArea());
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setEchoMode(QLineEdit::Password);
    // The edit is the validator's parent and deletes it.
    Edit2->setValidator(new LowerCase(Edit2));
    auto* grid = new QGridLayout;
    grid->addWidget(Image1, 0, 0, 3, 1);
    grid->addWidget(Label1, 0, 1, 1, 2);
    grid->addWidget(Label2, 1, 1);
    grid->addWidget(Edit1, 1, 2);
    grid->addWidget(Label3, 2, 1);
    grid->addWidget(Edit2, 2, 2);
    ClientLayout()->addLayout(grid);
    Label2->setBuddy(Edit1);
    Label3->setBuddy(Edit2);
}

TF_Login::TF_Login(QWidget* owner) : TCF_Login(owner, QStringLiteral("F_Login")) {
    SetCaption(QStringLiteral("Login"));
    PopupMenu1 = AddPopupMenu(QStringLiteral("PopupMenu1"));
    // Both menu items are given an empty handler; Enter and Esc are acted on in FormKeyDown.
    Ok1 = AddMenuItem(PopupMenu1, QStringLiteral("Ok1"), QStringLiteral("&Ok"), QKeySequence(Qt::Key_Return),
                      {});
    Cancel1 = AddMenuItem(PopupMenu1, QStringLiteral("Cancel1"), QStringLiteral("&Cancel"),
                          QKeySequence(Qt::Key_Escape), {});
    Q_ServerName = std::make_unique<platform::Query>(kDataBase);
    Q_ServerName->SetName(QStringLiteral("Q_ServerName"));
    // The rows of this statement are not used. Opening it in prove makes the session's database
    // available there.
    Q_ServerName->SQL().Add(QStringLiteral("select * from dual"));
    F_Login = this;
}

TF_Login::~TF_Login() {
    // Another dialog may have been created since and taken over the pointer, so it is cleared only
    // when it still refers to this one.
    if (F_Login == this)
        F_Login = nullptr;
}

// One function shared by all dialogs and kept after they are gone. Whoever assigns it must replace
// or clear it before the objects it captured are destroyed.
std::function<void(bool)>& TF_Login::LoginConectou() {
    static std::function<void(bool)> sink;
    return sink;
}

void TF_Login::setLoginConectou(bool value) {
    if (LoginConectou())
        LoginConectou()(value);
}

void TF_Login::FormShow() {
    TCF_Login::FormShow();
    // A dialog closed by some route other than OK or Cancel therefore leaves 0, not the result of
    // the time before.
    MrResult = 0;
    FormActivate();
}

void TF_Login::FormActivate() {
    Edit1->setText(UsuarioBanco());
    Edit2->setFocus(Qt::OtherFocusReason);
}

void TF_Login::FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // The key is cleared before the handler runs, as the handler may close the dialog, and the
        // base class does not see it.
        key = 0;
        B_OkClick();
        return;
    }
    if (key == Qt::Key_Escape) {
        key = 0;
        B_CancelClick();
        return;
    }
    TCF_Login::FormKeyDown(key, modifiers);
}

// Returns true only if the connection opens with what was typed. Any exception, including one from
// reopening Q_ServerName, becomes false, so the caller cannot tell a wrong password from a server
// that does not answer.
bool TF_Login::prove() {
    try {
        Q_ServerName->Close();
        Q_ServerName->Open();
        platform::Database& database1 = Q_ServerName->GetDatabase();
        // A connection left open by an earlier successful check has to be closed first, since the
        // new user and password count only when it is opened again.
        Database_Login.Close();
        // This is a copy, so the changes below do not reach the parameters of the session's
        // connection.
        QStringList params = database1.Params();
        setParam(params, QStringLiteral("SERVER NAME"), database1.ParamValue(QStringLiteral("SERVER NAME")));
        setParam(params, QStringLiteral("USER NAME"), Edit1->text());
        setParam(params, QStringLiteral("PASSWORD"), Edit2->text());
        Database_Login.SetParams(params);
        Database_Login.SetDriverName(database1.DriverName());
        Database_Login.Open();
        return Database_Login.Connected();
    } catch (...) {
        // The connection did not open: wrong password, unknown user or no server.
        return false;
    }
}

void TF_Login::B_OkClick() {
    ClearActiveControl();
    if (!prove()) {
        // The receiver is told before the message box, which holds up this method until it is
        // answered. The dialog then stays open for another try, with mrNo as its result until
        // then.
        setLoginConectou(false);
        MrResult = platform::mrNo;
        conectou = false;
        current_user.clear();
        platform::MessageDlg(QStringLiteral("Senha e usuário não combinam !"), platform::MsgDlgType::Error,
                             platform::mbOK);
        Edit2->setFocus(Qt::OtherFocusReason);
        return;
    }
    MrResult = platform::mrYes;
    conectou = true;
    // The user and `conectou` are set before the receiver is called, so it can read them.
    // `codigo_user` is looked up only afterwards and still holds its earlier value during that
    // call.
    current_user = Edit1->text();
    setLoginConectou(true);
    platform::Query query(kDataBase);
    query.SQL().Add(QStringLiteral("SELECT user_id id FROM all_users"));
    query.SQL().Add(QStringLiteral("WHERE  username = :usuario "));
    query.ParamByName(QStringLiteral("usuario")).SetAsString(current_user);
    query.Open();
    // A user not found in all_users gets the code 0.
    codigo_user = query.IsEmpty() ? 0 : static_cast<int>(query.Fields(0).AsInteger());
    Close();
}

void TF_Login::B_CancelClick() {
    MrResult = platform::mrCancel;
    Database_Login.Close();
    setLoginConectou(false);
    Close();
}

bool Usuario_Liberado() {
    return employeeFlag(QStringLiteral("LIBERAR_EXPEDICAO"));
}

bool permiteClienteDevRomaneio() {
    return employeeFlag(QStringLiteral("PERMITE_CLIENTE_DEV_ROMANEIO"));
}

} // namespace plant
