/*
 * Turns exceptions into what the operator sees. Translate takes the message out of the exception
 * and chooses a path by its text: the accounting marker leads to the inconsistency list, anything
 * else to ShowError, which asks the database for a user text and shows it modally. The raw message
 * stays in sMensagemTecnica so that the popup menu can copy it beside the shown text. The button,
 * the menu's close entry and Enter all end in SpeedButton1Click.
 */
#include "framework/U_Erro.h"

#include "core/DataBaseAlias.h"
#include "core/LibraryReferences.h"
#include "framework/ToolButton.h"
#include "framework/U_ProcessarContabilizacaoInconsistencia.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Services.h"
#include "platform/data/Query.h"
#include "platform/ui/Application.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace plant {

namespace {

// Looked for anywhere in the message, with regard to case.
constexpr QLatin1StringView kContabilizacaoOnline("CTB_ONLINE");

// The database's user text for an error message.
QString mensagemUsuario(const QString& message) {
    platform::Query q(kDataBase);
    q.SQL().Add(QStringLiteral("select vorka.pkg_erro.mensagem_erro(:1) mensagem from dual"));
    // The message is bound as the parameter named 1, so quotes inside it need no escaping.
    q.ParamByName(QStringLiteral("1")).SetAsString(message);
    q.Open();
    return q.FieldByName(QStringLiteral("mensagem")).AsString();
}

void runBlock(const QString& text) {
    platform::Query q(kDataBase);
    q.SQL().Add(text);
    q.ExecSQL();
}

// Both steps go to the database as a single block: the package procedure first, then the delete on
// the table.
void zeraInconsistencias() {
    runBlock(QStringLiteral("BEGIN  VORKA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE "
                            "VORKA_FIS.INCONSISTENCIA_CONTABILIZACAO;END;"));
}

} // namespace

// Rethrowing is the way to get at the type behind an exception_ptr, which must not be null here.
// The handlers are tried in order, so a platform exception gives its own message even if it is a
// std::exception as well.
QString ExceptionMessage(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const platform::Exception& e) {
        return e.message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Erro desconhecido");
    }
}

TF_Erro::TF_Erro(QWidget* owner) : platform::Form(owner, QStringLiteral("F_Erro")) {
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(479, 208);
    SetPosition(platform::FormPosition::ScreenCenter);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setStyleSheet(QStringLiteral("color: navy; background: white;"));

    SpeedButton1 = NewToolButton(this, QStringLiteral("SpeedButton1"), QStringLiteral("&OK"));
    platform::OnSignal(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });

    // The memo's popup menu. Enter is handled by the form's key handler, so the shortcut is
    // shown here but bound to the menu alone.
    PopupMenu1 = new QMenu(Memo1);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Copiarinformaestcnicas1 = PopupMenu1->addAction(QStringLiteral("Copiar informações técnicas"));
    Copiarinformaestcnicas1->setObjectName(QStringLiteral("Copiarinformaestcnicas1"));
    Fechar1 = PopupMenu1->addAction(QStringLiteral("Fechar"));
    Fechar1->setObjectName(QStringLiteral("Fechar1"));
    Fechar1->setShortcut(QKeySequence(Qt::Key_Return));
    Fechar1->setShortcutContext(Qt::WidgetShortcut);
    platform::OnSignal(Copiarinformaestcnicas1, &QAction::triggered, this,
                       [this] { Copiarinformaestcnicas1Click(); });
    platform::OnSignal(Fechar1, &QAction::triggered, this, [this] { SpeedButton1Click(); });
    // With this policy Qt asks for a menu by signal; otherwise the text widget would show its
    // standard edit menu.
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    platform::OnSignal(Memo1, &QWidget::customContextMenuRequested, this,
                       [this](const QPoint& at) { PopupMenu1->popup(Memo1->mapToGlobal(at)); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SpeedButton1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Memo1, 1);
    layout->addLayout(buttons);
    // Enter has to reach FormKeyDown even while the memo has the focus.
    SetKeyPreview(true);
}

void TF_Erro::Translate(std::exception_ptr E) {
    const QString message = ExceptionMessage(E);
    // On this path ShowError is not reached, so sMensagemTecnica keeps the text of the error shown
    // before.
    if (message.contains(kContabilizacaoOnline)) {
        ProcessaContabilizacaoOnline();
        return;
    }
    ShowError(message);
}

void TF_Erro::ShowError(const QString& message) {
    // Stored before the database is asked, so the raw message can be copied even when the lookup
    // fails.
    sMensagemTecnica = message;
    QString shown;
    try {
        shown = mensagemUsuario(message);
    } catch (...) {
        // The translation itself failed (database unreachable): the raw message is shown
        // rather than letting a second error escape the handler.
        shown = message;
    }
    Memo1->setPlainText(shown);
    ShowModal();
}

// The on-line accounting check failed: the database fills its inconsistency list, the list is
// shown when it has rows, and the list is emptied again whatever happened in between.
void TF_Erro::ProcessaContabilizacaoOnline() {
    // This call stands outside the try: if filling the list fails, the error goes to the caller
    // and the list is not emptied here.
    runBlock(QStringLiteral("BEGIN  VORKA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;"));
    try {
        ExibeInconsistenciasContabeis();
    } catch (...) {
        // Emptying comes before the rethrow, since nothing after the catch block runs once the
        // error leaves.
        zeraInconsistencias();
        throw;
    }
    zeraInconsistencias();
}

// A modal showing is ended by its result; a form shown without ShowModal has no such loop and must
// be closed explicitly.
void TF_Erro::SpeedButton1Click() {
    SetModalResult(platform::mrOk);
    if (!IsModal())
        Close();
}

void TF_Erro::Copiarinformaestcnicas1Click() {
    // Five lines: a heading, the text on screen, a blank line, a second heading and the raw
    // message. When the lookup failed, both texts are the same.
    const QStringList lines = {QStringLiteral("****** Mensagem Exibida ******"), Memo1->toPlainText(),
                               QString(), QStringLiteral("****** Mensagem Técnica ******"), sMensagemTecnica};
    platform::clipboard().SetText(lines.join(u'\n'));
}

void TF_Erro::FormKeyDown(int& key, Qt::KeyboardModifiers) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Zero marks the key as consumed. Triggering the menu action makes Enter take the same way
        // as choosing the entry.
        key = 0;
        Fechar1->trigger();
    }
}

// The cast is unchecked: the object registered under this reference must be a TF_Erro. A null
// pointer passes through as null.
TF_Erro* F_Erro() {
    return static_cast<TF_Erro*>(ReferencedObject(LibraryReference::F_Erro));
}

} // namespace plant
