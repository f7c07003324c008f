/*
 * Lets the operator edit a list of criteria and turns it into a condition with bound values on a
 * caller's query. Filtro leads: it shows the form, cuts the old condition and ordering from the
 * text, has MontaCondicao write the new lines and TestaCriterio try them on a separate query, and
 * only then changes and reopens the caller's query. The shared state is criterios_: the row
 * widgets write every edit into it at once and find their entry by row number, so an insert or
 * delete rebuilds all rows.
 */
#include "framework/U_FiltroGlobal2.h"

#include "core/DataBaseAlias.h"
#include "framework/QueryMarkers.h"
#include "framework/ToolButton.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/data/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QStyle>
#include <QToolButton>

namespace plant {

using platform::FieldType;

TF_FiltroGlobal2* F_FiltroGlobal2 = nullptr;

// The choices of the operator box. Each name must also stand in kOperadoresSql, or MontaCondicao
// rejects the criterion that uses it.
const QStringList TF_FiltroGlobal2::kOperadores = {
    QStringLiteral("CONTENDO"), QStringLiteral("DENTRO"),      QStringLiteral("DIFERENTE"),
    QStringLiteral("ENTRE"),    QStringLiteral("FINALIZADO"),  QStringLiteral("IGUAL"),
    QStringLiteral("INICIADO"), QStringLiteral("MAIOR"),       QStringLiteral("MAIOR IGUAL"),
    QStringLiteral("MENOR"),    QStringLiteral("MENOR IGUAL"), QStringLiteral("NULO")};

namespace {

// Eight rows of 26 pixels give the scroll area a minimum height of 208.
constexpr int kVisibleRows = 8;
constexpr int kRowHeight = 26;

// A criterion's controls left to right, with their widths: every control of every row shows
// whole, with no sideways scrolling, and the headings stand over their columns.
enum CriterionColumn { kConnector, kColumn, kOperator, kFirstValue, kSecondValue, kCriterionColumns };
// Indexed by CriterionColumn, so the widths must stay in the order of the enumerators.
constexpr int kColumnWidths[kCriterionColumns] = {60, 220, 130, 170, 170};
constexpr int kRowsMargin = 4;
constexpr int kColumnSpacing = 6;

// Gives a grid the criterion columns' widths and spacing.
void criterionColumns(QGridLayout* grid) {
    grid->setHorizontalSpacing(kColumnSpacing);
    for (int column = 0; column < kCriterionColumns; ++column)
        grid->setColumnMinimumWidth(column, kColumnWidths[column]);
    // This index is one past the last criterion column. The empty column there takes all spare
    // width, so the real columns keep theirs and stay at the left.
    grid->setColumnStretch(kCriterionColumns, 1);
}

// The SQL operator of each operator of the dialog and how its value is written.
enum class ValueForm { One, Between, List, None, StartsWith, EndsWith, Contains };
struct Operador {
    const char* name;
    const char* sql;
    ValueForm form;
};
// The names must equal those of kOperadores letter for letter. LIKE stands here three times; only
// the form tells where the percent signs go.
constexpr Operador kOperadoresSql[] = {
    {"IGUAL", "=", ValueForm::One},
    {"DIFERENTE", "<>", ValueForm::One},
    {"MAIOR", ">", ValueForm::One},
    {"MAIOR IGUAL", ">=", ValueForm::One},
    {"MENOR", "<", ValueForm::One},
    {"MENOR IGUAL", "<=", ValueForm::One},
    {"ENTRE", "BETWEEN", ValueForm::Between},
    {"INICIADO", "LIKE", ValueForm::StartsWith},
    {"FINALIZADO", "LIKE", ValueForm::EndsWith},
    {"CONTENDO", "LIKE", ValueForm::Contains},
    {"NULO", "IS NULL", ValueForm::None},
    {"DENTRO", "IN", ValueForm::List},
};

// Only the given name is trimmed, and case matters. The result points into the constant table, so
// it stays valid; an unknown or blank name gives null, which callers must check.
const Operador* operador(const QString& name) {
    for (const Operador& op : kOperadoresSql)
        if (name.trimmed() == QLatin1String(op.name))
            return &op;
    return nullptr;
}

bool isText(FieldType type) {
    return type == FieldType::ftString || type == FieldType::ftMemo;
}

// A typed value as its column's field binds it.
QVariant typedValue(const QString& text, FieldType type) {
    // A text column takes the value as typed: 007 keeps its zeros.
    if (isText(type))
        return text;
    if (platform::IsDateTimeType(type)) {
        platform::TDateTime date = 0;
        if (!platform::TryStrToDate(text, date)) {
            platform::MessageDlg(QStringLiteral("Data Inválida!\n\rFormato válido : DD/MM/AAAA"),
                                 platform::MsgDlgType::Error, platform::mbOK);
            platform::Abort();
        }
        return QVariant::fromValue(date);
    }
    // Text that is no number is passed on as text rather than refused here; the trial run of the
    // query then decides whether the database accepts it.
    double number = 0;
    if (platform::TryStrToFloat(text, number))
        return number;
    return text;
}

// Collects the condition while it is written.
class Builder {
public:
    QString bind(const QVariant& value, FieldType type) {
        // Names are numbered by the values collected so far: the first is FILTRO_1, the next
        // FILTRO_2. The name is stored bare for FindParam and returned with a colon for the SQL
        // text.
        const QString name = QStringLiteral("FILTRO_%1").arg(result.values.size() + 1);
        result.values.push_back({name, type, value});
        return u':' + name;
    }
    TCondicaoFiltro result;
};

void bindValues(platform::Params& params, const TValoresFiltro& values) {
    for (const TValorFiltro& bound : values) {
        platform::Param* param = params.FindParam(bound.name);
        if (!param)
            continue;
        // The column type is tested before the type of the value, because a date is read as a
        // number too and would otherwise go out as a plain float. LIKE patterns are recorded as
        // ftString, so they are bound as strings even on a date column.
        if (platform::IsDateTimeType(bound.type))
            param->SetAsDateTime(bound.value.toDouble());
        else if (bound.value.typeId() == QMetaType::Double)
            param->SetAsFloat(bound.value.toDouble());
        else
            param->SetAsString(bound.value.toString());
    }
}

// Puts saved parameters back by name.
void restoreParams(platform::Params& params, const std::vector<platform::Param>& saved) {
    // Whole parameters are copied. One whose name no longer occurs in the new text is skipped.
    for (const platform::Param& value : saved)
        if (platform::Param* param = params.FindParam(value.Name()))
            *param = value;
}

} // namespace

TF_FiltroGlobal2::TF_FiltroGlobal2(QWidget* owner)
    : TF_Global_Form5(owner, QStringLiteral("F_FiltroGlobal2")) {
    SetCaption(QStringLiteral("Filtro"));
    B_OK = AddButton(QStringLiteral("B_OK"), QStringLiteral("&OK"), QString());
    B_Cancela = AddButton(QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"), QString());
    Click(B_OK, [this] { B_OK1Click(); });
    Click(B_Cancela, [this] { B_Cancela1Click(); });
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    auto* scroll = new QScrollArea(ClientArea());
    scroll->setObjectName(QStringLiteral("DBCtrlGrid1"));
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The bar is always there, so the width reserved for it below holds for any number of rows.
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll->setMinimumHeight(kVisibleRows * kRowHeight);
    rowsPanel_ = new QWidget(scroll);
    rowsLayout_ = new QGridLayout(rowsPanel_);
    rowsLayout_->setAlignment(Qt::AlignTop);
    rowsLayout_->setContentsMargins(kRowsMargin, kRowsMargin, kRowsMargin, kRowsMargin);
    criterionColumns(rowsLayout_);
    scroll->setWidget(rowsPanel_);
    // Two margins of 4, four gaps of 6 and column widths adding up to 750 make 782. The frame and
    // the scroll bar are added to that below, so no column is cut off, which matters because the
    // horizontal bar is switched off.
    int rowsWidth = 2 * kRowsMargin + (kCriterionColumns - 1) * kColumnSpacing;
    for (int width : kColumnWidths)
        rowsWidth += width;
    scroll->setMinimumWidth(rowsWidth + 2 * scroll->frameWidth() +
                            scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll));

    // The headings over the rows' columns: the title over all of them, then each column's.
    auto* headings = new QGridLayout;
    // The headings lie outside the scroll area, so its frame width is added to the row margin to
    // bring both grids to the same left edge.
    const int inset = kRowsMargin + scroll->frameWidth();
    headings->setContentsMargins(inset, 0, inset, 0);
    criterionColumns(headings);
    headings->addWidget(new QLabel(QString::fromUtf8("Critério de Seleção"), ClientArea()), 0, 0, 1,
                        kCriterionColumns);
    // The value heading spans both value columns; the connector column gets no heading.
    const struct {
        const char* name;
        const char* title;
        int column;
        int span;
    } titles[] = {{"ColumnHeading", "Campo", kColumn, 1},
                  {"OperatorHeading", "Operador", kOperator, 1},
                  {"ValueHeading", "Valor", kFirstValue, 2}};
    for (const auto& t : titles) {
        auto* heading = new QLabel(QString::fromUtf8(t.title), ClientArea());
        heading->setObjectName(QString::fromLatin1(t.name));
        headings->addWidget(heading, 1, t.column, 1, t.span);
    }
    ClientLayout()->addLayout(headings);
    ClientLayout()->addWidget(scroll, 1);
    auto* navigator = new QHBoxLayout;
    DBNavigator1Insert =
        NewToolButton(ClientArea(), QStringLiteral("DBNavigator1Insert"), QStringLiteral("+"));
    DBNavigator1Delete =
        NewToolButton(ClientArea(), QStringLiteral("DBNavigator1Delete"), QStringLiteral("-"));
    navigator->addWidget(DBNavigator1Insert);
    navigator->addWidget(DBNavigator1Delete);
    navigator->addStretch();
    ClientLayout()->addLayout(navigator);
    Click(DBNavigator1Insert, [this] { InsereCriterio(); });
    Click(DBNavigator1Delete, [this] { ExcluiCriterio(); });
}

void TF_FiltroGlobal2::SetCriterios(const TCriterios& criterios) {
    criterios_ = criterios;
    // The rule for current_ throughout: -1 for an empty list, otherwise an index into criterios_.
    current_ = criterios_.empty() ? -1 : 0;
    rebuildRows();
}

void TF_FiltroGlobal2::SetCurrentRow(int row) {
    // A row outside the list is ignored, so current_ keeps its earlier valid value.
    if (row >= 0 && row < static_cast<int>(criterios_.size()))
        current_ = row;
}

// This and the next four lookups depend on the object names given in addRowWidgets: the connector
// of the first row is DBComboBox3_0. A row without widgets gives null.
QComboBox* TF_FiltroGlobal2::DBComboBox3(int row) const {
    return rowsPanel_->findChild<QComboBox*>(QStringLiteral("DBComboBox3_%1").arg(row));
}
QComboBox* TF_FiltroGlobal2::DBComboBox1(int row) const {
    return rowsPanel_->findChild<QComboBox*>(QStringLiteral("DBComboBox1_%1").arg(row));
}
QComboBox* TF_FiltroGlobal2::DBComboBox2(int row) const {
    return rowsPanel_->findChild<QComboBox*>(QStringLiteral("DBComboBox2_%1").arg(row));
}
QLineEdit* TF_FiltroGlobal2::DBEdit1(int row) const {
    return rowsPanel_->findChild<QLineEdit*>(QStringLiteral("DBEdit1_%1").arg(row));
}
QLineEdit* TF_FiltroGlobal2::DBEdit2(int row) const {
    return rowsPanel_->findChild<QLineEdit*>(QStringLiteral("DBEdit2_%1").arg(row));
}

void TF_FiltroGlobal2::rebuildRows() {
    // The old widgets are deleted at once, not later, because the new ones reuse their names and
    // findChild could still return an old one. Only direct children are listed: the inner parts of
    // a combo box are destroyed with it, and deleting them again would be a double delete.
    for (QWidget* child : rowsPanel_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        delete child;
    for (int row = 0; row < static_cast<int>(criterios_.size()); ++row)
        addRowWidgets(row);
}

void TF_FiltroGlobal2::addRowWidgets(int row) {
    // This reference is for filling the widgets only. The handlers below capture the row number
    // instead, since an insert may move the vector's elements and leave a reference dangling.
    TCriterio& c = criterios_[static_cast<size_t>(row)];
    auto combo = [&](const QString& name, const QStringList& items, const QString& value) {
        auto* box = new QComboBox(rowsPanel_);
        box->setObjectName(QStringLiteral("%1_%2").arg(name).arg(row));
        box->addItems(items);
        // A value that is not among the items gives index -1, which leaves the box blank while the
        // criterion keeps its text. This happens when a saved column name is missing from the
        // query now being filtered.
        box->setCurrentIndex(items.indexOf(value.trimmed()));
        return box;
    };
    QComboBox* connector =
        combo(QStringLiteral("DBComboBox3"), {QStringLiteral("E"), QStringLiteral("OU")}, c.CONECTOR);
    QComboBox* column = combo(QStringLiteral("DBComboBox1"), campos_, c.CAMPO);
    QComboBox* op = combo(QStringLiteral("DBComboBox2"), kOperadores, c.OPERADOR);
    auto edit = [&](const QString& name, const QString& value) {
        auto* line = new QLineEdit(value, rowsPanel_);
        line->setObjectName(QStringLiteral("%1_%2").arg(name).arg(row));
        line->setMaxLength(40);
        return line;
    };
    QLineEdit* first = edit(QStringLiteral("DBEdit1"), c.VALOR1);
    QLineEdit* second = edit(QStringLiteral("DBEdit2"), c.VALOR2);
    QWidget* const widgets[kCriterionColumns] = {connector, column, op, first, second};
    for (int i = 0; i < kCriterionColumns; ++i) {
        widgets[i]->setFixedWidth(kColumnWidths[i]);
        rowsLayout_->addWidget(widgets[i], row, i);
    }
    // The handlers are connected after the widgets got their first values, so filling a row does
    // not write back. The captured row number stays right because every insert and delete rebuilds
    // all rows.
    platform::OnSignal(connector, &QComboBox::currentTextChanged, this, [this, row](const QString& text) {
        criterios_[static_cast<size_t>(row)].CONECTOR = text;
    });
    platform::OnSignal(column, &QComboBox::currentTextChanged, this, [this, row](const QString& text) {
        criterios_[static_cast<size_t>(row)].CAMPO = text;
    });
    platform::OnSignal(op, &QComboBox::currentTextChanged, this, [this, row](const QString& text) {
        // Stored before the call, because DBComboBox2Change reads the operator from criterios_ and
        // not from the box.
        criterios_[static_cast<size_t>(row)].OPERADOR = text;
        DBComboBox2Change(row);
    });
    platform::OnSignal(first, &QLineEdit::textChanged, this, [this, row](const QString& text) {
        criterios_[static_cast<size_t>(row)].VALOR1 = text;
    });
    platform::OnSignal(second, &QLineEdit::textChanged, this, [this, row](const QString& text) {
        criterios_[static_cast<size_t>(row)].VALOR2 = text;
    });
    // A new row needs its locks set as well. Both calls find the edits by name, so they have to
    // come after the widgets exist.
    DBEdit1Click(row);
    DBEdit2Click(row);
}

void TF_FiltroGlobal2::Q_CriterioAfterInsert(TCriterio& criterio) const {
    criterio.CONECTOR = QStringLiteral("E");
    criterio.OPERADOR = QStringLiteral("IGUAL");
    // A column that the criterion already names is kept; only a blank one takes the default.
    if (criterio.CAMPO.trimmed().isEmpty())
        criterio.CAMPO = CampoDefault;
}

void TF_FiltroGlobal2::InsereCriterio() {
    TCriterio criterio;
    Q_CriterioAfterInsert(criterio);
    // The new row goes below the current one: with current_ at 0 it lands at 1. Without a current
    // row it goes to the front.
    const int at = current_ < 0 ? 0 : current_ + 1;
    criterios_.insert(criterios_.begin() + at, criterio);
    current_ = at;
    rebuildRows();
}

void TF_FiltroGlobal2::ExcluiCriterio() {
    if (current_ < 0 || current_ >= static_cast<int>(criterios_.size()))
        return;
    criterios_.erase(criterios_.begin() + current_);
    // The row that moves up becomes current. Deleting the last of three, index 2, leaves 1;
    // deleting the only row leaves -1, the mark of an empty list.
    current_ = qMin(current_, static_cast<int>(criterios_.size()) - 1);
    rebuildRows();
}

void TF_FiltroGlobal2::DBEdit1Click(int row) {
    QLineEdit* edit = DBEdit1(row);
    // NULO takes no value, so the first edit is locked for it. The edit is made read-only, not
    // disabled, and the cursor shows the lock.
    const bool locked = criterios_[static_cast<size_t>(row)].OPERADOR.trimmed() == QLatin1String("NULO");
    edit->setReadOnly(locked);
    edit->setCursor(locked ? Qt::ForbiddenCursor : Qt::IBeamCursor);
}

void TF_FiltroGlobal2::DBEdit2Click(int row) {
    QLineEdit* edit = DBEdit2(row);
    // Only ENTRE has an upper bound, so the second edit is open for that operator alone.
    const bool open = criterios_[static_cast<size_t>(row)].OPERADOR.trimmed() == QLatin1String("ENTRE");
    edit->setReadOnly(!open);
    edit->setCursor(open ? Qt::IBeamCursor : Qt::ForbiddenCursor);
}

void TF_FiltroGlobal2::DBComboBox2Change(int row) {
    const QString op = criterios_[static_cast<size_t>(row)].OPERADOR.trimmed();
    // Clearing an edit fires its textChanged handler, which empties the stored value too, so a
    // value typed for the former operator does not linger behind a locked edit.
    if (op == QLatin1String("NULO"))
        DBEdit1(row)->clear();
    if (op != QLatin1String("ENTRE"))
        DBEdit2(row)->clear();
    DBEdit1Click(row);
    DBEdit2Click(row);
}

void TF_FiltroGlobal2::B_OK1Click() {
    // Changes nothing but the result; Filtro does the work once ShowModal has returned.
    SetModalResult(platform::mrOk);
}

void TF_FiltroGlobal2::B_Cancela1Click() {
    SetModalResult(platform::mrCancel);
}

// Writes one line per criterion and collects the values apart from the text. NOME INICIADO AB
// followed by OU QTD MAIOR 10 gives "NOME" LIKE :FILTRO_1 and OR "QTD" > :FILTRO_2, with AB% and
// 10 as values. No parentheses are written, so SQL's own precedence applies: AND binds tighter
// than OR.
TCondicaoFiltro TF_FiltroGlobal2::MontaCondicao(const TCriterios& criterios, const platform::Query& MTable) {
    Builder builder;
    bool first = true;
    for (const TCriterio& c : criterios) {
        const platform::Field* field = MTable.FindField(c.CAMPO.trimmed());
        const Operador* op = operador(c.OPERADOR);
        // A blank or unknown column or operator ends the whole build; Filtro catches this and
        // shows the message.
        if (!field || !op)
            throw platform::EConvertError(QStringLiteral("Erro no Critério de Seleção!"));
        const FieldType type = field->DataType();
        QString line;
        // The first criterion's connector is ignored, since nothing stands before it. For the
        // others, anything but OU counts as AND.
        if (!first)
            line = (c.CONECTOR.trimmed() == QLatin1String("OU") ? QStringLiteral("OR ")
                                                                : QStringLiteral("AND "));
        first = false;
        // The name comes from the field, not from the criterion, because a quoted identifier must
        // match the column's exact case.
        line += QuotedName(field->FieldName()) + u' ' + QString::fromLatin1(op->sql);
        const QString value = c.VALOR1.trimmed();
        switch (op->form) {
        case ValueForm::One:
            line += u' ' + builder.bind(typedValue(value, type), type);
            break;
        case ValueForm::Between: {
            // The lower bound is bound before the upper one in separate statements, which fixes
            // the numbering: BETWEEN :FILTRO_1 AND :FILTRO_2.
            const QString low = builder.bind(typedValue(value, type), type);
            const QString high = builder.bind(typedValue(c.VALOR2.trimmed(), type), type);
            line += u' ' + low + QStringLiteral(" AND ") + high;
            break;
        }
        case ValueForm::StartsWith:
            // In the three LIKE forms the pattern is bound as a string whatever the column's type,
            // since a value with a percent sign would not convert to a date or number.
            line += u' ' + builder.bind(value + u'%', FieldType::ftString);
            break;
        case ValueForm::EndsWith:
            line += u' ' + builder.bind(u'%' + value, FieldType::ftString);
            break;
        case ValueForm::Contains:
            line += u' ' + builder.bind(u'%' + value + u'%', FieldType::ftString);
            break;
        case ValueForm::List: {
            QStringList names;
            // Each element gets a parameter of its own: 1, 2,3 becomes IN (:FILTRO_1, :FILTRO_2,
            // :FILTRO_3), with spaces around elements dropped. An empty value still splits into
            // one empty element, so the brackets are not left empty.
            for (const QString& element : value.split(u','))
                names << builder.bind(typedValue(element.trimmed(), type), type);
            line += QStringLiteral(" (") + names.join(QStringLiteral(", ")) + u')';
            break;
        }
        // The operator is complete by itself, so nothing is bound.
        case ValueForm::None:
            break;
        }
        builder.result.lines << line;
    }
    return builder.result;
}

bool TF_FiltroGlobal2::TestaCriterio(const QStringList& lines, const platform::Query& MTable,
                                     const TValoresFiltro& values) {
    platform::Query QryTeste(kDataBase);
    QryTeste.SQL().Assign(lines);
    // The caller's own parameters are needed as well, because its text may use them outside the
    // filter. The filter's values follow, so they win where names coincide.
    restoreParams(QryTeste.Params(), {MTable.Params().begin(), MTable.Params().end()});
    bindValues(QryTeste.Params(), values);
    try {
        QryTeste.Open();
        QryTeste.Close();
        return true;
    } catch (const std::exception&) {
        // Any standard exception means the text was not accepted; the reason is dropped, and
        // Filtro shows one general message.
        return false;
    }
}

void TF_FiltroGlobal2::Filtro(platform::Query& MTable) {
    campos_ = MTable.FieldNames();
    CampoDefault = campos_.value(0);
    // Held as copies, to be put back by name once the SQL text has been replaced.
    const std::vector<platform::Param> ParametersValues(MTable.Params().begin(), MTable.Params().end());
    QStringList working = MTable.SQL().Lines();
    // Stays false on cancel and on each failure below, so a caller can tell whether the filter was
    // applied.
    OK = false;
    // Criteria from an earlier call are kept, but the column list may be new, so the rows are
    // built again.
    current_ = criterios_.empty() ? -1 : 0;
    rebuildRows();
    if (ShowModal() != platform::mrOk)
        return;

    QStringList tail;
    if (const int order = LastMarkerLine(working, kOrderByMarker); order >= 0) {
        tail = working.mid(order);
        working = working.mid(0, order);
    }
    if (const int where = LastMarkerLine(working, kWhereMarker); where >= 0)
        working = working.mid(0, where);
    TCondicaoFiltro condition;
    try {
        condition = MontaCondicao(criterios_, MTable);
    } catch (const platform::EConvertError&) {
        platform::MessageDlg(QStringLiteral("Erro no Critério de Seleção!"), platform::MsgDlgType::Error,
                             platform::mbOK);
        return;
    }
    // With no criteria nothing is added, and since the old condition is already cut away, an empty
    // list removes the earlier filter.
    if (!condition.lines.isEmpty())
        working << kWhereMarker << QStringLiteral("WHERE ") << condition.lines;

    // The false term belongs to the trial text alone. It has to open the condition itself when
    // there are no criteria, and to join the existing one otherwise. The ordering in the tail is
    // not part of the trial.
    const QString closing =
        condition.lines.isEmpty() ? QStringLiteral("WHERE 1 = 0") : QStringLiteral("AND 1 = 0");
    if (!TestaCriterio(working + QStringList{closing}, MTable, condition.values)) {
        platform::MessageDlg(QStringLiteral("Erro no Critério de Seleção!"), platform::MsgDlgType::Error,
                             platform::mbOK);
        return;
    }
    // Until this point the caller's query has only been read, so a cancelled dialog or a refused
    // criterion leaves it with its text, parameters and open state.
    MTable.Close();
    MTable.SQL().Assign(working + tail);
    // The order of these two calls matters: the saved set may hold FILTRO_1 from an earlier
    // filter, and restoring it last would overwrite the value just entered.
    restoreParams(MTable.Params(), ParametersValues);
    bindValues(MTable.Params(), condition.values);
    MTable.Open();
    // Reached only when reopening succeeded; an exception from Open leaves the flag false.
    OK = true;
}

} // namespace plant
