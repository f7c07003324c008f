/*
 * Runs the caller's SQL in a modal dialog and returns one column's value from the chosen row. Open
 * wraps the SQL in a text with two marker lines, binds the caller's values, runs it and blocks in
 * ShowModal. Meanwhile B_LocalizaClick rewrites the WHERE part and DBGrid1TitleClick the ordering;
 * both start from the current text, so a search and an ordering combine. Both close Query, assign
 * the new text and end in Reopen. Open reads the result after the dialog ends and before it closes
 * Query.
 */
#include "framework/U_PesquisaGlobal5.h"

#include "core/DataBaseAlias.h"
#include "core/LibraryReferences.h"
#include "framework/TitleOrder.h"
#include "framework/ToolButton.h"
#include "framework/WaitCursor.h"
#include "platform/base/Text.h"
#include "platform/ui/Application.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace plant {

namespace {

// No namespace-scope objects with constructors here: the form is created at load time.
QStringList operadores() {
    // The order is part of Open's contract: DefaultOperator counts from 1 in this list, so 1 is
    // Iniciado, 3 is Contendo and 9 is <>. LinhasBuscaPalavra compares the first three by their
    // exact text and puts the others into the SQL as they stand.
    return {QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"),
            QStringLiteral("="),        QStringLiteral("<"),          QStringLiteral("<="),
            QStringLiteral(">"),        QStringLiteral(">="),         QStringLiteral("<>")};
}

// Menu items show their shortcuts; the keys themselves reach the form's key handler.
QAction* menuItem(QMenu* menu, const QString& name, const QString& caption, const QKeySequence& shortcut) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    // Return is shown on both Localizar1 and OK1. Limiting the shortcut to the menu's own focus
    // keeps Qt from taking the key, so FormKeyDown can choose between the two by where the focus
    // is.
    action->setShortcutContext(Qt::WidgetShortcut);
    return action;
}

} // namespace

// With the SQL wrapped as a derived table, the outer WHERE and ORDER BY can name its column
// aliases, which a WHERE inside the same SELECT could not. With an OrderField the list has six
// entries, without one five; the ORDER BY line must stay below its marker.
QStringList LinhasPesquisa(const QString& SQL, const QString& OrderField) {
    QStringList lines = {QStringLiteral("SELECT * FROM ("), SQL, QStringLiteral(")"), kWhereMarker,
                         kOrderByMarker};
    if (!OrderField.isEmpty())
        lines << QStringLiteral("ORDER BY ") + QuotedName(platform::Trim(OrderField));
    return lines;
}

