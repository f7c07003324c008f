/*
 * Edits, views or deletes one row of a query that the caller owns, in a modal dialog. Each public
 * entry point stores the query in MainTable, which the later steps share, and all but the viewing
 * one read the user's rights again. Changes gather in the query's cache and reach the database in
 * one transaction together with the OnCommit hook; the cache is cleared only after the commit. A
 * user without the update right gets the same dialog with its controls switched off on first
 * activation and switched on again at the next new or edit call.
 */
#include "framework/C_DetailGrid5.h"

#include "core/U_VORKA.h"
#include "framework/DireitosUsuario.h"
#include "framework/EnterKey.h"
#include "framework/TitleOrder.h"
#include "framework/Traducao.h"
#include "platform/base/Exceptions.h"
#include "platform/data/Query.h"
#include "platform/data/TransactionScope.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

#include <QAbstractItemView>
#include <QAction>
#include <QMenu>
#include <QShowEvent>
#include <QTableView>
#include <QToolButton>

namespace plant {

using platform::DataSetState;

namespace {

using Property = ComponentTranslation::Property;
constexpr ComponentTranslation kTranslations[] = {
    {"B_Novo", Property::Caption, {"&Novo", "&Nuevo", "&New"}},
    {"Novo1", Property::Caption, {"&Novo", "&Nuevo", "&New"}},
    {"B_Sair", Property::Caption, {"&Sair", "&Salir", "E&xit"}},
    {"Sair1", Property::Caption, {"&Sair", "&Salir", "E&xit"}},
    {"Adiciona1", Property::Caption, {"&Adiciona", "&Añade", "&Adds"}},
    {"Exclui1", Property::Caption, {"&Exclui", "&Borra", "&Delete"}},
};
constexpr TranslatedTexts kDeleteQuestion{"Deseja excluir registro?", "Desea borrar el registro?",
                                          "Do you delete record?"};
constexpr TranslatedTexts kSaveQuestion{"Dados alterados. Deseja gravar o registro?",
                                        "Desea gravar el registro?", "Do you save record?"};

// True while the current row holds input that has not been posted. A posted row that only waits in
// the cache does not count.
bool editing(const platform::Query& query) {
    return query.State() == DataSetState::dsEdit || query.State() == DataSetState::dsInsert;
}

const char* className(const QObject* object) {
    return object->metaObject()->className();
}

} // namespace

TF_DetailGrid5::TF_DetailGrid5(QWidget* owner, const QString& name) : TF_Global_Form5(owner, name) {
    Template_Separator1 = AddDivider(QStringLiteral("Template_Separator1"));
    B_Novo = AddButton(QStringLiteral("B_Novo"), QStringLiteral("&Novo"),
                       QStringLiteral("Gravar e inserir um registro"));
    B_Grava = AddButton(QStringLiteral("B_Grava"), QStringLiteral("&Grava"),
                        QStringLiteral("Gravar e fechar a tela"));
    Template_Separator2 = AddDivider(QStringLiteral("Template_Separator2"));
    B_Sair = AddButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"));
    KeepLast(B_Sair);
    Click(B_Novo, [this] { B_NovoClick(); });
    Click(B_Grava, [this] { B_GravaClick(); });
    Click(B_Sair, [this] { B_SairClick(); });

    PopupMenu1 = AddPopupMenu(QStringLiteral("PopupMenu1"));
    // The menu items click the buttons instead of calling the handlers. A disabled button ignores
    // click(), so its shortcut cannot get round the disabled state.
    Novo1 = AddMenuItem(PopupMenu1, QStringLiteral("Novo1"), QStringLiteral("&Novo"),
                        QKeySequence(Qt::Key_Insert), [this] { B_Novo->click(); });
    Grava1 = AddMenuItem(PopupMenu1, QStringLiteral("Grava1"), QStringLiteral("&Grava"),
                         QKeySequence(Qt::CTRL | Qt::Key_S), [this] { B_Grava->click(); });
    N1 = PopupMenu1->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    Sair1 = AddMenuItem(PopupMenu1, QStringLiteral("Sair1"), QStringLiteral("&Sair"),
                        QKeySequence(Qt::Key_Escape), [this] { B_Sair->click(); });
    PopupMenu2 = AddPopupMenu(QStringLiteral("PopupMenu2"), false);
    Adiciona1 = AddMenuItem(PopupMenu2, QStringLiteral("Adiciona1"), QStringLiteral("&Adiciona"),
                            QKeySequence(Qt::Key_Insert), {});
    Modifica1 = AddMenuItem(PopupMenu2, QStringLiteral("Modifica1"), QStringLiteral("&Modifica"),
                            QKeySequence(Qt::Key_Return), {});
    Exclui1 = AddMenuItem(PopupMenu2, QStringLiteral("Exclui1"), QStringLiteral("&Exclui"),
                          QKeySequence(Qt::CTRL | Qt::Key_Delete), {});

    SetKeyPreview(true);
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // Empty defaults let the save and delete paths call OnCommit without testing whether a form
    // has set it.
    OnCommit = [](bool) {};
    OnCancel = [] {};
    FollowActiveLanguage(this, [this](int language) { ApplyLanguage(language); });
}

void TF_DetailGrid5::ApplyLanguage(int language) {
    // Kept because the two questions are looked up when they are asked, not when the language
    // changes.
    language_ = language;
    ApplyTranslations(*this, kTranslations, language);
}

QString TF_DetailGrid5::IDS_0() const {
    return kDeleteQuestion.In(language_);
}
QString TF_DetailGrid5::IDS_1() const {
    return kSaveQuestion.In(language_);
}

void TF_DetailGrid5::readRights() {
    const DireitosUsuario rights = LeDireitosUsuario();
    NO_Insert = rights.NO_Insert;
    NO_Update = rights.NO_Update;
    NO_Delete = rights.NO_Delete;
}

void TF_DetailGrid5::refuse(const QString& action) {
    throw platform::Exception(QStringLiteral("Usuário sem permissão para %1 registros.").arg(action));
}

void TF_DetailGrid5::NovoRegistro(platform::Query& MTable) {
    MainTable = &MTable;
    readRights();
    // Undoes the read-only state an earlier edit call may have left on this same dialog. Novo()
    // comes before ShowModal(), so a user without the insert right gets the exception and never
    // sees the form.
    restoreObjects();
    SaveObjectsNow = false;
    Novo();
    ShowModal();
    // A row still being typed when the dialog closes is dropped, so the caller gets the query back
    // in browse state.
    if (editing(*MainTable))
        MainTable->Cancel();
}

void TF_DetailGrid5::AlteraRegistro(platform::Query& MTable) {
    MainTable = &MTable;
    readRights();
    restoreObjects();
    // Without the update right the row still opens, but the first activation makes the form
    // read-only. Altera() itself checks no right; Grava() does.
    SaveObjectsNow = NO_Update;
    Altera();
    ShowModal();
    if (editing(*MainTable))
        MainTable->Cancel();
}

void TF_DetailGrid5::ConsultaRegistro(platform::Query& MTable) {
    MainTable = &MTable;
    // The enabled states are remembered rather than set to true afterwards, so a button that was
    // already disabled stays disabled after the viewing.
    struct Remembered {
        QToolButton* button;
        QAction* item;
        bool buttonEnabled;
        bool itemEnabled;
    } remembered[] = {{B_Grava, Grava1, B_Grava->isEnabled(), Grava1->isEnabled()},
                      {B_Novo, Novo1, B_Novo->isEnabled(), Novo1->isEnabled()}};
    for (const Remembered& r : remembered) {
        r.button->setEnabled(false);
        r.item->setEnabled(false);
    }
    ShowModal();
    for (const Remembered& r : remembered) {
        r.button->setEnabled(r.buttonEnabled);
        r.item->setEnabled(r.itemEnabled);
    }
}

void TF_DetailGrid5::ExcluiRegistro(platform::Query& MTable, bool Pergunta, int Retorno) {
    // With Pergunta false the caller's Retorno is the answer, and anything but mrYes deletes
    // nothing. With Pergunta true the dialog's answer replaces it.
    if (Pergunta)
        Retorno = platform::MessageDlg(IDS_0(), platform::MsgDlgType::Confirmation, platform::mbYesNo);
    if (Retorno != platform::mrYes)
        return;
    MainTable = &MTable;
    readRights();
    if (NO_Delete)
        refuse(QStringLiteral("excluir"));
    platform::TransactionScope transacao(MainTable->GetDatabase());
    try {
        MainTable->Delete();
        MainTable->ApplyUpdates();
        // Runs inside the transaction with true for a delete, while Grava() passes false. An
        // exception from the hook undoes the delete too.
        OnCommit(true);
        transacao.Commit();
    } catch (...) {
        transacao.Rollback();
        // The rollback restores only the database; the cached delete must also be cancelled so
        // that the row returns to the query.
        Cancela();
        throw;
    }
    MainTable->CommitUpdates();
}

void TF_DetailGrid5::Novo() {
    if (NO_Insert)
        refuse(QStringLiteral("incluir"));
    MainTable->Insert();
}

void TF_DetailGrid5::Altera() {
    MainTable->Edit();
}

// A new row remains new after Post() until its insert leaves the cache. Without the second test, a
// retry after a failed save would ask for the update right instead of the insert right, because
// the row is then in dsEdit.
bool TF_DetailGrid5::insertingNewRow() const {
    return MainTable && (MainTable->State() == DataSetState::dsInsert ||
                         (MainTable->Active() && !MainTable->IsEmpty() &&
                          MainTable->UpdateStatus() == platform::UpdateStatus::usInserted));
}

void TF_DetailGrid5::Grava() {
    if (insertingNewRow() ? NO_Insert : NO_Update)
        refuse(insertingNewRow() ? QStringLiteral("incluir") : QStringLiteral("alterar"));
    platform::TransactionScope transacao(MainTable->GetDatabase());
    try {
        if (editing(*MainTable))
            MainTable->Post();
        MainTable->ApplyUpdates();
        OnCommit(false);
        transacao.Commit();
    } catch (...) {
        transacao.Rollback();
        // Puts the row back into edit state with the user's input, so that it can be corrected and
        // saved again. The cache is deliberately not cancelled here, unlike after a failed delete.
        Altera();
        throw;
    }
    MainTable->CommitUpdates();
}

void TF_DetailGrid5::Cancela() {
    MainTable->CancelUpdates();
}

void TF_DetailGrid5::ExecutaOnExit() {
    QWidget* active = focusWidget();
    if (!active)
        return;
    // Losing the focus makes the control commit its text and run its exit handler, which a
    // shortcut would not cause by itself. The focus then goes back only if that handler left the
    // control enabled and visible.
    active->clearFocus();
    if (active->isEnabled() && active->isVisible() && active->focusPolicy() != Qt::NoFocus)
        active->setFocus(Qt::OtherFocusReason);
}

void TF_DetailGrid5::B_NovoClick() {
    ExecutaOnExit();
    // An exception from the save leaves the handler here, so the user stays on the unsaved row and
    // no new one is inserted over it.
    Grava();
    Novo();
    FormShow();
}

void TF_DetailGrid5::B_GravaClick() {
    ExecutaOnExit();
    Grava();
    Close();
}

void TF_DetailGrid5::B_SairClick() {
    Close();
}

void TF_DetailGrid5::CliqueTitulo(platform::Query& query, const QString& fieldName) {
    ApplyTitleOrder(query, fieldName, WhereMarkerRule::Always);
}

void TF_DetailGrid5::showEvent(QShowEvent* event) {
    if (showHandlerSaved_)
        QDialog::showEvent(event); // the show handler is kept aside while read-only
    else
        TF_Global_Form5::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored. They must not move the focus or run the activation again.
    if (!event->spontaneous()) {
        if (FirstTabField && FirstTabField->isEnabled() && FirstTabField->isVisible())
            FirstTabField->setFocus(Qt::OtherFocusReason);
        platform::Guarded([this] { FormActivate(); });
    }
}

void TF_DetailGrid5::FormActivate() {
    // Acts once per edit call. A second pass would record the already disabled controls as their
    // normal state, and restoreObjects() would then leave them disabled.
    if (!SaveObjectsNow)
        return;
    raise();
    saveObjects();
    SaveObjectsNow = false;
}

void TF_DetailGrid5::saveObjects() {
    showHandlerSaved_ = true;
    savedObjects_.clear();
    // Entry 0 is a placeholder, which is why restoreObjects() starts at 1 and the size test below
    // still admits kMaxSavedObjects real entries.
    savedObjects_.push_back({});
    for (QObject* component : findChildren<QObject*>()) {
        if (static_cast<int>(savedObjects_.size()) > kMaxSavedObjects)
            break;
        const QString kind = QString::fromLatin1(className(component));
        TSavedObject saved{component, kind, true, 0};
        // Class names are compared exactly, so controls of derived classes are left alone. B_Sair
        // and Sair1 stay enabled, or a read-only form could not be left through its own commands.
        if (kind == QLatin1String("QToolButton") && component != B_Sair) {
            auto* button = static_cast<QToolButton*>(component);
            saved.Enabled = button->isEnabled();
            button->setEnabled(false);
        } else if (kind == QLatin1String("QAction") && component != Sair1) {
            auto* item = static_cast<QAction*>(component);
            saved.Enabled = item->isEnabled();
            item->setEnabled(false);
        } else if (kind == QLatin1String("QTableView")) {
            auto* grid = static_cast<QTableView*>(component);
            saved.ReadOnly = static_cast<int>(grid->editTriggers());
            grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        } else {
            continue;
        }
        savedObjects_.push_back(saved);
    }
}

void TF_DetailGrid5::restoreObjects() {
    showHandlerSaved_ = false;
    for (size_t i = 1; i < savedObjects_.size(); ++i) {
        const TSavedObject& saved = savedObjects_[i];
        // The component may have been destroyed since it was saved; its entry is then skipped.
        if (!saved.SavedObject)
            continue;
        if (saved.SavedClass == QLatin1String("QToolButton"))
            static_cast<QToolButton*>(saved.SavedObject.data())->setEnabled(saved.Enabled);
        else if (saved.SavedClass == QLatin1String("QAction"))
            static_cast<QAction*>(saved.SavedObject.data())->setEnabled(saved.Enabled);
        else if (saved.SavedClass == QLatin1String("QTableView"))
            static_cast<QTableView*>(saved.SavedObject.data())
                ->setEditTriggers(QAbstractItemView::EditTriggers(saved.ReadOnly));
    }
    savedObjects_.clear();
}

void TF_DetailGrid5::FormClose(platform::CloseAction& action) {
    // A user without the update right closes a read-only row without a question; a new row
    // typed by a user who may insert is not thrown away unasked.
    if (!MainTable || (NO_Update && !insertingNewRow()))
        return;
    // Text still in the focused control must reach the row first, or the test for pending changes
    // below would miss it.
    if (editing(*MainTable))
        ExecutaOnExit();
    // Without cached updates there is nothing to hold back, so the form closes without asking.
    if (!MainTable->CachedUpdates() || !(MainTable->UpdatesPending() || RegistroAlterado(MainTable)))
        return;
    switch (platform::MessageDlg(IDS_1(), platform::MsgDlgType::Confirmation, platform::mbYesNoCancel)) {
    case platform::mrYes:
        try {
            Grava();
        } catch (...) {
            // A failed save keeps the form open with the input. The exception is shown here and
            // does not leave the close handler.
            action = platform::CloseAction::None;
            platform::Application::instance().HandleException(std::current_exception());
        }
        break;
    case platform::mrNo:
        Cancela();
        break;
    // Cancel, or dismissing the question, keeps the form open and leaves the changes as they are.
    default:
        action = platform::CloseAction::None;
        break;
    }
}

void TF_DetailGrid5::FormKeyPress(QChar& key) {
    HandleEnterKey(*this, key, EnterRule::StandAlone);
}

} // namespace plant
