/*
 * Lists the boxes received for one product and lets the operator delete boxes or change a box's
 * destination. MostraProdutosRecepcionados creates the dialog, opens the query through AbreItens,
 * sets the buttons and then runs it modally; opening the query dresses the columns, and scrolling
 * it refreshes the footer. The grid's current row drives the query's current record, because the
 * delete and the alteration both read their data from that record. A delete first collects the ids
 * and then runs one transaction per box, after which the list is reopened. An alteration edits the
 * same query, and the destination code becomes an id just before the record is posted.
 */
#include "receiving/detail/U_Recepcao_Produto_Detalhe_Item.h"

#include "core/DataBaseAlias.h"
#include "devices/U_Mensagem_Expedicao.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/DataSource.h"
#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/data/TransactionScope.h"
#include "platform/data/UpdateSQL.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "receiving/box/EstornoCaixaRecebida.h"
#include "receiving/detail/ReceivingList.h"
#include "receiving/detail/U_Recepcao_Produto_Detalhe_Item_Altera.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QTableView>
#include <QToolButton>
#include <algorithm>

namespace plant {

namespace {

// One row per box of the product in the receiving, with the totals over all of them.
const char* const kSql[] = {
    "SELECT /*PRG #316*/ Y.SEQUENCIA, Y.NUMERO_CAIXA, Y.PESO, Y.QUANTIDADE_CAIXA, Y.QUANTIDADE_PC,",
    "       Y.CODIGO_ALMOXARIFADO, Y.DATA_PRODUCAO, Y.DATA_VALIDADE, Y.NUMERO_LOTE, Y.DESCRICAO_DESTINO,",
    "       Y.SIF, Y.ETIQUETA_FORNECEDOR, Y.ID_PALLET, Y.ID, Y.SEQUENCIAL_PRODUTO, Y.ID_RECEPCAO_PRODUTO,",
    "       Y.ID_ITEM_RECEPCAO_PRODUTO, Y.SEQUENCIAL_PEDIDO_EXPORTACAO, Y.ID_DESTINO_RECEPCAO_PRODUTO,",
    "       Y.CODIGO_DESTINO, Y.ID_GANCHEIRA, Y.ORDEM, Y.PESO_TOTAL, Y.QUANTIDADE_PC_TOTAL,",
    "       Y.QUANTIDADE_CAIXA_TOTAL,",
    "       DECODE(Y.QUANTIDADE_PC_TOTAL, 0, 0, Y.PESO_TOTAL / Y.QUANTIDADE_PC_TOTAL) PESO_MEDIO_PECA,",
    ("       DECODE(Y.QUANTIDADE_CAIXA_TOTAL, 0, 0, Y.PESO_TOTAL / Y.QUANTIDADE_CAIXA_TOTAL) "
     "PESO_MEDIO_CAIXA"),
    "  FROM (SELECT ROW_NUMBER() OVER (ORDER BY X.ORDEM, X.ID_ITEM_RECEPCAO_PRODUTO DESC) SEQUENCIA, X.*,",
    "               NVL(SUM(X.PESO) OVER (), 0) PESO_TOTAL,",
    "               NVL(SUM(X.QUANTIDADE_PC) OVER (), 0) QUANTIDADE_PC_TOTAL,",
    "               COUNT(*) OVER () QUANTIDADE_CAIXA_TOTAL",
    "          FROM (SELECT I.ID_ITEM_RECEPCAO_PRODUTO ID, I.PESO, I.QUANTIDADE QUANTIDADE_PC,",
    "                       1 QUANTIDADE_CAIXA, I.NUMERO_CAIXA, I.SEQUENCIAL_PRODUTO, I.ID_RECEPCAO_PRODUTO,",
    "                       I.ID_ITEM_RECEPCAO_PRODUTO, I.CODIGO_ALMOXARIFADO,",
    "                       R.SEQUENCIAL_PEDIDO_EXPORTACAO, I.DATA_VALIDADE, I.NUMERO_LOTE, I.DATA_PRODUCAO,",
    "                       I.ID_DESTINO_RECEPCAO_PRODUTO, D.CODIGO_DESTINO, D.DESCRICAO DESCRICAO_DESTINO,",
    "                       NVL(I.ID_GANCHEIRA, 0) ID_GANCHEIRA, I.SIF, I.ETIQUETA_FORNECEDOR, I.ID_PALLET,",
    "                       DECODE(P.SITUACAO, 'I', 0, 1) ORDEM",
    "                  FROM VORKA_VEN.ITEM_RECEPCAO_PRODUTO I, VORKA_VEN.DESTINO_RECEPCAO_PRODUTO D,",
    "                       VORKA_VEN.RECEPCAO_PRODUTO R, VORKA_PCP.PALLET P",
    "                 WHERE D.ID_DESTINO_RECEPCAO_PRODUTO = I.ID_DESTINO_RECEPCAO_PRODUTO",
    "                   AND R.ID_RECEPCAO_PRODUTO = I.ID_RECEPCAO_PRODUTO",
    "                   AND P.ID_PALLET (+) = I.ID_PALLET",
    "                   AND I.ID_RECEPCAO_PRODUTO = :ID_RECEPCAO_PRODUTO",
    "                   AND I.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO) X) Y",
    " ORDER BY Y.ORDEM, Y.ID_ITEM_RECEPCAO_PRODUTO DESC",
};

// When a column of the grid shows.
enum class Mostra { Sempre, DataValidade, NumeroLote, Sif, EtiquetaFornecedor };

// The grid's columns in order: field, caption, display format, when shown.
struct Coluna {
    // Must be a column of kSql, since it is looked up by name after each open.
    const char* campo;
    const char* caption;
    const char* formato;
    // Decided again at each open from the company's parameters and the receiving's type.
    Mostra mostra;
};
// AfterOpen sets captions, formats and visibility but no positions, so this order has to follow
// the order of the columns in kSql for the two to agree.
constexpr Coluna kColunas[] = {
    {"SEQUENCIA", "Seq.", "0", Mostra::Sempre},
    {"NUMERO_CAIXA", "Número Caixa", "", Mostra::Sempre},
    {"PESO", "Peso", "0.000", Mostra::Sempre},
    {"QUANTIDADE_CAIXA", "Qtd Cx", "0", Mostra::Sempre},
    {"QUANTIDADE_PC", "Qtd Pcs", "0", Mostra::Sempre},
    {"CODIGO_ALMOXARIFADO", "Almoxarifado", "", Mostra::Sempre},
    {"DATA_PRODUCAO", "Data Produção", "dd/mm/yyyy", Mostra::Sempre},
    {"DATA_VALIDADE", "Data Validade", "dd/mm/yyyy", Mostra::DataValidade},
    {"NUMERO_LOTE", "Número Lote", "", Mostra::NumeroLote},
    {"DESCRICAO_DESTINO", "Destino", "", Mostra::Sempre},
    {"SIF", "S.I.F", "", Mostra::Sif},
    {"ETIQUETA_FORNECEDOR", "Etiqueta Fornecedor", "", Mostra::EtiquetaFornecedor},
    {"ID_PALLET", "Pallet", "", Mostra::Sempre},
};

// The footer: caption, field, display format.
struct Total {
    const char* caption;
    const char* campo;
    const char* formato;
};
// The index of an entry is also the index of its label in lblTotais, which holds five. A further
// total needs a larger array in the header as well as a column in kSql.
constexpr Total kTotais[] = {
    {"Quantidade Pc Total :", "QUANTIDADE_PC_TOTAL", "0"},
    {"Peso Total :", "PESO_TOTAL", "0.000"},
    {"Peso Médio Pc :", "PESO_MEDIO_PECA", "0.000"},
    {"Quantidade Caixa Total :", "QUANTIDADE_CAIXA_TOTAL", "0"},
    {"Peso Médio Caixa :", "PESO_MEDIO_CAIXA", "0.000"},
};

// A value of the receiving list: its header row's column, or the company's parameter.
QVariant campoLista(const ReceivingList* lista, const char* campo) {
    // The list may be null and may have no header query yet; both cases give an invalid QVariant,
    // which callers see as null or as an empty string.
    const platform::Query* cabecalho = lista ? lista->HeaderRows() : nullptr;
    if (!cabecalho || !cabecalho->Active())
        return {};
    // The header's columns have accented names such as "Tipo Recepção", so the name is decoded as
    // UTF-8; decoded as Latin-1 it would not match.
    const platform::Field* f = cabecalho->FindField(QString::fromUtf8(campo));
    return f ? f->Value() : QVariant();
}

// Reads a numeric company parameter. A missing list, closed query, empty result or unknown column
// gives 0, so a flag that is tested against 1 counts as switched off.
int parametroLista(const ReceivingList* lista, const char* campo) {
    const platform::Query* parametros = lista ? lista->ReceivingParameters() : nullptr;
    if (!parametros || !parametros->Active() || parametros->IsEmpty())
        return 0;
    const platform::Field* f = parametros->FindField(QString::fromLatin1(campo));
    return f ? static_cast<int>(f->AsInteger()) : 0;
}

// Without a list each parameter reads as 0, so just the columns marked Sempre remain visible.
bool colunaVisivel(const ReceivingList* lista, Mostra mostra) {
    switch (mostra) {
    case Mostra::Sempre:
        return true;
    case Mostra::DataValidade:
        return parametroLista(lista, "UTILIZA_DATA_VALIDADE_RECEPCAO") == 1;
    case Mostra::NumeroLote:
        return parametroLista(lista, "UTILIZA_NUMERO_LOTE_RECEPCAO") == 1;
    case Mostra::Sif:
        // Needs two conditions: the parameter switched on and a receiving of type "C". With no
        // header row the type is an empty string and the column stays hidden.
        return parametroLista(lista, "SOLICITA_SIF_COMPRA_PRODUTOS") == 1 &&
               campoLista(lista, "Tipo Recepção").toString() == QLatin1String("C");
    case Mostra::EtiquetaFornecedor:
        return parametroLista(lista, "UTILIZA_LEITURA_ETQ_FORNECEDOR") == 1;
    }
    // Reached only by a value outside the enumeration; each listed case returns by itself.
    return false;
}

} // namespace

// The receiving list is borrowed, so it has to outlive the dialog. The query exists before the
// body runs because the data source and the handlers below refer to it.
TF_Recepcao_Produto_Detalhe_Item::TF_Recepcao_Produto_Detalhe_Item(QWidget* owner, const ReceivingList* lista)
    : TF_Single_Form5(owner, QStringLiteral("F_Recepcao_Produto_Detalhe_Item")),
      Q_Item_Recepcao(std::make_unique<platform::Query>(kDataBase)),
      UpdateSQL1(std::make_unique<platform::UpdateSQL>()), lista_(lista) {
    SetCaption(QStringLiteral("Produtos Recepcionados"));
    resize(1000, 520);
    B_Exclui = AddButton(QStringLiteral("B_Exclui"), QStringLiteral("&Exclui"),
                         QStringLiteral("Exclui os registros selecionados"));
    B_Altera = AddButton(QStringLiteral("B_Altera"), QStringLiteral("&Altera"),
                         QStringLiteral("Altera o registro corrente"));
    b_seleciona = AddButton(QStringLiteral("b_seleciona"), QStringLiteral("Seleciona &Todos "),
                            QStringLiteral("Seleciona todos os registros do grid"));
    b_seleciona->setMinimumWidth(110);
    Click(B_Exclui, [this] { B_ExcluiClick(); });
    Click(B_Altera, [this] { B_AlteraClick(); });
    Click(b_seleciona, [this] { b_selecionaClick(); });
    PopupMenu1 = AddPopupMenu(QStringLiteral("PopupMenu1"));
    // Menu items click the buttons instead of calling the handlers, so a disabled button also
    // blocks its menu item and shortcut.
    Excluir1 = AddMenuItem(PopupMenu1, QStringLiteral("Excluir1"), QStringLiteral("&Excluir"),
                           QKeySequence(Qt::CTRL | Qt::Key_Delete), [this] { B_Exclui->click(); });
    Alterar1 = AddMenuItem(PopupMenu1, QStringLiteral("Alterar1"), QStringLiteral("&Alterar"),
                           QKeySequence(Qt::CTRL | Qt::Key_A), [this] { B_Altera->click(); });

    DBGrid1 = new QTableView(ClientArea());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    // B_ExcluiClick relies on whole-row selection: selectedRows returns just the rows in which all
    // columns are selected.
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    DBGrid1->verticalHeader()->setDefaultSectionSize(20);
    DBGrid1->verticalHeader()->setVisible(false);
    DS_Item_Recepcao = new platform::DataSource(this);
    DS_Item_Recepcao->SetDataSet(Q_Item_Recepcao.get());
    DBGrid1->setModel(new platform::DataSetModel(*DS_Item_Recepcao, DBGrid1));
    ClientLayout()->addWidget(DBGrid1, 1);
    platform::OnSignal(DBGrid1, &QTableView::doubleClicked, this, [this] { DBGrid1DblClick(); });
    // The selection model is created by setModel, so this connection has to come after it. It
    // carries each move in the grid over to the query.
    platform::OnSignal(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                       [this](const QModelIndex& atual) {
                           // The index is invalid when the grid loses its current row, and the
                           // query is closed for a moment while the list is reopened; neither case
                           // has a record to go to.
                           if (atual.isValid() && Q_Item_Recepcao->Active())
                               Q_Item_Recepcao->GotoDisplayRow(atual.row());
                       });

    auto* rodape = new QWidget(ClientArea());
    rodape->setObjectName(QStringLiteral("pnlRodape"));
    auto* grade = new QGridLayout(rodape);
    grade->setContentsMargins(4, 2, 4, 2);
    for (size_t i = 0; i < std::size(kTotais); ++i) {
        // Each total takes two grid columns, caption then value: entry 3 puts its caption in
        // column 6 and its value in column 7.
        const int coluna = static_cast<int>(i) * 2;
        grade->addWidget(new QLabel(QString::fromUtf8(kTotais[i].caption), rodape), 0, coluna);
        lblTotais[i] = new QLabel(rodape);
        lblTotais[i]->setObjectName(QStringLiteral("lbl") + QString::fromLatin1(kTotais[i].campo));
        lblTotais[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblTotais[i]->setMinimumWidth(70);
        lblTotais[i]->setFrameShape(QFrame::StyledPanel);
        grade->addWidget(lblTotais[i], 0, coluna + 1);
    }
    // Column 10, after the five pairs, is empty and takes the spare width, which keeps the totals
    // together on the left.
    grade->setColumnStretch(static_cast<int>(std::size(kTotais)) * 2, 1);
    ClientLayout()->addWidget(rodape);

    Q_Item_Recepcao->SetName(QStringLiteral("Q_Item_Recepcao"));
    // With cached updates an edited record is written through UpdateSQL1's statement and not by
    // one derived from the select, which joins several tables.
    Q_Item_Recepcao->SetCachedUpdates(true);
    Q_Item_Recepcao->SetUpdateObject(UpdateSQL1.get());
    // The analytic sums repeat the same totals on each row. Boxes of 10, 12 and 14 with 2 pieces
    // each give PESO_TOTAL 36, PESO_MEDIO_PECA 6 and PESO_MEDIO_CAIXA 12 on all three rows. DECODE
    // gives 0 where a division by a zero count would fail. ORDEM is 0 for a pallet in situation
    // 'I' and 1 otherwise, including a box without a pallet, which the outer join keeps.
    for (const char* linha : kSql)
        Q_Item_Recepcao->SQL().Add(QString::fromUtf8(linha));
    // Writes the destination's id and nothing else. The code and description shown in the grid
    // come from the joined destination table, so Q_Item_RecepcaoBeforePost has to set the id
    // before this statement can store a change.
    UpdateSQL1->ModifySQL().Add(QStringLiteral("UPDATE /*PRG #316*/ VORKA_VEN.ITEM_RECEPCAO_PRODUTO"));
    UpdateSQL1->ModifySQL().Add(
        QStringLiteral("   SET ID_DESTINO_RECEPCAO_PRODUTO = :ID_DESTINO_RECEPCAO_PRODUTO"));
    UpdateSQL1->ModifySQL().Add(
        QStringLiteral(" WHERE ID_ITEM_RECEPCAO_PRODUTO = :OLD_ID_ITEM_RECEPCAO_PRODUTO"));
    // The handlers are set before the first Open, which AbreItens runs later; otherwise the first
    // list would appear without captions, formats or hidden columns.
    Q_Item_Recepcao->AfterOpen = [this](platform::Query& q) { Q_Item_RecepcaoAfterOpen(q); };
    Q_Item_Recepcao->BeforePost = [this](platform::Query& q) { Q_Item_RecepcaoBeforePost(q); };
    Q_Item_Recepcao->AfterScroll = [this](platform::Query&) { atualizaRodape(); };
}

// The grid and the data source are Qt children, destroyed by the base class after this class's
// members, so they would outlive the query. They let go of it here first.
TF_Recepcao_Produto_Detalhe_Item::~TF_Recepcao_Produto_Detalhe_Item() {
    DBGrid1->setModel(nullptr);
    DS_Item_Recepcao->SetDataSet(nullptr);
}

void TF_Recepcao_Produto_Detalhe_Item::AbreItens(double IdRecepcaoProduto, double SequencialProduto) {
    // Closed first so that the same dialog can be pointed at another product; opening again runs
    // AfterOpen with the new rows.
    Q_Item_Recepcao->Close();
    Q_Item_Recepcao->ParamByName(QStringLiteral("ID_RECEPCAO_PRODUTO")).SetAsFloat(IdRecepcaoProduto);
    Q_Item_Recepcao->ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).SetAsFloat(SequencialProduto);
    Q_Item_Recepcao->Open();
}

// Dresses the fields after each open, including the reopening that follows a delete, so captions,
// formats and visibility do not depend on an earlier open.
void TF_Recepcao_Produto_Detalhe_Item::Q_Item_RecepcaoAfterOpen(platform::Query& q) {
    // All fields start hidden and kColunas shows its own. The ids, the hook rack and the totals
    // stay out of the grid but can still be read by name.
    for (int i = 0; i < q.FieldCount(); ++i)
        q.Fields(i).SetVisible(false);
    for (const Coluna& c : kColunas) {
        platform::Field& f = q.FieldByName(QString::fromLatin1(c.campo));
        f.SetDisplayLabel(QString::fromUtf8(c.caption));
        f.SetDisplayFormat(QString::fromLatin1(c.formato));
        f.SetVisible(colunaVisivel(lista_, c.mostra));
    }
    // The totals get their formats here because the footer shows their DisplayText.
    for (const Total& t : kTotais)
        q.FieldByName(QString::fromLatin1(t.campo)).SetDisplayFormat(QString::fromLatin1(t.formato));
    // The grid takes the columns chosen above (enabling the controls reports the change).
    q.DisableControls();
    q.EnableControls();
    // Comes after the formats are set, so that a weight of 36 appears with its three decimals.
    atualizaRodape();
}

// The totals are equal on each row, so whichever record is current will do. A closed or empty
// query blanks the labels instead of showing zeros.
void TF_Recepcao_Produto_Detalhe_Item::atualizaRodape() {
    platform::Query& q = *Q_Item_Recepcao;
    for (size_t i = 0; i < std::size(kTotais); ++i)
        lblTotais[i]->setText(q.Active() && !q.IsEmpty()
                                  ? q.FieldByName(QString::fromLatin1(kTotais[i].campo)).DisplayText()
                                  : QString());
}

void TF_Recepcao_Produto_Detalhe_Item::FormShow() {
    TF_Single_Form5::FormShow();
    const bool permite = FuncionarioPermiteEstornar();
    // A null closing date means the receiving is still open. With no list or header the value is
    // null too and also counts as open.
    const bool aberta = campoLista(lista_, "Data Encerramento").isNull();
    // Starts from the state the button already has, so this step can take the permission away but
    // not give it back: a button disabled by MostraProdutosRecepcionados stays disabled.
    const bool exclui = B_Exclui->isEnabled() && aberta && permite;
    B_Exclui->setEnabled(exclui);
    Excluir1->setEnabled(exclui);
    // Altering follows its button alone; the employee's permission to reverse boxes does not enter
    // into it.
    Alterar1->setEnabled(B_Altera->isEnabled());
    DBGrid1->setFocus(Qt::OtherFocusReason);
}

void TF_Recepcao_Produto_Detalhe_Item::b_selecionaClick() {
    // The current row is remembered because selecting all rows may move it, and with it the
    // query's record. A closed query gives -1 and nothing is restored.
    const int atual = Q_Item_Recepcao->Active() ? Q_Item_Recepcao->DisplayRowOfCurrent() : -1;
    DBGrid1->selectAll();
    // NoUpdate moves the current row without touching the selection; a plain setCurrentIndex on
    // the view would shrink it to one row.
    if (atual >= 0)
        DBGrid1->selectionModel()->setCurrentIndex(DBGrid1->model()->index(atual, 0),
                                                   QItemSelectionModel::NoUpdate);
}

bool TF_Recepcao_Produto_Detalhe_Item::excluiCaixa(double idItem, double idGancheira) {
    // The query turns a missing hook rack into 0, so another value names the rack the box hangs
    // on. Such a box is refused before a transaction is opened.
    if (idGancheira != 0) {
        MostraMensagemExpedicao(QStringLiteral("Esta Etiqueta pertence a Gancheira ") +
                                    platform::FloatToStr(idGancheira) + QStringLiteral("\r") +
                                    QStringLiteral(" É Necessário Fazer o Estorno da Etiqueta Gancheira."),
                                20);
        return false;
    }
    // The pallet reopened for the box and the box's deletion stand or fall together.
    platform::TransactionScope transacao(Q_Item_Recepcao->GetDatabase());
    // The pallet is dealt with before the box is deleted, while the item still exists to lead to
    // it. Recusado alone stops the deletion; other outcomes go on.
    if (LiberaPalletCaixa(idItem, true) == LiberacaoPallet::Recusado) {
        transacao.Rollback();
        return false;
    }
    // The rack argument is 0 because boxes on a rack have already returned above.
    ExcluiCaixaRecebida(idItem, 0);
    transacao.Commit();
    return true;
}

void TF_Recepcao_Produto_Detalhe_Item::B_ExcluiClick() {
    platform::Query& q = *Q_Item_Recepcao;
    if (!q.Active() || q.IsEmpty())
        return;
    // Receivings of type "X" do not allow single boxes to be deleted; the operator is told to
    // delete the whole receiving.
    if (campoLista(lista_, "Tipo Recepção").toString() == QLatin1String("X")) {
        MostraMensagemExpedicao(QStringLiteral("Não é possível excluir itens avulsos de Exportação!\rSe "
                                               "precisar exclua a recepção e lance novamente."),
                                20);
        return;
    }
    // Asked again at the moment of deletion, since the receiving may have changed while the dialog
    // was open. An empty text means the reversal may go on.
    const QString recusa =
        RecusaEstornoRecepcao(q.FieldByName(QStringLiteral("ID_RECEPCAO_PRODUTO")).AsFloat());
    if (!recusa.isEmpty()) {
        platform::MessageDlg(recusa, platform::MsgDlgType::Error, platform::mbOK);
        return;
    }
    // The boxes to delete, in grid order: the selected rows, else the current one.
    std::vector<int> linhas;
    for (const QModelIndex& i : DBGrid1->selectionModel()->selectedRows())
        linhas.push_back(i.row());
    // The selection comes in no promised order, so rows 7, 2 and 4 are put as 2, 4, 7.
    std::sort(linhas.begin(), linhas.end());
    const bool varias = linhas.size() >= 2;
    // With no row or one row selected, the query's current record is deleted, which is also the
    // record the alteration would use.
    if (!varias)
        linhas = {q.DisplayRowOfCurrent()};
    if (platform::MessageDlg(varias ? QStringLiteral("Deseja excluir todos os registros selecionados?")
                                    : QStringLiteral("Deseja excluir o registro?"),
                             platform::MsgDlgType::Confirmation, platform::mbYesNo) != platform::mrYes)
        return;
    struct Caixa {
        double idItem;
        double idGancheira;
    };
    std::vector<Caixa> caixas;
    // Both values are copied before the first deletion, so the loop that deletes depends neither
    // on row numbers nor on the query's position.
    for (int linha : linhas) {
        q.GotoDisplayRow(linha);
        caixas.push_back({q.FieldByName(QStringLiteral("ID_ITEM_RECEPCAO_PRODUTO")).AsFloat(),
                          q.FieldByName(QStringLiteral("ID_GANCHEIRA")).AsFloat()});
    }
    // The list is reopened however the loop ends.
    struct Reabre {
        platform::Query& q;
        QTableView* grid;
        // Runs at the normal end, on a refusal and on an exception. The selection is cleared
        // because its row numbers would point to other boxes in the new list. An exception must
        // not leave a destructor during unwinding, as that would end the program.
        ~Reabre() {
            grid->setEnabled(true);
            grid->clearSelection();
            try {
                // Reopens with the parameters that AbreItens set.
                q.Close();
                q.Open();
            } catch (...) {
                // The error that ended the loop is the one the operator sees.
            }
        }
    } reabre{q, DBGrid1};
    if (varias)
        DBGrid1->setEnabled(false);
    // The first refusal ends the loop, but boxes already deleted stay deleted, as each had its own
    // commit. With five selected and the third refused, two are gone and three remain.
    for (const Caixa& c : caixas)
        if (!excluiCaixa(c.idItem, c.idGancheira))
            break;
}

void TF_Recepcao_Produto_Detalhe_Item::B_AlteraClick() {
    if (!Q_Item_Recepcao->Active() || Q_Item_Recepcao->IsEmpty())
        return;
    TF_Recepcao_Produto_Detalhe_Item_Altera altera(this);
    // Set before AlteraRegistro because the dialog copies the text into its product edit when it
    // is shown.
    altera.CODIGO_DESCRICAO_PRODUTO = CODIGO_DESCRICAO_PRODUTO;
    // The dialog works on this same query and its current record, so the grid shows the new
    // destination without reopening.
    altera.AlteraRegistro(*Q_Item_Recepcao);
    atualizaRodape();
}

void TF_Recepcao_Produto_Detalhe_Item::DBGrid1DblClick() {
    // The handler is called directly and not through click(), so the button's state has to be
    // tested here.
    if (B_Altera->isEnabled())
        B_AlteraClick();
}

// Turns the destination code on the record into the id that the UPDATE writes. A cleared code is
// null, matches no row in the comparison and is refused like an unknown one.
void TF_Recepcao_Produto_Detalhe_Item::Q_Item_RecepcaoBeforePost(platform::Query& q) {
    platform::Query destino(kDataBase);
    destino.SQL().SetText(QStringLiteral(R"(SELECT /*PRG #316*/ ID_DESTINO_RECEPCAO_PRODUTO
  FROM VORKA_VEN.V_DESTINO_RECEPCAO_PRODUTO_MAT
 WHERE CODIGO_DESTINO = :CODIGO_DESTINO
   AND ATIVO = 1)"));
    destino.ParamByName(QStringLiteral("CODIGO_DESTINO"))
        .SetValue(q.FieldByName(QStringLiteral("CODIGO_DESTINO")).Value());
    destino.Open();
    // A code without an active destination has no id to write: the save is refused.
    if (destino.IsEmpty()) {
        platform::MessageDlg(QStringLiteral("Destino não encontrado ou inativo!"),
                             platform::MsgDlgType::Warning, platform::mbOK);
        platform::Abort();
    }
    // Reached with at least one row found; the id is the query's single column.
    q.FieldByName(QStringLiteral("ID_DESTINO_RECEPCAO_PRODUTO")).SetValue(destino.Fields(0).Value());
}

void MostraProdutosRecepcionados(double IdRecepcaoProduto, double SequencialProduto,
                                 const QString& CodigoDescricaoProduto, const ReceivingList* lista) {
    TF_Recepcao_Produto_Detalhe_Item dialogo(nullptr, lista);
    dialogo.CODIGO_DESCRICAO_PRODUTO = CodigoDescricaoProduto;
    dialogo.AbreItens(IdRecepcaoProduto, SequencialProduto);
    // Asks about the stored receiving, while FormShow looks at the list's header, which may be
    // older. Deleting needs both to say the receiving is open.
    const bool aberta = !RecepcaoEncerrada(IdRecepcaoProduto);
    // Set before ShowModal, because FormShow builds on the buttons' current state.
    dialogo.B_Exclui->setEnabled(aberta);
    dialogo.B_Altera->setEnabled(aberta);
    dialogo.ShowModal();
}

} // namespace plant