// Works on its own copy of the lines, so the caller's text is unchanged until the result is
// assigned. For coluna NOME, Maiusculas, Contendo and the word " ab ", the line compares Upper of
// the quoted NOME with LIKE :PALAVRA_PESQUISA, and valor becomes %AB%.
QStringList LinhasBuscaPalavra(QStringList lines, const QString& coluna, CaixaPesquisa caixa,
                               const QString& operador, const QString& palavra, QString& valor) {
    const int where = LastMarkerLine(lines, kWhereMarker);
    const int orderBy = LastMarkerLine(lines, kOrderByMarker);
    // valor is left untouched here; the empty list is the only sign that nothing was built.
    if (where < 0 || orderBy < 0)
        return {};
    // Removes the WHERE marker and all lines down to the ORDER BY marker, so a new search replaces
    // the last one instead of adding to it. With the markers at 3 and 5, entries 3 and 4 go and
    // the ORDER BY marker moves to 3.
    if (orderBy > where)
        lines.erase(lines.begin() + where, lines.begin() + orderBy);

    // The column and the word must go through the same case change: a capitalised column compared
    // with a word in small letters would find nothing.
    QString comparada = QuotedName(coluna);
    QString palavraComparada = palavra;
    if (caixa == CaixaPesquisa::Maiusculas) {
        comparada = QStringLiteral("Upper(") + comparada + u')';
        palavraComparada = palavraComparada.toUpper();
    } else if (caixa == CaixaPesquisa::Minusculas) {
        comparada = QStringLiteral("Lower(") + comparada + u')';
        palavraComparada = palavraComparada.toLower();
    }
    // Trimming comes before the wildcards are added; otherwise the typed outer spaces would end up
    // inside the pattern and have to match too.
    palavraComparada = platform::Trim(palavraComparada);
    const QString parametro = u':' + TF_PesquisaGlobal5::kParametroPesquisa;
    QString predicado;
    if (operador == QLatin1String("Contendo")) {
        valor = u'%' + palavraComparada + u'%';
        predicado = QStringLiteral("LIKE ") + parametro;
    } else if (operador == QLatin1String("Iniciado")) {
        valor = palavraComparada + u'%';
        predicado = QStringLiteral("LIKE ") + parametro;
    } else if (operador == QLatin1String("Finalizado")) {
        valor = u'%' + palavraComparada;
        predicado = QStringLiteral("LIKE ") + parametro;
    } else {
        // The operator itself becomes SQL text here, so it must be a comparison operator such as
        // <=, which gives "<= :PALAVRA_PESQUISA". The word still travels only as a parameter
        // value.
        valor = palavraComparada;
        predicado = operador + u' ' + parametro;
    }
    // Both inserts use the same index, so the marker, inserted second, ends up above the WHERE
    // line, where the next search expects it.
    lines.insert(where, QStringLiteral("WHERE ") + comparada + u' ' + predicado);
    lines.insert(where, kWhereMarker);
    return lines;
}

