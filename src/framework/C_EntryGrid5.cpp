/*
 * Runs a browse list over one cached-update query. The constructor builds the toolbar, a context
 * menu that mirrors it and the query's wiring; showing the form reads the user's rights and then
 * opens the query. Opening, posting and deleting lead back to one method that sets the buttons and
 * menu items from those rights and from whether a row exists. Filter criteria accepted in the
 * dialog are offered again at the next filtering, until the form closes or is shown anew. The
 * query needs its text before the form is shown, because showing opens it.
 */
#include "framework/C_EntryGrid5.h"

#include "core/DataBaseAlias.h"
#include "framework/DireitosUsuario.h"
#include "framework/EnterKey.h"
#include "framework/TitleOrder.h"
#include "framework/Traducao.h"
#include "framework/U_Listagem5.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/data/UpdateSQL.h"
#include "platform/ui/Application.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QTableView>
#include <QToolButton>

namespace plant {

namespace {

using Property = ComponentTranslation::Property;
// The names equal those passed to AddButton and AddMenuItem in the constructor, so a rename there
// must be repeated here. The texts run Portuguese, Spanish, English.
constexpr ComponentTranslation kTranslations[] = {
    {"B_Novo", Property::Caption, {"&Novo", "&Nuevo", "&New"}},
    {"Novo1", Property::Caption, {"&Novo", "&Nuevo", "&New"}},
    {"B_Altera", Property::Caption, {"&Altera", "&Edita", "&Edit"}},
    {"Altera1", Property::Caption, {"&Altera", "&Edita", "&Edit"}},
    {"B_Exclui", Property::Caption, {"&Exclui", "&Borra", "&Delete"}},
    {"Exclui1", Property::Caption, {"&Exclui", "&Borra", "&Delete"}},
    {"B_Localiza", Property::Caption, {"&Localiza", "En&contra", "&Find"}},
    {"B_Filtro", Property::Caption, {"&Filtro", "&Filtro", "&Filter"}},
    {"Filtro1", Property::Caption, {"&Filtro", "&Filtro", "&Filter"}},
    {"B_Print", Property::Caption, {"&Imprime", "&Imprime", "&Print"}},
    {"Imprime1", Property::Caption, {"&Imprime", "&Imprime", "&Print"}},
    {"B_Sair", Property::Caption, {"&Sair", "&Salir", "E&xit"}},
    {"Sair1", Property::Caption, {"&Sair", "&Salir", "E&xit"}},
};
constexpr TranslatedTexts kListagem{"Listagem ", "Listado", "Report"};

} // namespace

TF_EntryGrid5::TF_EntryGrid5(QWidget* owner, const QString& name)
    : TF_Global_Form5(owner, name), MainTable(std::make_unique<platform::Query>(kDataBase)),
      UPD_MainTable(std::make_unique<platform::UpdateSQL>()), DS_MainTable(new platform::DataSource(this)) {
    B_Novo =
        AddButton(QStringLiteral("B_Novo"), QStringLiteral("&Novo"), QStringLiteral("Cria um novo registro"));
    B_Altera = AddButton(QStringLiteral("B_Altera"), QStringLiteral("&Altera"),
                         QStringLiteral("Altera o registro corrente"));
    B_Exclui = AddButton(QStringLiteral("B_Exclui"), QStringLiteral("&Exclui"),
                         QStringLiteral("Exclui o registro corrente"));
    AddDivider(QStringLiteral("Template_Separator1"));
    B_Localiza = AddButton(QStringLiteral("B_Localiza"), QStringLiteral("&Localiza"),
                           QStringLiteral("Localiza um registro"));
    B_Pesquisa_Principal =
        AddButton(QStringLiteral("B_Pesquisa_Principal"), QStringLiteral("&Pesquisa"), QString());
    // Starts hidden and gets no click handler here, so a screen that uses it must show it and
    // connect it.
    B_Pesquisa_Principal->setVisible(false);
    B_Filtro =
        AddButton(QStringLiteral("B_Filtro"), QStringLiteral("&Filtro"), QStringLiteral("Filtra os dados"));
    B_Print = AddButton(QStringLiteral("B_Print"), QStringLiteral("&Imprime"),
                        QStringLiteral("Imprime relatório de conferência"));
    AddDivider(QStringLiteral("Template_Separator2"));
    B_Sair = AddButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"));
    AddDivider(QStringLiteral("Template_Separator3"));
    // Buttons and dividers added after this call, for example by a subclass constructor, go in
    // front of B_Sair. Template_Separator3 stays to its right.
    KeepLast(B_Sair);
    // The lambdas call the virtual handlers at click time, so a subclass override is reached
    // although the connection is made in the base constructor.
    Click(B_Novo, [this] { B_NovoClick(); });
    Click(B_Altera, [this] { B_AlteraClick(); });
    Click(B_Exclui, [this] { B_ExcluiClick(); });
    Click(B_Localiza, [this] { B_LocalizaClick(); });
    Click(B_Filtro, [this] { B_FiltroClick(); });
    Click(B_Print, [this] { B_PrintClick(); });
    Click(B_Sair, [this] { B_SairClick(); });

    PopupMenu1 = AddPopupMenu(QStringLiteral("PopupMenu1"));
    // One menu row: item is the address of the member that receives the new action, and a null
    // item marks a separator.
    struct Item {
        QAction** item;
        const char* name;
        const char* caption;
        QKeySequence shortcut;
        QToolButton* button;
    };
    const Item items[] = {
        {&Novo1, "Novo1", "&Novo", QKeySequence(Qt::Key_Insert), B_Novo},
        {&Altera1, "Altera1", "&Altera", QKeySequence(Qt::ALT | Qt::Key_Return), B_Altera},
        {&Exclui1, "Exclui1", "&Exclui", QKeySequence(Qt::CTRL | Qt::Key_Delete), B_Exclui},
        {nullptr, "N1", nullptr, {}, nullptr},
        {&Filtro1, "Filtro1", "&Filtro", QKeySequence(Qt::CTRL | Qt::Key_F), B_Filtro},
        {&Imprime1, "Imprime1", "&Imprime", QKeySequence(Qt::CTRL | Qt::Key_P), B_Print},
        {nullptr, "N2", nullptr, {}, nullptr},
        {&Sair1, "Sair1", "&Sair", QKeySequence(Qt::ALT | Qt::Key_F4), B_Sair},
    };
    for (const Item& entry : items) {
        if (!entry.item) {
            PopupMenu1->addSeparator()->setObjectName(QString::fromLatin1(entry.name));
            continue;
        }
        // The lambda must hold the button itself, since the items table is gone once the
        // constructor returns. Going through click() gives menu, shortcut and toolbar one path,
        // and a disabled button ignores it.
        QToolButton* button = entry.button;
        *entry.item =
            AddMenuItem(PopupMenu1, QString::fromLatin1(entry.name), QString::fromUtf8(entry.caption),
                        entry.shortcut, [button] { button->click(); });
    }

    MainTable->SetName(QStringLiteral("MainTable"));
    MainTable->SetCachedUpdates(true);
    MainTable->SetUpdateObject(UPD_MainTable.get());
    DS_MainTable->setObjectName(QStringLiteral("DS_MainTable"));
    DS_MainTable->SetDataSet(MainTable.get());
    // Moving between rows needs no hook, because the button states depend only on whether there is
    // a row, not on which one.
    const auto refresh = [this](platform::Query&) { Ativa_Desativa_Botoes(); };
    MainTable->AfterOpen = refresh;
    MainTable->AfterPost = refresh;
    MainTable->AfterDelete = refresh;
    SetKeyPreview(true);
    FollowActiveLanguage(this, [this](int language) { ApplyLanguage(language); });
}

// The data source is a child of the form and is deleted only after the MainTable member is gone,
// so it has to let go of the query here.
TF_EntryGrid5::~TF_EntryGrid5() {
    // FormDestroy: the list's query closes with the form.
    DS_MainTable->SetDataSet(nullptr);
    MainTable->Close();
}

// The language is kept as well as applied, because IDS_0 builds its text later, when a listing is
// printed.
void TF_EntryGrid5::ApplyLanguage(int language) {
    language_ = language;
    ApplyTranslations(*this, kTranslations, language);
}

QString TF_EntryGrid5::IDS_0() const {
    return kListagem.In(language_);
}

void TF_EntryGrid5::FormShow() {
    Q_Criterio_Filtro2.clear();
    // Lets pending events, such as painting the window, run before the two database calls below.
    platform::Application::instance().ProcessMessages();
    // The rights must be in place before Open: AfterOpen already refreshes the buttons and reads
    // these flags.
    const DireitosUsuario rights = LeDireitosUsuario();
    noInsert_ = rights.NO_Insert;
    noUpdate_ = rights.NO_Update;
    noDelete_ = rights.NO_Delete;
    MainTable->Open();
    // Still refreshes the buttons when a subclass has put its own handler in AfterOpen.
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::FormClose(platform::CloseAction&) {
    Q_Criterio_Filtro2.clear();
}

// Under the List rule Enter moves on from a memo too, instead of adding a line to it.
void TF_EntryGrid5::FormKeyPress(QChar& key) {
    HandleEnterKey(*this, key, EnterRule::List);
}

namespace {

// Buttons a screen hid are left as they are.
void enableShown(QToolButton* button, bool enabled) {
    // isHidden() reports an explicit hide, whereas isVisible() would also be false for each button
    // while the form itself is not yet on screen.
    if (!button->isHidden())
        button->setEnabled(enabled);
}

} // namespace

// New needs only the insert right, Alter and Print need a row, Delete needs a row and the delete
// right. With full rights and an empty table only New stays enabled of these four. A missing
// update right does not disable Alter, because the record form then opens read-only.
void TF_EntryGrid5::Ativa_Desativa_Botoes() {
    enableShown(B_Novo, !noInsert_);
    const bool hasRow = MainTable->Active() && !MainTable->IsEmpty();
    enableShown(B_Altera, hasRow);
    enableShown(B_Print, hasRow);
    enableShown(B_Exclui, hasRow && !noDelete_);
    // The items copy the buttons' real state, so they agree even for a hidden button that was
    // skipped above. This also governs the shortcuts, since FormKeyDown passes over disabled
    // items.
    Novo1->setEnabled(B_Novo->isEnabled());
    Altera1->setEnabled(B_Altera->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());
    Imprime1->setEnabled(B_Print->isEnabled());
}

void TF_EntryGrid5::B_SairClick() {
    Close();
}

// Toolbar buttons take no focus, so the control being edited keeps it during the click and has to
// be made to give it up here. This base version does no searching.
void TF_EntryGrid5::B_LocalizaClick() {
    if (QWidget* active = focusWidget())
        active->clearFocus();
}

void TF_EntryGrid5::B_PrintClick() {
    struct Source {
        QTableView* view;
        ListingGrid kind;
    };
    // The order is the priority: with both Grid and cxGridTV set, only Grid is listed, as the loop
    // returns after the first view found. With none set, nothing happens.
    const Source sources[] = {{Grid, ListingGrid::DataGrid},
                              {cxGridTV, ListingGrid::TableView},
                              {cxGridBandTV, ListingGrid::BandedTableView}};
    for (const Source& source : sources) {
        if (!source.view)
            continue;
        std::unique_ptr<TF_Listagem5> listing = std::make_unique<TF_Listagem5>();
        F_Listagem5 = listing.get();
        // Declared after the listing and therefore destroyed before it, so the global pointer is
        // null by the time the form is deleted, also when an exception leaves the block.
        struct Forget {
            ~Forget() { F_Listagem5 = nullptr; }
        } forget;
        listing->CriaRelatorio(*source.view, source.kind);
        listing->QRLabel1->caption = IDS_0() + Caption();
        const int row = MainTable->RecNo();
        listing->Preview();
        // Puts the list back on the row it had before the preview; skipped when there was no
        // current row or the query has been closed meanwhile.
        if (row > 0 && MainTable->Active())
            MainTable->SetRecNo(row);
        return;
    }
}

void TF_EntryGrid5::B_FiltroClick() {
    std::unique_ptr<TF_FiltroGlobal2> dialog = std::make_unique<TF_FiltroGlobal2>(this);
    F_FiltroGlobal2 = dialog.get();
    struct Forget {
        ~Forget() { F_FiltroGlobal2 = nullptr; }
    } forget;
    // The remembered criteria go in before the dialog runs, so the user continues from the last
    // accepted filter.
    dialog->SetCriterios(Q_Criterio_Filtro2);
    dialog->Filtro(*MainTable);
    // After a cancel the earlier criteria stay remembered.
    if (dialog->OK)
        Q_Criterio_Filtro2 = dialog->Q_Criterio();
}

void TF_EntryGrid5::CliqueTitulo(const QString& fieldName) {
    ApplyTitleOrder(*MainTable, fieldName, WhereMarkerRule::WhenMissing);
}

void TF_EntryGrid5::CliqueTituloCxGrid(QTableView& view, int column) {
    const auto* model = qobject_cast<const platform::DataSetModel*>(view.model());
    const platform::Field* field = model ? model->FieldOf(column) : nullptr;
    // A view with another kind of model, or a column without a field, ignores the click.
    if (!field)
        return;
    QHeaderView* header = view.horizontalHeader();
    // The header's indicator is the only record of the current order. If column 2 shows ascending,
    // a click on it gives DESC; a click on column 3 after that gives ASC.
    const bool ascending = header->isSortIndicatorShown() && header->sortIndicatorSection() == column &&
                           header->sortIndicatorOrder() == Qt::AscendingOrder;
    // The query is taken from the field, not from MainTable, so a view over a different query
    // orders its own data.
    platform::Query& query = field->DataSet();
    const QString name = field->FieldName();
    ApplyTitleOrder(query, name, WhereMarkerRule::WhenMissing,
                    ascending ? QStringLiteral("DESC") : QStringLiteral("ASC"));
    // The indicator changes only after the reorder has gone through; if that throws, the header
    // still shows the former order.
    header->setSortIndicatorShown(true);
    header->setSortIndicator(column, ascending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

} // namespace plant
