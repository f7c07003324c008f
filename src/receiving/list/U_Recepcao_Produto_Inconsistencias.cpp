/*
 * Lists the inconsistencies of one receiving in a dialog where they can be searched, ticked,
 * justified and un-justified. The rows run from one query through a data source, a dataset model,
 * a column adapter and a grouping model into a tree, with two captions laid over its header. One
 * table of columns drives the grid, the search box and the field captions, so its order counts in
 * all three. The receiving is the current row of the list that owns the dialog, and its id is
 * bound again at each search. Ticks live in the query's cached rows and return to zero whenever
 * the query is reopened.
 */
#include "receiving/list/U_Recepcao_Produto_Inconsistencias.h"

#include "core/DataBaseAlias.h"
#include "core/U_VORKA.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/GroupedRowsModel.h"
#include "receiving/detail/ReceivingList.h"
#include "receiving/list/U_Recepcao_Produto_Justificar.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <functional>

namespace plant {

TF_Recepcao_Produto_Inconsistencias* F_Recepcao_Produto_Inconsistencias = nullptr;

namespace {

// The receiving list that opened the dialog (its owner), or null.
const ReceivingList* ListaDe(const QObject& dialogo) {
    // ReceivingList is a separate base of the list and not a QObject, so only a dynamic cast can
    // cross from the parent to it. A parent of another class, or no parent, gives null, and the
    // callers test for that.
    return dynamic_cast<const ReceivingList*>(dialogo.parent());
}

// The list's current receiving id; null without a list.
QVariant IdRecepcaoLista(const ReceivingList* lista) {
    // Read at each call and not kept, so the dialog follows the list's cursor. The null returned
    // without a list is bound as the id, and since an SQL comparison with null is never true, the
    // query then gives no rows.
    return lista ? lista->HeaderRows()->FieldByName(QStringLiteral("ID_RECEPCAO_PRODUTO")).Value()
                 : QVariant();
}

// The history rows of the receiving: the received box (i) against the expected box of a
// transfer (c) for types other than "N", against the expected lot (ipl, le) for type "N".
const char* const kSql[] = {
    "SELECT /*PRG# 7789*/ * FROM (",
    "SELECT 0 SELECIONADO, H.ID_HISTORICO_RECEPCAO_PRODUTO, H.JUSTIFICADO, H.JUSTIFICATIVA, "
    "H.DATA_JUSTIFICATIVA,",
    "       NVL(PI.CODIGO_PRODUTO, PC.CODIGO_PRODUTO) || ' - ' || NVL(PI.DESCRICAO, PC.DESCRICAO) "
    "PRODUTO_DESC,",
    "       NVL(PI.CODIGO_PRODUTO, PC.CODIGO_PRODUTO) CODIGO_PRODUTO,",
    "       I.DATA_PRODUCAO DATA_PRODUCAO_TRANSFERIDO, I.NUMERO_CAIXA NUMERO_CAIXA_TRANSFERIDO, I.PESO "
    "PESO_TRANSFERIDO,",
    "       C.DATA_PRODUCAO DATA_PRODUCAO_LIDO, C.NUMERO_CAIXA NUMERO_CAIXA_LIDO, C.PESO PESO_LIDO,",
    "       DECODE(H.ID_ITEM_RECEPCAO_PRODUTO, NULL, 'FALTOU', 'SOBROU') SITUACAO,",
    "       (SELECT COUNT(*) FROM VORKA_VEN.HISTORICO_RECEPCAO_PRODUTO X",
    "         WHERE X.ID_RECEPCAO_PRODUTO = H.ID_RECEPCAO_PRODUTO AND X.DATA_JUSTIFICATIVA IS NOT NULL) "
    "QUANTIDADE_JUSTIFICADO",
    "  FROM VORKA_VEN.HISTORICO_RECEPCAO_PRODUTO H",
    "  JOIN VORKA_VEN.RECEPCAO_PRODUTO R ON R.ID_RECEPCAO_PRODUTO = H.ID_RECEPCAO_PRODUTO",
    "  LEFT JOIN VORKA_VEN.ITEM_RECEPCAO_PRODUTO I ON I.ID_ITEM_RECEPCAO_PRODUTO = "
    "H.ID_ITEM_RECEPCAO_PRODUTO",
    "  LEFT JOIN VORKA_VEN.PRODUTO PI ON PI.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO",
    "  LEFT JOIN VORKA_VEN.CONSISTENCIA_ITEM_RECEPCAO C ON C.ID_CONSISTENCIA_ITEM_RECEPCAO = "
    "H.ID_CONSISTENCIA_ITEM_RECEPCAO",
    "  LEFT JOIN VORKA_VEN.PRODUTO PC ON PC.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO",
    " WHERE H.ID_RECEPCAO_PRODUTO = :id_recepcao_produto",
    "   AND R.TIPO_RECEPCAO <> 'N'",
    "UNION ALL",
    "SELECT 0 SELECIONADO, H.ID_HISTORICO_RECEPCAO_PRODUTO, H.JUSTIFICADO, H.JUSTIFICATIVA, "
    "H.DATA_JUSTIFICATIVA,",
    "       NVL(PI.CODIGO_PRODUTO, PL.CODIGO_PRODUTO) || ' - ' || NVL(PI.DESCRICAO, PL.DESCRICAO) "
    "PRODUTO_DESC,",
    "       NVL(PI.CODIGO_PRODUTO, PL.CODIGO_PRODUTO) CODIGO_PRODUTO,",
    "       I.DATA_PRODUCAO, I.NUMERO_CAIXA, I.PESO,",
    "       LE.DATA_PRODUCAO, LE.NUMERO_CAIXA, IPL.PESO,",
    "       CASE WHEN H.ID_ITEM_RECEPCAO_PRODUTO IS NULL THEN 'FALTOU'",
    "            WHEN H.ID_ITEM_PEDIDO_LOTE IS NULL THEN 'SOBROU' ELSE 'DIFERENÇA PESO' END,",
    "       (SELECT COUNT(*) FROM VORKA_VEN.HISTORICO_RECEPCAO_PRODUTO X",
    "         WHERE X.ID_RECEPCAO_PRODUTO = H.ID_RECEPCAO_PRODUTO AND X.DATA_JUSTIFICATIVA IS NOT NULL)",
    "  FROM VORKA_VEN.HISTORICO_RECEPCAO_PRODUTO H",
    "  JOIN VORKA_VEN.RECEPCAO_PRODUTO R ON R.ID_RECEPCAO_PRODUTO = H.ID_RECEPCAO_PRODUTO",
    "  LEFT JOIN VORKA_VEN.ITEM_RECEPCAO_PRODUTO I ON I.ID_ITEM_RECEPCAO_PRODUTO = "
    "H.ID_ITEM_RECEPCAO_PRODUTO",
    "  LEFT JOIN VORKA_VEN.PRODUTO PI ON PI.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO",
    "  LEFT JOIN VORKA_VEN.ITEM_PEDIDO_LOTE IPL ON IPL.ID_ITEM_PEDIDO_LOTE = H.ID_ITEM_PEDIDO_LOTE",
    "  LEFT JOIN VORKA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_ITEM_PEDIDO = IPL.SEQUENCIAL_ITEM_PEDIDO",
    "  LEFT JOIN VORKA_VEN.PRODUTO PL ON PL.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO",
    "  LEFT JOIN VORKA_PCP.LOTE_ENTRADA LE ON LE.ID_ITEM_PEDIDO_LOTE = IPL.ID_ITEM_PEDIDO_LOTE",
    " WHERE H.ID_RECEPCAO_PRODUTO = :id_recepcao_produto",
    "   AND R.TIPO_RECEPCAO = 'N'",
    ")",
    "/* Clausula WHERE */",
    "/* Clausula ORDER BY */",
    "ORDER BY PRODUTO_DESC",
};

// The query's columns the grid and the search know, in the grid's order: field, caption, band
// (0 none, 1 received, 2 expected), shown in the grid, searchable, numeric. The product's
// code is only searched; the description groups the rows; the ids and dates stay hidden.
struct Coluna {
    const char* campo;
    const char* caption;
    // Used less one as an index into the band captions, so 1 takes the first and 2 the second; a
    // column with 0 must be told apart before indexing, as FormShow does.
    int banda;
    bool visivel;
    bool pesquisa;
    bool numerica;
};
// The order serves two counts at once: the shown entries number the grid's columns and the
// searchable ones number the items of cmbCampo. Each campo must also be a column of the query,
// because the AfterOpen handler looks up every entry by name.
constexpr Coluna kColunas[] = {
    {"SELECIONADO", "", 0, true, false, false},
    {"CODIGO_PRODUTO", "Código Produto", 0, false, true, true},
    {"DATA_PRODUCAO_TRANSFERIDO", "Data Produção", 1, true, true, false},
    {"NUMERO_CAIXA_TRANSFERIDO", "Caixa", 1, true, true, false},
    {"PESO_TRANSFERIDO", "Peso", 1, true, true, true},
    {"DATA_PRODUCAO_LIDO", "Data Produção", 2, true, true, false},
    {"NUMERO_CAIXA_LIDO", "Caixa", 2, true, true, false},
    {"PESO_LIDO", "Peso", 2, true, true, true},
    {"SITUACAO", "Situação", 0, true, true, false},
    {"JUSTIFICATIVA", "Justificativa", 0, true, false, false},
};
// Counted among the searchable columns alone: "Código Produto" is 0, the first "Data Produção" 1
// and the first "Caixa" 2, although that entry stands at index 3 of kColunas. Adding a searchable
// column before it shifts this number.
constexpr int kCampoPadrao = 2; // "Caixa" of the first band

// The bands' captions as designed, and by the receiving's type.
constexpr const char* kBandasDesenho[] = {"Caixas Transferidas", "Caixas Lidas"};
constexpr const char* kBandasRetorno[] = {"Caixas Recepcionadas", "Caixas Expedidas"};

// The pieces wrapped around :pParametro when a search condition is built. For "Iniciado" on
// SITUACAO they give NVL(SITUACAO,'') LIKE ( :pParametro ||'%'), so the wildcard is joined on by
// the database and the bound value stays as typed, apart from trimming and upper case.
struct Operador {
    const char* texto;
    const char* antes; // the text put before the bound value in a LIKE, or the operator
    const char* depois;
    bool like;
};
// The position in this table is also the item index in cmbOperador, which is filled from it in the
// same order; B_PesquisaClick goes back from the index to the entry.
constexpr Operador kOperadores[] = {
    {"Contendo", "LIKE ('%'|| ", " ||'%')", true},
    {"Iniciado", "LIKE ( ", " ||'%')", true},
    {"Finalizado", "LIKE ('%'|| ", " )", true},
    {"=", "=", "", false},
    {"<", "<", "", false},
    {"<=", "<=", "", false},
    {">", ">", "", false},
    {">=", ">=", "", false},
    {"<>", "<>", "", false},
};

// Turns an item index of cmbCampo into its column. The counter moves only on searchable entries,
// since the && stops before n++ on the others: for index 2 it passes CODIGO_PRODUTO (0) and
// DATA_PRODUCAO_TRANSFERIDO (1) and returns NUMERO_CAIXA_TRANSFERIDO. With eight searchable
// entries, 0 to 7 are valid and a higher index gives null, which B_PesquisaClick does not test
// for.
const Coluna* colunasPesquisa(int indice) {
    int n = 0;
    for (const Coluna& c : kColunas)
        if (c.pesquisa && n++ == indice)
            return &c;
    return nullptr;
}

// The grid's columns over the query's model: the shown columns of kColunas in their order with
// their captions (whatever fields the query has and shows), the selection as a tick, and the
// cells' colours. Rows are the query's.
class ColunasInconsistencias : public QAbstractTableModel {
public:
    // LinhaFocada: the row of the grid's focused record.
    ColunasInconsistencias(platform::Query& q, std::function<int()> linhaFocada,
                           platform::DataSetModel* modelo, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // A tick is written and posted at once; other edits are the query model's.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    // Finds the query model's column of each grid column by its field name, without regard to case.
    void mapeia();
    // The query model's cell under a grid cell; invalid for a column the query does not have.
    QModelIndex daFonte(const QModelIndex& index) const;
    // Whether the grid cell is the selection tick (SELECIONADO).
    bool eMarca(const QModelIndex& index) const;

    platform::Query& q_;
    // Called while painting, not at construction: the dialog's callback reads Grupos, which is
    // assigned only after this model has been built.
    std::function<int()> linhaFocada_;
    platform::DataSetModel* modelo_;
    // Points into the constant kColunas, so the pointers stay valid for the life of the model.
    // Filled once in the constructor; origem_ runs parallel to it and is what changes when the
    // query's fields change.
    std::vector<const Coluna*> colunas_;
    std::vector<int> origem_; // the query model's column of each grid column, -1 without one
};

// The grid follows the query model: a reset or a change of rows or columns maps the columns
// again, a change of values repaints the row.
ColunasInconsistencias::ColunasInconsistencias(platform::Query& q, std::function<int()> linhaFocada,
                                               platform::DataSetModel* modelo, QObject* parent)
    : QAbstractTableModel(parent), q_(q), linhaFocada_(std::move(linhaFocada)), modelo_(modelo) {
    for (const Coluna& c : kColunas)
        if (c.visivel)
            colunas_.push_back(&c);
    connect(modelo, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
    // The mapping is renewed between the source's reset and the end of this one, so a view that
    // reads cells on modelReset already finds the new column numbers.
    connect(modelo, &QAbstractItemModel::modelReset, this, [this] {
        mapeia();
        endResetModel();
    });
    // Any change of structure becomes a full reset, because inserted or removed columns can move
    // every entry of origem_ and the grouping above has to be worked out again from the rows.
    const auto refaz = [this] {
        beginResetModel();
        mapeia();
        endResetModel();
    };
    connect(modelo, &QAbstractItemModel::layoutChanged, this, refaz);
    connect(modelo, &QAbstractItemModel::rowsInserted, this, refaz);
    connect(modelo, &QAbstractItemModel::rowsRemoved, this, refaz);
    connect(modelo, &QAbstractItemModel::columnsInserted, this, refaz);
    connect(modelo, &QAbstractItemModel::columnsRemoved, this, refaz);
    // The changed range is widened to the whole row: the text colour of all its cells depends on
    // DATA_JUSTIFICATIVA, which is not a grid column, so repainting only the changed cell could
    // leave its neighbours in the old colour.
    connect(modelo, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& de, const QModelIndex& ate) {
                if (!colunas_.empty())
                    emit dataChanged(index(de.row(), 0),
                                     index(ate.row(), static_cast<int>(colunas_.size()) - 1));
            });
    mapeia();
}

int ColunasInconsistencias::rowCount(const QModelIndex& parent) const {
    // A flat table: cells have no children. The rows are not filtered or reordered here, so a row
    // number of this model is also the row number in the query's model.
    return parent.isValid() ? 0 : modelo_->rowCount();
}

int ColunasInconsistencias::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(colunas_.size());
}

// The captions come straight from kColunas, so the header has its titles even while the query has
// no fields and origem_ holds only -1.
QVariant ColunasInconsistencias::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    return QString::fromUtf8(colunas_[static_cast<size_t>(section)]->caption);
}

QVariant ColunasInconsistencias::data(const QModelIndex& index, int role) const {
    const QModelIndex fonte = daFonte(index);
    if (!fonte.isValid())
        return {};
    // The colours are settled before the tick is looked at, so the tick cell is coloured like the
    // rest of its row. DATA_JUSTIFICATIVA is read from the query by row number because no grid
    // column carries it. Where CoresCelula gives no colour, the query model's own answer stands.
    if (role == Qt::ForegroundRole || role == Qt::BackgroundRole) {
        const platform::Field* f = q_.FindField(QStringLiteral("DATA_JUSTIFICATIVA"));
        const auto cores = TF_Recepcao_Produto_Inconsistencias::CoresCelula(
            linhaFocada_() == index.row(), f ? q_.DisplayValue(index.row(), f->Index()) : QVariant());
        const QVariant& cor = role == Qt::ForegroundRole ? cores.first : cores.second;
        return cor.isValid() ? cor : fonte.data(role);
    }
    // The stored 0 or 1 appears only as the box: 1 is checked, and anything else, a null included,
    // is unchecked. The display text is blanked so that the digit does not show beside the box.
    if (eMarca(index)) {
        if (role == Qt::CheckStateRole)
            return fonte.data(Qt::EditRole).toInt() == 1 ? Qt::Checked : Qt::Unchecked;
        if (role == Qt::DisplayRole)
            return {};
    }
    return fonte.data(role);
}

// The query model still decides whether the cell is enabled or editable; only the check box
// ability is added, without which Qt would not let the user toggle the tick.
Qt::ItemFlags ColunasInconsistencias::flags(const QModelIndex& index) const {
    const QModelIndex fonte = daFonte(index);
    if (!fonte.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = modelo_->flags(fonte);
    if (eMarca(index))
        f |= Qt::ItemIsUserCheckable;
    return f;
}

bool ColunasInconsistencias::setData(const QModelIndex& index, const QVariant& value, int role) {
    const QModelIndex fonte = daFonte(index);
    if (!fonte.isValid())
        return false;
    if (role != Qt::CheckStateRole)
        return modelo_->setData(fonte, value, role);
    // Qt sends the check state as a number, with Qt::Checked being 2, so it is translated to the 1
    // or 0 kept in SELECIONADO and written through the edit role. A check state for another column
    // is refused.
    if (!eMarca(index) || !modelo_->setData(fonte, value.toInt() == Qt::Checked ? 1 : 0, Qt::EditRole))
        return false;
    // Without this post the row would stay in edit after a click. The state is tested first
    // because the write may already have left edit mode.
    if (q_.State() == platform::DataSetState::dsEdit)
        q_.Post();
    return true;
}

// Everything starts at -1, so a field that has disappeared does not keep its former column. If two
// model columns bore the same field name the later one would win, as the inner loop does not stop
// at a match.
void ColunasInconsistencias::mapeia() {
    origem_.assign(colunas_.size(), -1);
    for (size_t i = 0; i < colunas_.size(); ++i)
        for (int c = 0; c < modelo_->columnCount(); ++c)
            if (const platform::Field* f = modelo_->FieldOf(c);
                f && f->FieldName().compare(QLatin1String(colunas_[i]->campo), Qt::CaseInsensitive) == 0)
                origem_[i] = c;
}

// Only the column is translated; the row passes through unchanged. A column without a field gives
// an invalid index, on which data returns nothing, flags allows nothing and setData refuses.
QModelIndex ColunasInconsistencias::daFonte(const QModelIndex& index) const {
    if (!index.isValid() || index.column() >= static_cast<int>(origem_.size()))
        return {};
    const int coluna = origem_[static_cast<size_t>(index.column())];
    return coluna < 0 ? QModelIndex() : modelo_->index(index.row(), coluna);
}

// The names are wrapped in QLatin1String to compare their characters; comparing the bare pointers
// would test addresses.
bool ColunasInconsistencias::eMarca(const QModelIndex& index) const {
    return index.column() >= 0 && index.column() < static_cast<int>(colunas_.size()) &&
           QLatin1String(colunas_[static_cast<size_t>(index.column())]->campo) ==
               QLatin1String("SELECIONADO");
}

// The bands' captions over the grid's header: each caption spans its columns exactly, and
// follows them when a column is resized or the grid scrolls sideways.
class FaixasColunas : public QWidget {
public:
    // These signals cover what can move a column on screen: resizing, reordering, a new header
    // geometry, a new column count and sideways scrolling. The header belongs to the grid, so the
    // grid must exist first and outlive these captions.
    FaixasColunas(QTreeView* grade, QWidget* parent) : QWidget(parent), grade_(grade) {
        QHeaderView* titulos = grade->header();
        const auto posiciona = [this] { Posiciona(); };
        connect(titulos, &QHeaderView::sectionResized, this, posiciona);
        connect(titulos, &QHeaderView::sectionMoved, this, posiciona);
        connect(titulos, &QHeaderView::geometriesChanged, this, posiciona);
        connect(titulos, &QHeaderView::sectionCountChanged, this, posiciona);
        connect(grade->horizontalScrollBar(), &QScrollBar::valueChanged, this, posiciona);
    }
    // Caption spans the grid's columns First to Last.
    void Define(QLabel* rotulo, int primeira, int ultima) {
        // The caption becomes a child of this strip, since Posiciona sets its geometry in the
        // strip's own coordinates. The strip takes the height of the tallest caption given so far.
        rotulo->setParent(this);
        faixas_.push_back({rotulo, primeira, ultima});
        // One line of text in the caption's frame, with a little room around it.
        altura_ = std::max(altura_, rotulo->fontMetrics().height() + 2 * rotulo->frameWidth() + 6);
        setFixedHeight(altura_);
        Posiciona();
    }
    void Posiciona() {
        QHeaderView* titulos = grade_->header();
        for (const Faixa& f : faixas_) {
            // The header may have fewer columns than the band needs, for instance with no model
            // set; the caption is hidden until a later call finds its last column again.
            if (f.ultima >= titulos->count()) {
                f.rotulo->hide();
                continue;
            }
            // Section positions already allow for the scroll offset, so a band scrolled partly out
            // starts at a negative x. With a first column at 120 and a last one at 260 that is 80
            // wide, the band runs from 120 to 340 and is 220 wide. Going through global
            // coordinates accounts for the grid's frame, which shifts the header against this
            // strip.
            const int inicio = titulos->sectionViewportPosition(f.primeira);
            const int fim = titulos->sectionViewportPosition(f.ultima) + titulos->sectionSize(f.ultima);
            const QPoint onde = mapFromGlobal(titulos->viewport()->mapToGlobal(QPoint(inicio, 0)));
            f.rotulo->setGeometry(onde.x(), 0, fim - inicio, height());
            f.rotulo->show();
        }
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        Posiciona();
    }
    // Positions taken before the window is laid out may be out of date, so they are taken again
    // once the strip becomes visible.
    void showEvent(QShowEvent* event) override {
        QWidget::showEvent(event);
        Posiciona();
    }

private:
    struct Faixa {
        QLabel* rotulo;
        int primeira;
        int ultima;
    };
    QTreeView* grade_;
    std::vector<Faixa> faixas_;
    int altura_ = 0;
};

// The grid column of a field among the shown columns; -1 when it is not shown.
int colunaDaGrade(const char* campo) {
    // Counts the shown columns only: SELECIONADO is 0, the hidden CODIGO_PRODUTO is passed over,
    // and DATA_PRODUCAO_TRANSFERIDO is therefore 1. The two bands come out as columns 1 to 3 and 4
    // to 6.
    int n = 0;
    for (const Coluna& c : kColunas) {
        if (!c.visivel)
            continue;
        if (QLatin1String(c.campo) == QLatin1String(campo))
            return n;
        ++n;
    }
    return -1;
}

} // namespace

// Gives the text colour and the background, in that order. Focus wins over justification, so a
// justified row under the cursor is white on blue and not grey. An invalid colour means that the
// caller keeps the one it has: a justified row changes only its text, an open one nothing.
std::pair<QVariant, QVariant>
TF_Recepcao_Produto_Inconsistencias::CoresCelula(bool linhaFocada, const QVariant& dataJustificativa) {
    if (linhaFocada)
        return {QColor(Qt::white), QColor(10, 36, 106)};
    if (dataJustificativa.isValid() && !dataJustificativa.isNull())
        return {QColor(Qt::gray), QVariant()};
    return {};
}

// The order of the steps counts: the search panel goes into the layout before the grid and so sits
// above it, and the grid is bound to the query created in the initialiser list. The query only
// gets its text here and is first opened in FormShow. The justification form is handed over to its
// global pointer, through which the destructor deletes it.
TF_Recepcao_Produto_Inconsistencias::TF_Recepcao_Produto_Inconsistencias(QWidget* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_Recepcao_Produto_Inconsistencias")),
      Q_HistoricoRecepcaoProduto(std::make_unique<platform::Query>(kDataBase)) {
    SetCaption(QStringLiteral("Inconsistências Recepção Produto"));
    resize(960, 560);
    criaBotoes();
    criaPesquisa();
    criaGrade();
    montaConsulta();
    auto justificar = std::make_unique<TF_Recepcao_Produto_Justificar>(this);
    F_Recepcao_Produto_Justificar = justificar.release();
}

void TF_Recepcao_Produto_Inconsistencias::criaBotoes() {
    SpeedButton4 = AddButton(QStringLiteral("SpeedButton4"), QStringLiteral("&Justificar"),
                             QStringLiteral("Justifica as caixas selecionadas"));
    B_Desfazer = AddButton(QStringLiteral("B_Desfazer"), QStringLiteral("&Desfazer"),
                           QStringLiteral("Desfaz as justificativas"));
    b_SelecionarTodos = AddButton(QStringLiteral("b_SelecionarTodos"), QStringLiteral("Todos"),
                                  QStringLiteral("Selecionar Todos"));
    b_DesmarcarTodos = AddButton(QStringLiteral("b_DesmarcarTodos"), QStringLiteral("Nenhum"),
                                 QStringLiteral("Desmarcar Todos"));
    b_InverterSelecao = AddButton(QStringLiteral("b_InverterSelecao"), QStringLiteral("Inverter"),
                                  QStringLiteral("Inverter Seleção"));
    KeepLast(B_Sair);
    Click(SpeedButton4, [this] { SpeedButton4Click(); });
    Click(B_Desfazer, [this] { B_DesfazerClick(); });
    Click(b_SelecionarTodos, [this] { b_SelecionarTodosClick(); });
    Click(b_DesmarcarTodos, [this] { b_DesmarcarTodosClick(); });
    Click(b_InverterSelecao, [this] { b_InverterSelecaoClick(); });
}

void TF_Recepcao_Produto_Inconsistencias::criaPesquisa() {
    auto* pesquisa = new QWidget(ClientArea());
    auto* grade = new QGridLayout(pesquisa);
    // Left empty here; FormShow fills it again at each show.
    cmbCampo = new QComboBox(pesquisa);
    cmbCampo->setObjectName(QStringLiteral("cmbCampo"));
    cmbCampo->setMinimumWidth(240);
    cmbOperador = new QComboBox(pesquisa);
    cmbOperador->setObjectName(QStringLiteral("cmbOperador"));
    for (const Operador& o : kOperadores)
        cmbOperador->addItem(QString::fromUtf8(o.texto));
    edtPesquisa = new QLineEdit(pesquisa);
    edtPesquisa->setObjectName(QStringLiteral("edtPesquisa"));
    edtPesquisa->setMinimumWidth(200);
    B_Pesquisa = new QToolButton(pesquisa);
    B_Pesquisa->setObjectName(QStringLiteral("B_Pesquisa"));
    B_Pesquisa->setText(QStringLiteral("&Pesquisar"));
    // Each caption's underlined letter takes the focus to its control.
    const std::pair<const char*, QWidget*> rotulos[] = {
        {"&Campo", cmbCampo}, {"&Operador", cmbOperador}, {"Co&nteúdo", edtPesquisa}};
    for (int i = 0; i < 3; ++i) {
        auto* rotulo = new QLabel(QString::fromUtf8(rotulos[i].first), pesquisa);
        rotulo->setBuddy(rotulos[i].second);
        grade->addWidget(rotulo, 0, i);
    }
    grade->addWidget(cmbCampo, 1, 0);
    grade->addWidget(cmbOperador, 1, 1);
    grade->addWidget(edtPesquisa, 1, 2);
    grade->addWidget(B_Pesquisa, 1, 3);
    grade->setColumnStretch(4, 1);
    Click(B_Pesquisa, [this] { B_PesquisaClick(); });
    // Signalled on Enter and when the field loses the focus, so a search can run without the
    // button. Finishing with an empty field brings all the rows of the receiving back.
    platform::OnSignal(edtPesquisa, &QLineEdit::editingFinished, this, [this] { B_PesquisaClick(); });
    ClientLayout()->addWidget(pesquisa);
}

void TF_Recepcao_Produto_Inconsistencias::criaGrade() {
    // The rows grouped by product description, in the query's (ascending) order, every group open.
    cxGrid1 = new QTreeView(ClientArea());
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setUniformRowHeights(true);
    DS_HistoricoRecepcaoProduto = new platform::DataSource(this);
    DS_HistoricoRecepcaoProduto->SetDataSet(Q_HistoricoRecepcaoProduto.get());
    auto* modelo = new platform::DataSetModel(*DS_HistoricoRecepcaoProduto, cxGrid1);
    // The focused row is asked of the tree at each paint. The current index belongs to the
    // grouping model, so SourceRow turns it back into a row of the query before it is compared.
    auto* colunas = new ColunasInconsistencias(
        *Q_HistoricoRecepcaoProduto, [this] { return Grupos->SourceRow(cxGrid1->currentIndex()); }, modelo,
        cxGrid1);
    platform::Query& historico = *Q_HistoricoRecepcaoProduto;
    // Rows are grouped by the displayed PRODUTO_DESC. While the query has no such field the key is
    // empty, so the function can also be called before the first opening.
    Grupos = new platform::GroupedRowsModel(
        colunas,
        [&historico](int linha) {
            const platform::Field* f = historico.FindField(QStringLiteral("PRODUTO_DESC"));
            return f ? historico.DisplayValue(linha, f->Index()).toString() : QString();
        },
        cxGrid1);
    cxGrid1->setModel(Grupos);
    // Spanned rows and open groups are kept by the view for each index and are lost when the model
    // resets, so they are set again after every regrouping. The group rows are the top level, and
    // spanning lets a description run across all the columns.
    platform::OnSignal(Grupos, &platform::GroupedRowsModel::regrouped, this, [this] {
        for (int grupo = 0; grupo < Grupos->GroupCount(); ++grupo)
            cxGrid1->setFirstColumnSpanned(grupo, QModelIndex(), true);
        cxGrid1->expandAll();
        cxGrid1->header()->resizeSections(QHeaderView::ResizeToContents);
    });
    // The focus colour fills the whole row and comes from the model, so the row left and the row
    // entered must both be repainted. The connection has to follow setModel, which gives the view
    // a new selection model.
    platform::OnSignal(cxGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this,
                       [this] { cxGrid1->viewport()->update(); });
    // The band captions sit right on the grid's header, over their columns.
    auto* faixas = new FaixasColunas(cxGrid1, ClientArea());
    lblBanda1 = new QLabel(faixas);
    lblBanda1->setObjectName(QStringLiteral("lblBanda1"));
    lblBanda2 = new QLabel(faixas);
    lblBanda2->setObjectName(QStringLiteral("lblBanda2"));
    for (QLabel* l : {lblBanda1, lblBanda2}) {
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::StyledPanel);
    }
    // A band is given by its first and last field, so the fields of one band must stay next to
    // each other in kColunas for the caption to cover just them.
    faixas->Define(lblBanda1, colunaDaGrade("DATA_PRODUCAO_TRANSFERIDO"), colunaDaGrade("PESO_TRANSFERIDO"));
    faixas->Define(lblBanda2, colunaDaGrade("DATA_PRODUCAO_LIDO"), colunaDaGrade("PESO_LIDO"));
    auto* comFaixas = new QVBoxLayout;
    // Any spacing here would part the captions from the header they belong to.
    comFaixas->setSpacing(0);
    comFaixas->addWidget(faixas);
    comFaixas->addWidget(cxGrid1, 1);
    ClientLayout()->addLayout(comFaixas, 1);
}

void TF_Recepcao_Produto_Inconsistencias::montaConsulta() {
    Q_HistoricoRecepcaoProduto->SetName(QStringLiteral("Q_HistoricoRecepcaoProduto"));
    // Ticking edits and posts rows, while SELECIONADO is a constant 0 in the SELECT and no column
    // of a table. Cached updates keep these posts in memory.
    Q_HistoricoRecepcaoProduto->SetCachedUpdates(true);
    for (const char* linha : kSql)
        Q_HistoricoRecepcaoProduto->SQL().Add(QString::fromUtf8(linha));
    // The untouched text with its WHERE marker is the template from which each search starts.
    sqlInconsistencias = Q_HistoricoRecepcaoProduto->Text();
    // Runs at each opening, also after a search or reabre, so new fields get their visibility and
    // captions again. All are hidden first and the entries of kColunas then decide, which leaves
    // ID_HISTORICO_RECEPCAO_PRODUTO and the justification date readable by code but out of the
    // grid.
    Q_HistoricoRecepcaoProduto->AfterOpen = [](platform::Query& q) {
        // The grid's columns: the ones above, the others hidden.
        for (int i = 0; i < q.FieldCount(); ++i)
            q.Fields(i).SetVisible(false);
        for (const Coluna& c : kColunas) {
            platform::Field& f = q.FieldByName(QString::fromLatin1(c.campo));
            f.SetVisible(c.visivel);
            f.SetDisplayLabel(QString::fromUtf8(c.caption));
        }
    };
}

TF_Recepcao_Produto_Inconsistencias::~TF_Recepcao_Produto_Inconsistencias() {
    // The grid lets go of the query before the query goes.
    cxGrid1->setModel(nullptr);
    // The query is a member and is destroyed before Qt deletes the dialog's children, among them
    // this data source and the models above it. Cutting the link here keeps them from reaching a
    // query that is gone.
    DS_HistoricoRecepcaoProduto->SetDataSet(nullptr);
    delete std::exchange(F_Recepcao_Produto_Justificar, nullptr);
    // A newer dialog may have taken the global pointer over; it is cleared only while it still
    // names this one.
    if (F_Recepcao_Produto_Inconsistencias == this)
        F_Recepcao_Produto_Inconsistencias = nullptr;
}

void TF_Recepcao_Produto_Inconsistencias::FormShow() {
    TF_Single_Form5::FormShow();
    cmbCampo->clear();
    for (const Coluna& c : kColunas) {
        if (!c.pesquisa)
            continue;
        // The band's caption tells equal names apart: the two "Caixa" columns become "Caixa -
        // Caixas Transferidas" and "Caixa - Caixas Lidas".
        cmbCampo->addItem(c.banda == 0 ? QString::fromUtf8(c.caption)
                                       : QString::fromUtf8(c.caption) + QStringLiteral(" - ") +
                                             QString::fromUtf8(kBandasDesenho[c.banda - 1]));
    }
    const ReceivingList* lista = ListaDe(*this);
    // The tests run from left to right, so the type is read only when there is a list and its
    // header rows are open. In any other case the dialog keeps the captions as designed.
    const bool retorno =
        lista && lista->HeaderRows()->Active() &&
        lista->HeaderRows()->FieldByName(QStringLiteral("Tipo Recepção")).AsString() == QLatin1String("N");
    const auto& bandas = retorno ? kBandasRetorno : kBandasDesenho;
    lblBanda1->setText(QString::fromUtf8(bandas[0]));
    lblBanda2->setText(QString::fromUtf8(bandas[1]));
    Q_HistoricoRecepcaoProduto->SQL().SetText(sqlInconsistencias);
    B_PesquisaClick();
    // QUANTIDADE_JUSTIFICADO counts over the whole receiving and is the same in each row, so the
    // current row is enough to decide. The test for an empty result comes first, as there would be
    // no row to read.
    B_Desfazer->setEnabled(
        !Q_HistoricoRecepcaoProduto->IsEmpty() &&
        Q_HistoricoRecepcaoProduto->FieldByName(QStringLiteral("QUANTIDADE_JUSTIFICADO")).AsInteger() > 0);
    // Filling the box again lost its former choice, so the default is set after the items are in.
    cmbCampo->setCurrentIndex(kCampoPadrao);
    cmbOperador->setCurrentIndex(0);
}

void TF_Recepcao_Produto_Inconsistencias::B_PesquisaClick() {
    platform::Query& q = *Q_HistoricoRecepcaoProduto;
    q.Close();
    // Starting again from the template drops the condition of the previous search, which would
    // otherwise still stand in the text.
    q.SQL().SetText(sqlInconsistencias);
    const QString valor = edtPesquisa->text().trimmed();
    if (!valor.isEmpty()) {
        // An empty box reports -1, which is raised to 0, and the operator is likewise held within
        // its table. The box has one item for each searchable column, so the lookup finds an
        // entry.
        const Coluna* coluna = colunasPesquisa(std::max(0, cmbCampo->currentIndex()));
        const Operador& op =
            kOperadores[std::clamp(cmbOperador->currentIndex(), 0, int(std::size(kOperadores)) - 1)];
        const QString campo = QString::fromLatin1(coluna->campo);
        QString condicao;
        // A number is compared as a number only with the plain operators: "Peso" with ">=" and 10
        // gives PESO_TRANSFERIDO >= :pParametro, bound as a float. With "Contendo" the same column
        // is matched as text and the value is bound as a string.
        const bool numerico = coluna->numerica && !op.like;
        if (numerico)
            condicao = campo + u' ' + QString::fromLatin1(op.antes) + QStringLiteral(" :pParametro");
        else
            condicao = QStringLiteral("NVL(") + campo + QStringLiteral(",'') ") +
                       QString::fromLatin1(op.antes) + (op.like ? QString() : QStringLiteral(" ")) +
                       QStringLiteral(":pParametro") + QString::fromLatin1(op.depois);
        // The marker stands after the bracket that closes the UNION, so one condition filters both
        // halves and can use the column names of the first SELECT. Field and operator come from
        // the tables above; what the user typed goes in only as the parameter.
        SubstituiTextoSQL(q, QStringLiteral("/* Clausula WHERE */"),
                          QStringLiteral("/* Clausula WHERE */\nWHERE ") + condicao);
        platform::Param& p = q.ParamByName(QStringLiteral("pParametro"));
        if (numerico)
            p.SetAsFloat(platform::StrToFloat(valor.toUpper()));
        else
            p.SetAsString(valor.toUpper());
    }
    q.ParamByName(QStringLiteral("id_recepcao_produto")).SetValue(IdRecepcaoLista(ListaDe(*this)));
    q.Open();
}

// Rewrites the tick of each row the current search loaded; rows it filtered out are not in the
// query and are not touched. The function receives the old value and returns the new one.
void TF_Recepcao_Produto_Inconsistencias::marca(int (*novo)(int atual)) {
    platform::Query& q = *Q_HistoricoRecepcaoProduto;
    q.DisableControls();
    // The destructor turns the controls on again even if an edit or post raises, which would
    // otherwise leave the grid frozen.
    struct Reativa {
        platform::Query& q;
        ~Reativa() { q.EnableControls(); }
    } reativa{q};
    for (q.First(); !q.Eof(); q.Next()) {
        q.Edit();
        platform::Field& f = q.FieldByName(QStringLiteral("SELECIONADO"));
        f.SetAsInteger(novo(static_cast<int>(f.AsInteger())));
        q.Post();
    }
}

void TF_Recepcao_Produto_Inconsistencias::b_SelecionarTodosClick() {
    marca([](int) { return 1; });
}

void TF_Recepcao_Produto_Inconsistencias::b_DesmarcarTodosClick() {
    marca([](int) { return 0; });
}

void TF_Recepcao_Produto_Inconsistencias::b_InverterSelecaoClick() {
    // Anything but 1 counts as unticked, so it becomes 1.
    marca([](int atual) { return atual == 1 ? 0 : 1; });
}

// Reopens with the SQL text and parameters of the last search, so the filter stays while the ticks
// return to 0. The owner's inconsistency count is then run again for the same receiving, so that
// the list sees the new state too.
void TF_Recepcao_Produto_Inconsistencias::reabre() {
    Q_HistoricoRecepcaoProduto->Close();
    Q_HistoricoRecepcaoProduto->Open();
    if (const ReceivingList* lista = ListaDe(*this)) {
        platform::Query& contagem = *lista->InconsistencyCount();
        contagem.ParamByName(QStringLiteral("ID_RECEPCAO_PRODUTO")).SetValue(IdRecepcaoLista(lista));
        contagem.Close();
        contagem.Open();
    }
    B_Desfazer->setEnabled(
        !Q_HistoricoRecepcaoProduto->IsEmpty() &&
        Q_HistoricoRecepcaoProduto->FieldByName(QStringLiteral("QUANTIDADE_JUSTIFICADO")).AsInteger() > 0);
}

void TF_Recepcao_Produto_Inconsistencias::SpeedButton4Click() {
    // Taking the focus away lets an editor that is still open finish before the rows are read.
    if (QWidget* ativo = focusWidget())
        ativo->clearFocus();
    if (F_Recepcao_Produto_Justificar->ShowModal() != platform::mrOk)
        return;
    // The block below receives only the justification text; the ids of the ticked rows go through
    // InsereClausulaIn. The list is emptied first, under the same number 1 that the inserts use,
    // so that ids from an earlier run do not mix with these.
    LimpaClausulaIn(1);
    platform::Query& q = *Q_HistoricoRecepcaoProduto;
    int marcados = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        if (q.FieldByName(QStringLiteral("SELECIONADO")).AsInteger() != 1)
            continue;
        InsereClausulaIn(1, q.FieldByName(QStringLiteral("ID_HISTORICO_RECEPCAO_PRODUTO")).AsFloat());
        ++marcados;
    }
    // The ticks are checked only after the justification form was confirmed. With none found, the
    // focus goes to the grid and the click ends here, before the block is run.
    if (marcados == 0) {
        platform::MessageDlg(
            QStringLiteral("ATENÇÃO: É necessário selecionar a(s) caixa(s) que deseja justificar."),
            platform::MsgDlgType::Error, platform::mbOK);
        cxGrid1->setFocus(Qt::OtherFocusReason);
        platform::Abort();
    }
    platform::Query bloco(kDataBase);
    bloco.SQL().Add(QStringLiteral(" BEGIN   "));
    bloco.SQL().Add(
        QStringLiteral("   vorka_ven.pkg_historico_recepcao_produto.justificar(:p_justificativa); "));
    // The commit is part of the block, so the justification is permanent once ExecSQL returns and
    // cannot be rolled back from here; the reopened query then reads the stored result.
    bloco.SQL().Add(QStringLiteral("   COMMIT; "));
    bloco.SQL().Add(QStringLiteral(" END; "));
    bloco.ParamByName(QStringLiteral("p_justificativa"))
        .SetAsString(F_Recepcao_Produto_Justificar->Justificativa());
    bloco.ExecSQL();
    reabre();
    platform::MessageDlg(QStringLiteral("Processamento concluído !"), platform::MsgDlgType::Information,
                         platform::mbOK);
}

// Works on the receiving as a whole: only its id is passed, and neither the ticks nor the current
// search limit what is undone. It commits inside the block, as justifying does, and reabre then
// decides anew whether the undo button stays enabled.
void TF_Recepcao_Produto_Inconsistencias::B_DesfazerClick() {
    platform::Query bloco(kDataBase);
    bloco.SQL().Add(QStringLiteral("BEGIN "));
    bloco.SQL().Add(QStringLiteral(
        "  vorka_ven.pkg_historico_recepcao_produto.desfazer_justificar(:p_id_recepcao_produto); "));
    bloco.SQL().Add(QStringLiteral("  COMMIT; "));
    bloco.SQL().Add(QStringLiteral("END; "));
    bloco.ParamByName(QStringLiteral("p_id_recepcao_produto")).SetValue(IdRecepcaoLista(ListaDe(*this)));
    bloco.ExecSQL();
    reabre();
}

} // namespace plant