// Data flows from Query through DataSource1 and model_ to DBGrid1. The widgets are built first and
// the signals connected last, because the connections need the finished objects.
TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* owner)
    : platform::Form(owner, QStringLiteral("F_PesquisaGlobal5")), Query(kDataBase), model_(nullptr) {
    SetCaption(QStringLiteral("Pesquisa "));
    Query.SetName(QStringLiteral("Query"));
    DataSource1.setObjectName(QStringLiteral("DataSource1"));
    DataSource1.SetAutoEdit(false);
    DataSource1.SetDataSet(&Query);
    model_ = new platform::DataSetModel(DataSource1, this);

    // Toolbar.
    auto* toolbar = new QWidget(this);
    toolbar->setObjectName(QStringLiteral("ToolBar1"));
    B_OK = NewToolButton(toolbar, QStringLiteral("B_OK"), QStringLiteral("&OK"));
    B_Cancela = NewToolButton(toolbar, QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"));
    B_Localiza = NewToolButton(toolbar, QStringLiteral("B_Localiza"), QStringLiteral("&Localizar"));
    B_Localiza->setToolTip(QStringLiteral("Localiza um registro"));
    // Word_Search starts empty; the textChanged handler below enables the button once there is
    // text.
    B_Localiza->setEnabled(false);
    B_Tabela = NewToolButton(toolbar, QStringLiteral("B_Tabela"), QStringLiteral("&Tabela"));
    B_Tabela->setVisible(false);
    Panel2 = new QWidget(toolbar);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* toolbarLayout = new QHBoxLayout(toolbar);
    for (QWidget* w : {static_cast<QWidget*>(B_OK), static_cast<QWidget*>(B_Cancela),
                       static_cast<QWidget*>(B_Localiza), static_cast<QWidget*>(B_Tabela)})
        toolbarLayout->addWidget(w);
    toolbarLayout->addWidget(Panel2, 1);

    // Word-search panel.
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    PopupMenu2 = new QMenu(Word_Search);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Localizar1 = menuItem(PopupMenu2, QStringLiteral("Localizar1"), QStringLiteral("Localizar"),
                          QKeySequence(Qt::Key_Return));
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox2 = new QComboBox(Panel1);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->addItems(operadores());
    RadioMaiuscula = new QRadioButton(QStringLiteral("&Maiúsculas"), Panel1);
    RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
    RadioMaiuscula->setChecked(true);
    RadioMinuscula = new QRadioButton(QStringLiteral("Mi&núsculas"), Panel1);
    RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
    RadioIdentico = new QRadioButton(QStringLiteral("&Idêntico"), Panel1);
    RadioIdentico->setObjectName(QStringLiteral("RadioIdentico"));
    auto* panelLayout = new QHBoxLayout(Panel1);
    for (QWidget* w : {static_cast<QWidget*>(Word_Search), static_cast<QWidget*>(ComboBox1),
                       static_cast<QWidget*>(ComboBox2), static_cast<QWidget*>(RadioMaiuscula),
                       static_cast<QWidget*>(RadioMinuscula), static_cast<QWidget*>(RadioIdentico)})
        panelLayout->addWidget(w);

    // Grid.
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Setting the model gives the view a new selection model, so this must come before the
    // currentRowChanged connection below, which would otherwise be tied to the old one.
    DBGrid1->setModel(model_);

    // Form popup menu.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Pesquisar1 = menuItem(PopupMenu1, QStringLiteral("Pesquisar1"), QStringLiteral("&Localizar"),
                          QKeySequence(Qt::Key_F3));
    OK1 = menuItem(PopupMenu1, QStringLiteral("OK1"), QStringLiteral("OK"), QKeySequence(Qt::Key_Return));
    Cancela1 = menuItem(PopupMenu1, QStringLiteral("Cancela1"), QStringLiteral("Cancela"),
                        QKeySequence(Qt::Key_Escape));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(toolbar);
    layout->addWidget(Panel1);
    layout->addWidget(DBGrid1, 1);

    using platform::OnSignal;
    OnSignal(B_OK, &QToolButton::clicked, this, [this] { B_OKClick(); });
    OnSignal(B_Cancela, &QToolButton::clicked, this, [this] { B_CancelaClick(); });
    OnSignal(B_Localiza, &QToolButton::clicked, this, [this] { B_LocalizaClick(); });
    OnSignal(Localizar1, &QAction::triggered, this, [this] { B_LocalizaClick(); });
    OnSignal(Pesquisar1, &QAction::triggered, this, [this] { B_LocalizaClick(); });
    OnSignal(OK1, &QAction::triggered, this, [this] { B_OKClick(); });
    OnSignal(Cancela1, &QAction::triggered, this, [this] { B_CancelaClick(); });
    OnSignal(Word_Search, &QLineEdit::textChanged, this,
             [this](const QString& text) { B_Localiza->setEnabled(!text.isEmpty()); });
    OnSignal(DBGrid1, &QTableView::doubleClicked, this, [this] { B_OKClick(); });
    OnSignal(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
             [this](int column) { DBGrid1TitleClick(FieldNameOf(column)); });
    // The grid's row and the query's current record follow each other.
    OnSignal(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
             [this](const QModelIndex& current) {
                 // Model rows count from 0 and RecNo from 1, so row 4 is record 5. The comparison
                 // stops the two handlers from answering each other without end.
                 if (current.isValid() && Query.Active() && Query.RecNo() != current.row() + 1)
                     Query.SetRecNo(current.row() + 1);
             });
    // The opposite direction: a move of the query's record selects the matching grid row, unless
    // it is already current. A negative row means there is none to select.
    OnSignal(model_, &platform::DataSetModel::currentRowChanged, this, [this](int row) {
        if (row >= 0 && DBGrid1->currentIndex().row() != row)
            DBGrid1->selectRow(row);
    });
    // FormKeyDown depends on this: the form must see Return, F3 and Escape before the focused
    // control uses them.
    SetKeyPreview(true);
}

// Query and DataSource1 are members and are destroyed before the child widgets and model_, which
// the QObject base deletes later. Detaching both ends first keeps the grid and the model from
// reaching a query that is already gone.
TF_PesquisaGlobal5::~TF_PesquisaGlobal5() {
    DBGrid1->setModel(nullptr);
    DataSource1.SetDataSet(nullptr);
}

// The empty map means no values are bound; everything else is the shared path of the other
// overload.
QVariant TF_PesquisaGlobal5::Open(const QString& SQL, int ResultField_, int DefaultField, int DefaultOperator,
                                  pgStyle Style, const QString& OrderField) {
    return Open(SQL, {}, ResultField_, DefaultField, DefaultOperator, Style, OrderField);
}

// The dialog instance can be used again and again, so each call replaces the text, the values and
// the visible controls. The call blocks until the operator answers.
QVariant TF_PesquisaGlobal5::Open(const QString& SQL, const QVariantMap& Values, int ResultField_,
                                  int DefaultField, int DefaultOperator, pgStyle Style,
                                  const QString& OrderField) {
    ResultField = ResultField_;
    Query.Close();
    Query.SQL().Assign(LinhasPesquisa(SQL, OrderField));
    // The values are bound after the text is assigned, because the names refer to parameters of
    // the new text, and before Reopen, which runs it.
    for (auto it = Values.cbegin(); it != Values.cend(); ++it)
        Query.ParamByName(it.key()).SetValue(it.value());
    Reopen();

    const bool wordSearch = Style == pgStyle::pgWordSearch;
    B_Localiza->setVisible(wordSearch);
    Panel1->setVisible(wordSearch);
    Pesquisar1->setEnabled(wordSearch);
    if (wordSearch) {
        ComboBox1->clear();
        ComboBox1->addItems(Query.FieldNames());
        // Set before the ROWID entries are removed, so DefaultField counts them too. With the
        // fields ROWID, COD and NOME, 3 selects NOME, which stays selected when ROWID goes and its
        // index drops from 2 to 1.
        ComboBox1->setCurrentIndex(DefaultField - 1);
        // Runs from the end so that a removal does not shift the entries still to be checked.
        for (int i = ComboBox1->count() - 1; i >= 0; --i)
            if (platform::SameText(ComboBox1->itemText(i), QStringLiteral("ROWID")))
                ComboBox1->removeItem(i);
        ComboBox2->setCurrentIndex(DefaultOperator - 1);
    }
    // Must be set before ShowModal, since FormShow reads it to choose the first focus.
    WordSearch = wordSearch;

    QVariant result;
    // An OK on an empty result or a ResultField outside 1 to FieldCount also gives a null value.
    // Hidden ROWID columns count, so ResultField 1 can return the ROWID of the row. The value is
    // read before Query is closed.
    if (ShowModal() == platform::mrOk && Query.Active() && !Query.IsEmpty() && ResultField >= 1 &&
        ResultField <= Query.FieldCount())
        result = Query.Fields(ResultField - 1).Value();
    Query.Close();
    return result;
}

// Runs the current text with the current values. Open, the word search and the title click all end
// here, so the ROWID columns are hidden again after each run.
void TF_PesquisaGlobal5::Reopen() {
    Query.Close();
    Query.Open();
    HideRowIdColumns();
}

// A column without a field gives an empty name, which HideRowIdColumns treats as an ordinary
// visible column.
QString TF_PesquisaGlobal5::FieldNameOf(int column) const {
    const platform::Field* field = model_->FieldOf(column);
    return field ? field->FieldName() : QString();
}

void TF_PesquisaGlobal5::HideRowIdColumns() {
    // Sets the flag both ways: a position hidden for an earlier query has to be shown again when
    // the new query has another column there.
    for (int column = 0; column < model_->columnCount(); ++column)
        DBGrid1->setColumnHidden(column, platform::SameText(FieldNameOf(column), QStringLiteral("ROWID")));
}

// Reached from B_Localiza, both menu items, F3, and Return in the search field. It reads the
// current text, so the caller's SQL and the present ordering stay in force.
void TF_PesquisaGlobal5::B_LocalizaClick() {
    WaitCursor wait;
    platform::SqlStrings& sql = Query.SQL();
    const CaixaPesquisa caixa = RadioMaiuscula->isChecked()   ? CaixaPesquisa::Maiusculas
                                : RadioMinuscula->isChecked() ? CaixaPesquisa::Minusculas
                                                              : CaixaPesquisa::Identica;
    QString valor;
    const QStringList lines = LinhasBuscaPalavra(sql.Lines(), ComboBox1->currentText(), caixa,
                                                 ComboBox2->currentText(), Word_Search->text(), valor);
    // Without both markers the search does nothing, and the open query and its rows stay as they
    // were.
    if (lines.isEmpty())
        return;
    Query.Close();
    sql.Assign(lines);
    // The parameter enters the text with the first search, so its value can be set only after the
    // assignment.
    Query.ParamByName(kParametroPesquisa).SetAsString(valor);
    Reopen();

    // A single match is accepted at once and the dialog ends with OK. With no match it stays open
    // on an empty grid, so the operator can try another word.
    if (Query.RecordCount() == 1) {
        B_OK->click();
    } else if (Query.RecordCount() > 1) {
        Query.First();
    }
}

// The database does the ordering: the statement runs again with the new text, and the grid itself
// sorts nothing.
void TF_PesquisaGlobal5::DBGrid1TitleClick(const QString& fieldName) {
    WaitCursor wait;
    // The text always holds both markers (Open writes them), so no WHERE marker is added.
    const QStringList lines = OrderByColumn(Query.SQL().Lines(), fieldName, WhereMarkerRule::WhenMissing);
    // The bound search word survives the new text: parameters kept by the text keep their values.
    Query.Close();
    Query.SQL().Assign(lines);
    Reopen();
}

// Only ends the modal loop; Open then checks that there is a row and reads its value.
void TF_PesquisaGlobal5::B_OKClick() {
    SetModalResult(platform::mrOk);
}

// A result other than mrOk makes Open return null.
void TF_PesquisaGlobal5::B_CancelaClick() {
    SetModalResult(platform::mrCancel);
}

void TF_PesquisaGlobal5::B_SairClick() {
    Close();
}

void TF_PesquisaGlobal5::B_SairClick2() {
    Close();
}

void TF_PesquisaGlobal5::FormShow() {
    if (WordSearch) {
        Word_Search->setFocus();
        // Open does not clear the word of an earlier lookup; selecting it lets the operator type
        // over it or search with it again.
        Word_Search->selectAll();
    } else {
        DBGrid1->setFocus();
    }
}

// Setting key to 0 marks it as used, so the focused control does not act on it as well.
void TF_PesquisaGlobal5::FormKeyDown(int& key, Qt::KeyboardModifiers) {
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        key = 0;
        // Return in the search field searches and moves to the grid, so a second Return accepts
        // the current row. Elsewhere Return accepts straight away.
        if (Word_Search->hasFocus()) {
            Localizar1->trigger();
            DBGrid1->setFocus();
        } else {
            OK1->trigger();
        }
        break;
    case Qt::Key_F3:
        key = 0;
        // Open disables the action for pgSingle; F3 is then swallowed without a search.
        if (Pesquisar1->isEnabled())
            Pesquisar1->trigger();
        break;
    case Qt::Key_Escape:
        key = 0;
        Cancela1->trigger();
        break;
    default:
        break;
    }
}

// The cast is unchecked and relies on this reference holding this form type; a null pointer stays
// null.
TF_PesquisaGlobal5* F_PesquisaGlobal5() {
    return static_cast<TF_PesquisaGlobal5*>(ReferencedObject(LibraryReference::F_PesquisaGlobal5));
}

} // namespace plant
