/*
 * Builds and runs the screen for one stock-return reception: a header bound to the list's current
 * row, the box entry area and a grid of the received products. The constructor creates queries and
 * widgets and wires their events; FormShow then loads the station's settings, opens reader and
 * scale and sets vAtivo, which gates the entry events until FormClose. Header lookups write the
 * chosen value into the row and run the same check as leaving the field. Reopening the item grid
 * refreshes the totals, locks or frees part of the header and updates the pallet frame.
 */
#include "receiving/stock_return/U_RecepcaoProdutoDetalheRetornoEstoque.h"

#include "core/DataBaseAlias.h"
#include "core/RotinasBalanca.h"
#include "core/U_VORKA.h"
#include "devices/U_FramePaletizar.h"
#include "framework/U_PesquisaGlobal5.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/base/Text.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/io/ComDataPacket.h"
#include "platform/io/ComPort.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Led.h"
#include "platform/ui/NumEdit.h"
#include "receiving/detail/DetailFormParts.h"
#include "receiving/detail/DetailLayout.h"
#include "receiving/detail/U_Recepcao_Produto_Detalhe_Item.h"
#include "receiving/detail/U_Recepcao_Produto_Estornar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace plant {

// A plain pointer without ownership; the destructor clears it if it still points to the form being
// destroyed.
TF_RecepcaoProdutoDetalheRetornoEstoque* F_RecepcaoProdutoDetalheRetornoEstoque = nullptr;

namespace U_RecepcaoProdutoDetalheRetornoEstoque {
// Shared by the whole program, not kept per form. FormShow fills it as its last step and leTela
// copies it into the routines' data.
QString PrefixoEmpresaEtiqueta;
}

namespace {

using Retorno = TF_RecepcaoProdutoDetalheRetornoEstoque;

// The function keys of the screen (F2 product, F3 lookup or pallet close, F6 weight, F7 pallet
// address, F8 pallet label).
constexpr int kTeclaF2 = Qt::Key_F2;
constexpr int kTeclaF3 = Qt::Key_F3;
constexpr int kTeclaF6 = Qt::Key_F6;
constexpr int kTeclaF7 = Qt::Key_F7;
constexpr int kTeclaF8 = Qt::Key_F8;
// The two item numbers follow the order of the captions given to rgFormaEntrada in criaCabecalho;
// changing one means changing the other.
constexpr int kItemLeitor = 0;
constexpr int kItemBalanca = 1;
// Goes to MaxBufferSize of the scale's packet component; the reader's component does not get it.
constexpr int kMaximoPacoteBalanca = 32;

const char* const kPortasImpressora[] = {"PRN", "TSPRN", "LPT1", "LPT2", "LPT3", "COM1", "COM2", "COM3"};

// The weighing fields' places inside pnlProduto: a label sits 6 pixels below its edit's top.
constexpr int kDesvioRotulo = 6;
// The four rows lie 25 pixels apart: 19, 44, 69 and 94.
constexpr int kLinha1 = 19;
constexpr int kLinha2 = 44;
constexpr int kLinha3 = 69;
constexpr int kLinha4 = 94;
constexpr int kColunaA = 20;
constexpr int kEditA = 83;
constexpr int kColunaB = 203;
constexpr int kEditB = 285;
constexpr int kColunaC = 410;
constexpr int kEditC = 475;
constexpr int kColunaGrupo = 600;
constexpr int kColunaFamilia = 800;
constexpr int kAlturaPesagem = 130;
constexpr int kLarguraPesagem = 1000;
constexpr double kFontePesagem = 8;
// Works out as 83 - 20 - 1 = 62 pixels, which ends just before the edits of column A.
constexpr int kLarguraRotuloA = kEditA - kColunaA - 1; // a longer caption takes two lines
// Height of the group when the fourth row is not needed: 25 pixels, one row, less than the full
// 130.
constexpr int kAlturaPesagemReduzida = 105;
constexpr int kTopoGrupoReduzido = 74;

// The product grid: field, title, width; PESO_ITEM is kept but hidden.
constexpr detailform::ItemColumn kColunasItens[] = {
    {"codigo_produto", "Produto", 60},  {"descricao_produto", "Descrição Produto", 300},
    {"peso", "Peso (Kg)", 90},          {"quantidade_caixa", "Qtd Cx", 60},
    {"quantidade_pc", "Qtd Pcs", 60},   {"codigo_almoxarifado", "Almoxarifado", 95},
    {"nome_almoxarifado", "Nome", 160}, {"descricao_destino", "Destino", 160},
};

// One row for each product, store and destination, so a product can take several rows. The OVER ()
// sums run after the grouping and repeat the reception's totals on each row: groups of 10 kg and
// 30 kg both carry peso_total 40. DECODE turns a zero quantity into NULL, so the division gives
// NULL instead of an error. The outer join keeps boxes without a store.
const char* const kItensSql[] = {
    "SELECT /*PRG #000*/ p.sequencial_produto, p.codigo_produto,",
    "       p.codigo_produto || ' - ' || p.descricao_faturamento codigo_descricao_produto,",
    "       p.descricao descricao_produto, d.descricao descricao_destino, d.codigo_destino,",
    "       a.codigo_almoxarifado, a.descricao nome_almoxarifado, SUM(i.peso) peso,",
    "       SUM(i.peso) / DECODE(SUM(i.quantidade), 0, NULL, SUM(i.quantidade)) peso_item,",
    "       SUM(i.quantidade) quantidade_pc, COUNT(*) quantidade_caixa, SUM(SUM(i.peso)) OVER () peso_total,",
    "       SUM(SUM(i.quantidade)) OVER () quantidade_pc_total, SUM(COUNT(*)) OVER () quantidade_caixa_total",
    "  FROM vorka_ven.item_recepcao_produto i, vorka_ven.destino_recepcao_produto d, vorka_ven.produto p,",
    "       vorka_mat.almoxarifado a",
    " WHERE i.id_recepcao_produto = :id_recepcao_produto",
    "   AND d.id_destino_recepcao_produto = i.id_destino_recepcao_produto",
    "   AND p.sequencial_produto = i.sequencial_produto",
    "   AND a.codigo_almoxarifado(+) = i.codigo_almoxarifado",
    " GROUP BY p.sequencial_produto, p.codigo_produto, p.descricao_faturamento, p.descricao, d.descricao,",
    "          d.codigo_destino, a.codigo_almoxarifado, a.descricao",
    " ORDER BY p.codigo_produto",
};

// An entity's outgoing document: an NFe or a coupon, issued by a plant company whose tax
// number is the entity's, or to a client of the entity.
const QString kDocumentoEntidade =
    QStringLiteral("  FROM vorka_mat.nota_saida n\n"
                   " WHERE (n.especie = 'NFe' OR n.id_cupom IS NOT NULL)\n"
                   "   AND (EXISTS (SELECT 1 FROM vorka_fis.empresa em, vorka_ven.entidade e\n"
                   "                 WHERE em.codigo_empresa = n.codigo_empresa\n"
                   "                   AND em.cgc = e.cpf_cnpj\n"
                   "                   AND e.codigo_entidade = :codigo_entidade)\n"
                   "        OR EXISTS (SELECT 1 FROM vorka_fin.cliente c, vorka_ven.entidade e\n"
                   "                    WHERE c.codigo_cliente = n.codigo_cliente\n"
                   "                      AND c.id_entidade = e.id_entidade\n"
                   "                      AND e.codigo_entidade = :codigo_entidade))\n");

// Adds one literal as one SQL line. The conversion is UTF-8, so accented text in a literal
// survives.
void linhas(platform::Query& q, std::initializer_list<const char*> texto) {
    for (const char* linha : texto)
        q.SQL().Add(QString::fromUtf8(linha));
}

// The screen pieces both receiving detail forms are built from.
using namespace detailform;

// With 110 pixels a date in column A runs from 83 to 193, clear of column B at 203, and one in
// column B runs from 285 to 395, clear of column C at 410.
QDateEdit* campoData(QWidget* parent, const char* nome) {
    QDateEdit* d = DateField(parent, nome);
    d->setFixedWidth(110);
    return d;
}

// The coordinates count from the corner of the parent, which for the weighing fields is
// pnlProduto.
void coloca(QWidget* w, int esquerda, int topo) {
    w->move(esquerda, topo);
}

} // namespace

// The column order matters: btnEntidadeClick takes result column 2, the entity's code. The join
// gives one line per relation, so an entity related under both types appears twice.
QString TextoPesquisaEntidadeRetorno() {
    return QStringLiteral("SELECT /*PRG #0000*/ e.cpf_cnpj \"CPF/CNPJ\", e.codigo_entidade \"Código\",\n"
                          "       e.nome \"Razão Social\", e.fantasia \"Fantasia\", t.descricao \"Tipo\"\n"
                          "  FROM vorka_ven.entidade e, vorka_ven.relacionamento_entidade r,\n"
                          "       vorka_ven.tipo_entidade t\n"
                          " WHERE r.id_entidade = e.id_entidade\n"
                          "   AND t.id_tipo_entidade = r.id_tipo_entidade\n"
                          "   AND t.codigo_tipo_entidade IN (1, 3)");
}

// The note number must stay the first column, because btnNumeroDocumentoClick takes result column
// 1. The shared condition uses :codigo_entidade in two places under one name, so the caller
// supplies it once.
QString TextoPesquisaDocumentoRetorno() {
    return QStringLiteral("SELECT /*PRG #000*/ n.nota_saida \"Nota\", n.serie \"Série\",\n"
                          "       n.data_saida \"Data Saída\", n.valor_total \"Valor\"\n") +
           kDocumentoEntidade + QStringLiteral("   AND n.situacao IN ('I', 'R')");
}

QString TextoDocumentoRetorno(bool exigeAutorizado) {
    return QStringLiteral("SELECT /*PRG #000*/ n.nota_saida, n.serie, n.data_saida, n.valor_total,\n"
                          "       n.sequencial_nota_saida\n") +
           kDocumentoEntidade + QStringLiteral("   AND n.nota_saida = :nota_saida\n") +
           (exigeAutorizado ? QStringLiteral("   AND n.situacao IN ('I', 'R')\n")
                            : QStringLiteral("   AND n.situacao = 'C'\n")) +
           QStringLiteral(" ORDER BY n.data_saida DESC");
}

// The list may be null: ligaCabecalho and FormShow both test it. The form keeps the pointer and
// does not delete it.
TF_RecepcaoProdutoDetalheRetornoEstoque::TF_RecepcaoProdutoDetalheRetornoEstoque(QWidget* owner,
                                                                                 ReceivingList* lista)
    : TF_DetailGrid5(owner, QStringLiteral("F_RecepcaoProdutoDetalheRetornoEstoque")), lista_(lista) {
    // FormCreate: the base form's creation ran above.
    SetCaption(QStringLiteral("Detalhe Recepção Produto"));
    // The order is needed: the box area uses the item data source made here, and criaComandos
    // connects widgets that the steps between have created.
    criaDatasets();
    criaCabecalho();
    criaControles();
    criaAreaCaixas();
    criaComandos();
    resize(1240, 700);
    // A parser of the form's own, beside the one inside entrada; ConfiguraBalanca gives both the
    // same settings.
    objBalanca = std::make_unique<TBalanca>();
    ligaEntrada();
}

TF_RecepcaoProdutoDetalheRetornoEstoque::~TF_RecepcaoProdutoDetalheRetornoEstoque() {
    // FormDestroy
    objBalanca.reset();
    // The grid lets go of its data while grid and data source both still exist.
    ReleaseItemsGrid(grdItens, DS_ItemRecepcaoProduto);
    // Another form may have taken over the global pointer meanwhile, so it is cleared just when it
    // is this one.
    if (F_RecepcaoProdutoDetalheRetornoEstoque == this)
        F_RecepcaoProdutoDetalheRetornoEstoque = nullptr;
}

// ---- components ----

void Retorno::criaDatasets() {
    // Nothing is opened here; the queries wait for FormShow to supply company, station and
    // reception.
    Q_ItemRecepcaoProduto = NamedQuery("Q_ItemRecepcaoProduto", kItensSql);
    qryBalanca = NamedQuery("qryBalanca");
    // One row per scale of the station, the default first. NVL counts a null default as 0, so such
    // rows come after one marked 1, and equal rows keep the order of their ids. FormShow depends
    // on this, as it takes the first row as the current scale. UPPER on both sides makes the
    // station name independent of case.
    linhas(*qryBalanca,
           {"SELECT /*PRG #000*/ b.nome_modelo_balanca descricao_balanca, b.id_balanca,",
            "       i.id_parametro_balanca_item, p.permite_enderecar_camara, p.porta_impressora_1",
            "  FROM vorka_pcp.parametro_balanca_item i, vorka_pcp.balanca b, vorka_pcp.parametro_balanca p",
            " WHERE b.id_balanca = i.id_balanca", "   AND p.id_parametro_balanca = i.id_parametro_balanca",
            "   AND p.codigo_empresa = :codigo_empresa", "   AND UPPER(p.estacao) = UPPER(:nome_estacao)",
            " ORDER BY NVL(i.padrao, 0) DESC, i.id_parametro_balanca_item"});
    Q_ParametrosProducao = NamedQuery("Q_ParametrosProducao");
    linhas(
        *Q_ParametrosProducao,
        {"SELECT /*PRG #000*/ p.tara_carretilha, p.tara_gancheira, p.mensagem_automatica, p.layout_gancheira",
         "  FROM vorka_pcp.parametros p", " WHERE p.codigo_empresa = :codigo_empresa"});
    // The table holds the addresses of the member pointers, so CreateDataSets can fill each member
    // and name its data set in one pass.
    const NamedDataSet outras[] = {
        {&Q_ParametoCodigoBarras, "Q_ParametoCodigoBarras"},
        {&Q_LocalizaCaixa, "Q_LocalizaCaixa"},
        {&Q_LocalizaProduto, "Q_LocalizaProduto"},
        {&Q_ProdutoComOsso, "Q_ProdutoComOsso"},
        {&Q_VerificaProdutoComposto, "Q_VerificaProdutoComposto"},
        {&Q_AddItemRecepcao, "Q_AddItemRecepcao"},
        {&Q_Tara, "Q_Tara"},
        {&Q_LinhaProduto, "Q_LinhaProduto"},
        {&Q_InserirGancheira, "Q_InserirGancheira"},
        {&Q_CaixaRecepcionada, "Q_CaixaRecepcionada"},
        {&Q_EtqExpProdutoPeso, "Q_EtqExpProdutoPeso"},
    };
    CreateDataSets(outras);
    DS_ItemRecepcaoProduto = ItemsSource(this, "DS_ItemRecepcaoProduto", *Q_ItemRecepcaoProduto);

    // The four device members are handed over together and are filled by this call; the line after
    // it already uses one of them.
    detailform::BuildSerialDevices(
        this, "ComDataPacketLeitor",
        {ComPortLeitor, ComDataPacketLeitor, ComPortBalanca, ComDataPacketBalanca});
    ComDataPacketBalanca->MaxBufferSize = kMaximoPacoteBalanca;
}

void Retorno::criaCabecalho() {
    const detailform::TopArea topo = detailform::BuildTopArea(*this, "pnlDadosRecepcao");
    pnlDadosRecepcao = topo.header;
    QWidget* p = pnlDadosRecepcao;
    txtCodigoRecepcao = HeaderText(p, "txtCodigoRecepcao", 80);
    txtTipoRecepcao = HeaderText(p, "txtTipoRecepcao", 240);
    edtEntidade = HeaderEdit(p, "edtEntidade", 80);
    btnEntidade = LookupButton(p, "btnEntidade");
    txtEntidade = HeaderText(p, "txtEntidade", 320);
    edtDataRecepcao = new platform::TDBDateEdit(p, QStringLiteral("edtDataRecepcao"));
    edtDataRecepcao->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // The header stores L or B, while the code compares item numbers: L is item 0 and B is item 1.
    // b_DetalheClick reads the stored letter instead.
    rgFormaEntrada = new platform::TDBRadioGroup(
        p, QStringLiteral("rgFormaEntrada"), QStringLiteral("Forma Entrada"),
        {QStringLiteral("Leitor"), QStringLiteral("Balança")}, {QStringLiteral("L"), QStringLiteral("B")}, 4);
    edtNumeroDocumento = HeaderEdit(p, "edtNumeroDocumento", 100);
    btnNumeroDocumento = LookupButton(p, "btnNumeroDocumento");
    txtSerie = HeaderText(p, "txtSerie", 50);
    edtAlmoxarifado = HeaderEdit(p, "edtAlmoxarifado", 80);
    btnAlmoxarifado = LookupButton(p, "btnAlmoxarifado");
    txtAlmoxarifado = HeaderText(p, "txtAlmoxarifado", 240);
    edtDestino = HeaderEdit(p, "edtDestino", 80);
    btnDestino = LookupButton(p, "btnDestino");
    txtDestino = HeaderText(p, "txtDestino", 240);
    edtObservacao = new platform::TDBMemo(p, QStringLiteral("edtObservacao"));
    edtObservacao->setFixedHeight(44);
    // The entry form's caption stands beside it, in the caption column.
    rgFormaEntrada->setTitle(QString());

    // Each entry is one line of the header, in screen order. An item without a widget but with a
    // text puts a second caption inside the line, as for the series beside the document number.
    const detailform::CaptionRow linhas[] = {
        {"Código", "pnlCodigo", {{txtCodigoRecepcao}, {nullptr, "Tipo Recepção"}, {txtTipoRecepcao}}},
        {"Entidade", "pnlEntidade", {{edtEntidade}, {btnEntidade}, {txtEntidade}}},
        {"Data Recepção", "pnlData", {{edtDataRecepcao}}},
        {"Forma Entrada", "pnlFormaEntrada", {{rgFormaEntrada}}},
        {"Documento",
         "pnlDocumento",
         {{edtNumeroDocumento}, {btnNumeroDocumento}, {nullptr, "Série"}, {txtSerie}}},
        {"Almoxarifado", "pnlAlmoxarifado", {{edtAlmoxarifado}, {btnAlmoxarifado}, {txtAlmoxarifado}}},
        {"Destino", "pnlDestino", {{edtDestino}, {btnDestino}, {txtDestino}}},
        {"Observações", nullptr, {{edtObservacao}}, false, Qt::AlignTop},
    };
    LayCaptionRows(*topo.grid, p, linhas);
    // The second grid column takes the spare width, so the caption column keeps its size when the
    // window grows.
    topo.grid->setColumnStretch(1, 1);

    pnlControles = detailform::AddStationPanel(topo);
}

void Retorno::criaControles() {
    QWidget* p = pnlControles;
    QVBoxLayout* v = detailform::StationLayout(p);
    ckbPesoAutomatico = new QCheckBox(QStringLiteral("Pesagem Automática"), p);
    ckbPesoAutomatico->setObjectName(QStringLiteral("ckbPesoAutomatico"));
    auto* gancheira = Panel(p, "pnlGancheira");
    ckbGancheira = new QCheckBox(QStringLiteral("Gancheira"), gancheira);
    ckbGancheira->setObjectName(QStringLiteral("ckbGancheira"));
    SpinGancheira = HookRackSpin(gancheira);
    Row(gancheira, {ckbGancheira, SpinGancheira});
    // The call fills the nine members in the last braces, so their order has to match what
    // BuildLabelControls expects.
    BuildLabelControls(p, {"ckbImprimeEtiqueta", "cmbPortaImpressora", "btnIdioma", "txtIdioma", true, false},
                       kPortasImpressora,
                       {ckbImprimeEtiqueta, cbPaletizar, pnlSIF, edtSif, pnlPortaImpressora,
                        cmbPortaImpressora, edtIdioma, btnIdioma, txtIdioma});
    // Stays hidden until label printing or palletising is ticked, as both need a printer port.
    pnlPortaImpressora->setVisible(false);

    pnlModeloBalanca = Panel(p, "pnlModeloBalanca");
    cmbBalanca = new QComboBox(pnlModeloBalanca);
    cmbBalanca->setObjectName(QStringLiteral("cmbBalanca"));
    cmbBalanca->setMinimumWidth(170);
    Row(pnlModeloBalanca, {Label(QStringLiteral("Modelo Balança"), pnlModeloBalanca), cmbBalanca});

    // The order here is the order from top to bottom on the station panel.
    for (QWidget* w :
         std::initializer_list<QWidget*>{ckbPesoAutomatico, gancheira, ckbImprimeEtiqueta, cbPaletizar,
                                         pnlSIF, pnlPortaImpressora, pnlModeloBalanca})
        v->addWidget(w);
    // The stretch takes the leftover height and keeps the controls together at the top.
    v->addStretch(1);
}

void Retorno::criaAreaCaixas() {
    // Fills the three panel members and returns the layout of the left side. Weighing group, bar
    // code panel and product grid are then added to it from top to bottom.
    QVBoxLayout* v = detailform::BuildBoxArea(*this, {pnlClient, pnlPaletizar, F_FramePaletizar1});
    QWidget* esquerda = v->parentWidget();

    GroupBoxPesagem = new QGroupBox(QStringLiteral(" Pesagem "), esquerda);
    GroupBoxPesagem->setObjectName(QStringLiteral("GroupBoxPesagem"));
    GroupBoxPesagem->setFixedHeight(kAlturaPesagem);
    // The weighing fields sit at fixed places counted from the group's corner, as the layout
    // moves of MostrarCamposPesagem give them; their captions use the small font those places
    // are made for.
    pnlProduto = Panel(GroupBoxPesagem, "pnlProduto");
    // The panel keeps its full size of 1000 by 130; when MostrarCamposPesagem lowers the group,
    // the group simply cuts off the empty bottom.
    pnlProduto->setGeometry(0, 0, kLarguraPesagem, kAlturaPesagem);
    QFont fonte = pnlProduto->font();
    fonte.setPointSizeF(kFontePesagem);
    pnlProduto->setFont(fonte);
    // The fields must exist before they are placed, since colocaCamposPesagem looks two captions
    // up among the panel's children.
    criaCamposPesagem();
    colocaCamposPesagem();
    v->addWidget(GroupBoxPesagem);

    detailform::BuildCodeBarPanel(v, pnlTopoCodBar, edtCodBar);

    detailform::BuildItemsGroup(v, QStringLiteral(" Produtos "), "grdItens", *DS_ItemRecepcaoProduto, true,
                                {GroupBoxProdutos, grdItens, itensModelo_, lblTotais});
    // The stretch of 1 gives the grid the height that the weighing group and the bar code panel
    // leave.
    v->addWidget(GroupBoxProdutos, 1);
}

void Retorno::criaCamposPesagem() {
    QWidget* pp = pnlProduto;
    lblNumeroCaixa = Label(QStringLiteral("Número Caixa"), pp, "lblNumeroCaixa");
    edtNumeroCaixa = LineField(pp, "edtNumeroCaixa", 110);
    btnNumeroCaixa = LookupButton(pp, "btnNumeroCaixa");
    // No member holds this caption; colocaCamposPesagem finds it again by its object name, so the
    // two names must agree.
    Label(QStringLiteral("Produto<F2>"), pp, "lblProduto");
    edtProduto = NumberEdit(pp, "edtProduto", 0, 80);
    btnProduto = LookupButton(pp, "btnProduto");
    txtProduto = Label(QString(), pp, "txtProduto");
    // The text arrives later from mostraProduto, and no layout resizes the controls of this panel,
    // so the width is fixed in advance.
    txtProduto->setFixedWidth(420);
    lblTara = Label(QStringLiteral("Tara"), pp, "lblTara");
    edtTara = NumberEdit(pp, "edtTara", 3, 90);
    lblPesoBruto = Label(QStringLiteral("Peso <F6>"), pp, "lblPesoBruto");
    edtPesoBruto = NumberEdit(pp, "edtPesoBruto", 3, 90);
    // The user cannot type a weight; ReiniciaFormaEntrada sets this again when the scale is
    // chosen.
    edtPesoBruto->setReadOnly(true);
    LedProduto = new platform::TLed(pp, QStringLiteral("LedProduto"));
    LedProduto->setFixedSize(18, 18);
    Label(QStringLiteral("Líquido"), pp, "lblLiquido");
    txtPesoLiquido = Label(QStringLiteral("0.000"), pp, "txtPesoLiquido");
    txtPesoLiquido->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: bold;"));
    txtPesoLiquido->setFixedWidth(110);
    btnPesagem = new QPushButton(QStringLiteral("Confirma"), pp);
    btnPesagem->setObjectName(QStringLiteral("btnPesagem"));
    btnPesagem->setToolTip(QStringLiteral("Confirma pesagem"));
    // Starts disabled; mostraTela enables it when the routines set estado.botaoConfirma.
    btnPesagem->setEnabled(false);
    btnPesagem->setFixedWidth(90);
    lblDataAbate = Label(QStringLiteral("Data Abate"), pp, "lblDataAbate");
    edtDataAbate = campoData(pp, "edtDataAbate");
    lblDataValidade = Label(QStringLiteral("Data Validade"), pp, "lblDataValidade");
    edtDataValidade = campoData(pp, "edtDataValidade");
    lblPecas = Label(QStringLiteral("Peças"), pp, "lblPecas");
    edtPecas = NumberEdit(pp, "edtPecas", 0, 70);
    lblNumeroLote = Label(QStringLiteral("Número Lote"), pp, "lblNumeroLote");
    // The caption is longer than the 62 pixels before its edit, so it wraps onto a second line
    // instead of running under the edit.
    lblNumeroLote->setWordWrap(true);
    lblNumeroLote->setFixedWidth(kLarguraRotuloA);
    // Clear of the column-B caption it may sit beside.
    edtNumeroLote = LineField(pp, "edtNumeroLote", kColunaB - kEditA - 4, 30);
    lblGrupo = Label(QStringLiteral("Grupo"), pp, "lblGrupo");
    lblDescricaoGrupo = Label(QString(), pp, "lblDescricaoGrupo");
    lblDescricaoGrupo->setFixedWidth(140);
    lblFamilia = Label(QStringLiteral("Família"), pp, "lblFamilia");
    lblDescricaoFamilia = Label(QString(), pp, "lblDescricaoFamilia");
    lblDescricaoFamilia->setFixedWidth(140);
}

void Retorno::colocaCamposPesagem() {
    // These two captions have no member of their own and are fetched by object name.
    auto* lblProduto = pnlProduto->findChild<QLabel*>(QStringLiteral("lblProduto"));
    auto* lblLiquido = pnlProduto->findChild<QLabel*>(QStringLiteral("lblLiquido"));
    // The design-time places; MostrarCamposPesagem moves some of them.
    const struct {
        QWidget* controle;
        int esquerda;
        int topo;
    } lugares[] = {
        {lblNumeroCaixa, kColunaA, kLinha1 + kDesvioRotulo},
        {edtNumeroCaixa, kEditA + 20, kLinha1},
        {btnNumeroCaixa, kEditA + 132, kLinha1},
        {lblProduto, kColunaB + 60, kLinha1 + kDesvioRotulo},
        {edtProduto, kEditB + 55, kLinha1},
        {btnProduto, kEditB + 137, kLinha1},
        {txtProduto, kEditB + 165, kLinha1 + 2},
        {lblTara, kColunaA, kLinha2 + kDesvioRotulo},
        {edtTara, kEditA, kLinha2},
        {lblPesoBruto, kColunaB, kLinha2 + kDesvioRotulo},
        {edtPesoBruto, kEditB, kLinha2},
        {LedProduto, kEditB + 96, kLinha2 + 2},
        {lblLiquido, kColunaC, kLinha2 + kDesvioRotulo},
        {txtPesoLiquido, kEditC, kLinha2 - 2},
        {btnPesagem, kEditC + 116, kLinha2 - 2},
        {lblDataAbate, kColunaA, kLinha3 + kDesvioRotulo},
        {edtDataAbate, kEditA, kLinha3},
        {lblDataValidade, kColunaB, kLinha3 + kDesvioRotulo},
        {edtDataValidade, kEditB, kLinha3},
        {lblPecas, kColunaC, kLinha3 + kDesvioRotulo},
        {edtPecas, kEditC, kLinha3},
        {lblNumeroLote, kColunaA, kLinha4 + kDesvioRotulo},
        {edtNumeroLote, kEditA, kLinha4},
        {lblGrupo, kColunaGrupo, kLinha4 + kDesvioRotulo},
        {lblDescricaoGrupo, kColunaGrupo + 50, kLinha4 + kDesvioRotulo},
        {lblFamilia, kColunaFamilia, kLinha4 + kDesvioRotulo},
        {lblDescricaoFamilia, kColunaFamilia + 50, kLinha4 + kDesvioRotulo},
    };
    // The offsets leave room for the lookup buttons. The product edit starts at 285 + 55 = 340 and
    // is 80 wide, so it ends at 420, and its button follows at 285 + 137 = 422.
    for (const auto& l : lugares)
        coloca(l.controle, l.esquerda, l.topo);
}

void Retorno::criaComandos() {
    b_Detalhe = AddButton(QStringLiteral("b_Detalhe"), QStringLiteral("Detalhes"),
                          QStringLiteral("Caixas recebidas"));
    btnEstornar = AddButton(QStringLiteral("btnEstornar"), QStringLiteral("&Estornar"),
                            QStringLiteral("Estorna caixas recebidas"));
    Click(b_Detalhe, [this] { b_DetalheClick(); });
    Click(btnEstornar, [this] { btnEstornarClick(); });

    // Pairs each lookup button with its handler. FormKeyDown presses the same buttons for F3, so
    // mouse and keyboard run the same code.
    const struct {
        QToolButton* botao;
        void (Retorno::*clique)();
    } pesquisas[] = {
        {btnEntidade, &Retorno::btnEntidadeClick},
        {btnNumeroDocumento, &Retorno::btnNumeroDocumentoClick},
        {btnAlmoxarifado, &Retorno::btnAlmoxarifadoClick},
        {btnDestino, &Retorno::btnDestinoClick},
        {btnIdioma, &Retorno::btnIdiomaClick},
        {btnProduto, &Retorno::btnProdutoClick},
        {btnNumeroCaixa, &Retorno::btnNumeroCaixaClick},
    };
    // The handler is copied into the lambda, because the table no longer exists when the button is
    // pressed.
    for (const auto& p : pesquisas)
        Click(p.botao, [this, f = p.clique] { (this->*f)(); });
    const struct {
        platform::TDBEdit* edit;
        void (Retorno::*saida)();
    } saidas[] = {
        {edtEntidade, &Retorno::edtEntidadeExit},
        {edtNumeroDocumento, &Retorno::edtNumeroDocumentoExit},
        {edtAlmoxarifado, &Retorno::edtAlmoxarifadoExit},
        {edtDestino, &Retorno::edtDestinoExit},
    };
    // The check runs under Guarded because it can break off through AbortHeaderCheck. The handler
    // is copied here too.
    for (const auto& s : saidas)
        s.edit->OnExit = [this, f = s.saida] { platform::Guarded([this, f] { (this->*f)(); }); };
    platform::OnSignal(edtIdioma, &QLineEdit::editingFinished, this, [this] { edtIdiomaExit(); });
    // The activated signal comes from the user's choice alone, so filling the list in FormShow
    // does not reload the scale.
    platform::OnSignal(cmbBalanca, QOverload<int>::of(&QComboBox::activated), this,
                       [this] { cmbBalancaExit(); });
    rgFormaEntrada->OnChange = [this] { platform::Guarded([this] { rgFormaEntradaPropertiesChange(); }); };
    // The clicked signal does not follow a setChecked from code. Code that changes one of these
    // boxes must therefore call the handler itself, as FormShow does for cbPaletizar.
    platform::OnSignal(ckbImprimeEtiqueta, &QCheckBox::clicked, this, [this] { ckbImprimeEtiquetaClick(); });
    platform::OnSignal(cbPaletizar, &QCheckBox::clicked, this, [this] { cbPaletizarClick(); });
    // Unlike activated, this signal also follows a change made by code, so the pallet frame learns
    // of the port that cbPaletizarClick selects.
    platform::OnSignal(cmbPortaImpressora, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                       [this] { cmbPortaImpressoraChange(); });
    // Each move to another product renews the header locks and the pallet frame.
    platform::OnSignal(DS_ItemRecepcaoProduto, &platform::DataSource::scrolled, this,
                       [this] { Q_ItemRecepcaoProdutoAfterScroll(); });

    // The box entry's fields and devices hand over to the box entry routines.
    edtProduto->OnExit = [this](platform::TNumEdit*) { platform::Guarded([this] { edtProdutoExit(); }); };
    platform::OnSignal(edtNumeroCaixa, &QLineEdit::editingFinished, this, [this] { edtNumeroCaixaExit(); });
    platform::OnSignal(edtCodBar, &QLineEdit::editingFinished, this, [this] { edtCodBarExit(); });
    // textChanged also fires when mostraTela sets the weight, so the large figure follows the
    // scale as well as the keyboard.
    platform::OnSignal(edtPesoBruto, &QLineEdit::textChanged, this, [this] { edtPesoBrutoChange(); });
    edtPesoBruto->OnExit = [this](platform::TNumEdit*) { platform::Guarded([this] { edtPesoBrutoExit(); }); };
    platform::OnSignal(btnPesagem, &QPushButton::clicked, this, [this] { btnPesagemClick(); });
    // Brings the focus and key events of the weight field to eventFilter, which passes them to
    // edtPesoBrutoEnter and edtPesoBrutoKeyDown.
    edtPesoBruto->installEventFilter(this);
    ComDataPacketLeitor->OnPacket = [this](const QString& pacote) { ComDataPacketLeitorPacket(pacote); };
    // Besides delivering packets, this handler is what ReabreBalanca tests, together with the open
    // port, before it reports the scale as active.
    ComDataPacketBalanca->OnPacket = [this](const QString& pacote) { ComDataPacketBalancaPacket(pacote); };
}

// ---- what the form reads of the list ----

void Retorno::ligaCabecalho() {
    // Binding is done again just when the list's source has changed, so showing the form
    // repeatedly with one list costs nothing. Without a list the source is null.
    platform::DataSource* ds = lista_ ? lista_->HeaderSource() : nullptr;
    if (ds == dsCabecalho_)
        return;
    dsCabecalho_ = ds;
    // Pairs each header control with its column. The dark texts are bound too, so a name changes
    // as soon as a check writes it into the row.
    const detailform::HeaderBinding ligacoes[] = {
        {edtEntidade, "Código Entidade"},
        {txtEntidade, "Nome Entidade"},
        {edtDataRecepcao, "Data Recepção"},
        {rgFormaEntrada, "Forma Entrada"},
        {txtCodigoRecepcao, "ID_RECEPCAO_PRODUTO"},
        {txtTipoRecepcao, "Descrição Tipo Recepção"},
        {edtNumeroDocumento, "NOTA_SAIDA"},
        {txtSerie, "SERIE_NOTA_SAIDA"},
        {edtAlmoxarifado, "Código Almoxarifado"},
        {txtAlmoxarifado, "Descrição Almoxarifado"},
        {edtDestino, "CODIGO_DESTINO"},
        {txtDestino, "DESCRICAO_DESTINO_RECEPCAO"},
        {edtObservacao, "OBSERVACAO"},
    };
    detailform::BindHeader(ds, ligacoes);
}

platform::Query& Retorno::cabecalho() const {
    return headerLookup_.Header();
}

// Reads and writes go through the list's own row. FormShow, AbreItensRecepcao and naEntrada
// therefore stop on a missing MainTable before they reach this.
platform::Field& Retorno::campo(const QString& nome) const {
    return headerLookup_.HeaderField(nome);
}

bool Retorno::editando() const {
    return headerLookup_.Editing();
}

// Callers convert the result themselves; a null becomes 0 through toInt, which they treat as
// switched off.
QVariant Retorno::parametroLista(const char* coluna) const {
    return ListParameter(lista_, coluna);
}

QVariant Retorno::empresaLista() const {
    return ListCompany(lista_);
}

// Type L delivers its codes as typed text in edtCodBar, whereas type S works through the serial
// port and needs no field.
bool Retorno::leitorTeclado() const {
    return parametroPeriferico.TipoLeitor == QLatin1String("L");
}

// A null result means that nothing was chosen, and the caller then leaves the row unchanged.
QVariant Retorno::pesquisa(const QString& sql, const QVariantMap& valores, int resultado, int campoPadrao,
                           int operador) {
    return OpenHeaderSearch({sql, valores, resultado, campoPadrao, operador});
}

// ---- show ----

void Retorno::FormShow() {
    // The rows are fetched from the list once and kept. With neither rows nor a list the setup
    // stops below, before the form becomes active.
    if (!MainTable && lista_)
        MainTable = lista_->HeaderRows();
    ligaCabecalho();
    if (!MainTable)
        return;
    const QVariant empresa = empresaLista();
    // 1
    FirstTabField = campo(QStringLiteral("Data Encerramento")).IsNull()
                        ? static_cast<QWidget*>(edtDataRecepcao)
                        : static_cast<QWidget*>(grdItens);
    // 2
    TF_DetailGrid5::FormShow();
    // 3
    estado.vNovoProduto = 0;
    // Starts at 1, the same count to which ReiniciaFormaEntrada resets the spin for the reader.
    estado.vQuantidadePecaGancheira = 1;
    estado.vUtilizaGancheira = false;
    // Must come before FormaEntrada further down, which does nothing on an inactive form.
    vAtivo = true;
    estado.vPesagemLiberada = false;
    // 4
    pnlPortaImpressora->setVisible(ckbImprimeEtiqueta->isChecked());
    cmbPortaImpressora->setCurrentIndex(0);
    // 5
    Q_ParametrosProducao->Close();
    // The company is set between Close and Open, so a form shown again loads the parameters of the
    // list's present company.
    Q_ParametrosProducao->ParamByName(QStringLiteral("codigo_empresa")).SetValue(empresa);
    Q_ParametrosProducao->Open();
    // 6
    vTaraRecepcao = parametroLista("TARA_RECEPCAO").toString();
    // Kept as a member, from which leTela passes it on as a whole number.
    vArredondaPesoGancheira = parametroLista("ARREDONDA_PESO_GANCHEIRA").toDouble();
    // 7
    const QString estacao = NomeTerminal();
    // Leaves the query on the station's default scale, from which the permission below is read. A
    // station without scales has an empty result and no permission.
    detailform::OpenStationScales(*qryBalanca, empresa, estacao);
    vPermiteEnderecarCamara =
        !qryBalanca->IsEmpty() &&
        qryBalanca->FieldByName(QStringLiteral("PERMITE_ENDERECAR_CAMARA")).AsInteger() == 1;
    // 8
    cmbBalanca->clear();
    // The text is for the user; the id kept with each item is what TrocaBalanca uses to find the
    // row again.
    for (qryBalanca->First(); !qryBalanca->Eof(); qryBalanca->Next())
        cmbBalanca->addItem(qryBalanca->FieldByName(QStringLiteral("DESCRICAO_BALANCA")).AsString(),
                            qryBalanca->FieldByName(QStringLiteral("ID_PARAMETRO_BALANCA_ITEM")).Value());
    // The loop above ends past the last row. Going back matters, because cbPaletizarClick reads
    // the printer port from the current row.
    qryBalanca->First();
    cmbBalanca->setCurrentIndex(qryBalanca->IsEmpty() ? -1 : 0);
    // With one scale or none there is nothing to choose.
    cmbBalanca->setEnabled(qryBalanca->RecordCount() > 1);
    // 9
    LoadStationScale(*qryBalanca, empresa, estacao, parametroPeriferico);
    // 10
    if (parametroPeriferico.TipoRotinaBalanca == QLatin1String("G"))
        ConfiguraBalanca();
    // 11 and 12
    AbreLeitor();
    // The port settings come from parametroPeriferico, so both openings have to follow the loading
    // of the station's scale.
    AbreBalanca();
    // 13
    DefineDelimitadoresBalanca();
    // 14
    PlayerOKEnabled = QFileInfo::exists(PlayerOKFileName);
    // 15
    estado.vDadosEntrada.clear();
    // Runs now that vAtivo, the tare parameter and the reader type are known, all of which decide
    // what is shown.
    FormaEntrada();
    AbreItensRecepcao();
    // Unticking by code gives no click, so the handler is called next. An unticked box passes its
    // printer check and just hides the pallet panel.
    cbPaletizar->setChecked(false);
    cbPaletizarClick();
    // The handler above returned before it prepared the frame. It is done here, after the grid has
    // opened, because it needs the current product.
    preparaFrame();
    // 16
    U_RecepcaoProdutoDetalheRetornoEstoque::PrefixoEmpresaEtiqueta = detailform::CompanyLabelPrefix();
}

// ---- entry form ----

void Retorno::FormaEntrada() {
    // Protects against changes of the entry form while the header is being bound, when the
    // parameters are not loaded yet.
    if (!vAtivo)
        return;
    // Shows the controls of the chosen way of entry. With neither item selected, the screen stays
    // as it is.
    if (rgFormaEntrada->ItemIndex() == kItemLeitor) {
        pnlTopoCodBar->setVisible(leitorTeclado());
        GroupBoxPesagem->setVisible(false);
        // Unticked as well as disabled, because leTela reads the tick and a disabled box would
        // still pass it on.
        for (QCheckBox* c : {ckbPesoAutomatico, ckbGancheira}) {
            c->setChecked(false);
            c->setEnabled(false);
        }
        ckbImprimeEtiqueta->setChecked(false);
        SpinGancheira->setEnabled(false);
        pnlModeloBalanca->setVisible(false);
    } else if (rgFormaEntrada->ItemIndex() == kItemBalanca) {
        pnlTopoCodBar->setVisible(false);
        GroupBoxPesagem->setVisible(true);
        pnlModeloBalanca->setVisible(true);
        // Comes last, to arrange the weighing fields that the group has just made visible.
        MostrarCamposPesagem();
    }
}

void Retorno::MostrarCamposPesagem() {
    // Shows the optional fields the list's parameters ask for and closes the gaps left by the
    // others. It may run many times: its moves go to fixed places or to those of the tare, which
    // itself is not moved, so a repetition gives the same picture.
    estado.vNovoProduto = 0;
    const auto usa = [this](const char* parametro) { return parametroLista(parametro).toInt() == 1; };
    const bool abate = usa("UTILIZA_DATA_ABATE_RECEPCAO");
    const bool validade = usa("UTILIZA_DATA_VALIDADE_RECEPCAO");
    const bool lote = usa("UTILIZA_NUMERO_LOTE_RECEPCAO");
    // Caption and field are switched as a pair, so no caption is left without its field.
    const struct {
        bool visivel;
        QWidget* rotulo;
        QWidget* campo;
    } campos[] = {
        {abate, lblDataAbate, edtDataAbate},
        {validade, lblDataValidade, edtDataValidade},
        {lote, lblNumeroLote, edtNumeroLote},
    };
    for (const auto& c : campos) {
        c.rotulo->setVisible(c.visivel);
        c.campo->setVisible(c.visivel);
    }
    // A hidden field is also emptied, so a value typed earlier is not recorded unseen. The minimum
    // date is what Data reads as null.
    if (!abate)
        edtDataAbate->setDate(edtDataAbate->minimumDate());
    if (!validade)
        edtDataValidade->setDate(edtDataValidade->minimumDate());
    if (!lote)
        edtNumeroLote->clear();
    // The value B takes the tare off the screen. The steps below start from this result, so their
    // order matters.
    if (vTaraRecepcao == QLatin1String("B")) {
        lblTara->setVisible(false);
        edtTara->setVisible(false);
        edtTara->clear();
        // The pieces take the tare's row and the slaughter date the pieces' row.
        coloca(lblPecas, lblTara->x(), lblTara->y());
        coloca(edtPecas, edtTara->x(), edtTara->y());
        // Column C of row three was freed by the pieces, which have just moved up to the tare's
        // row.
        coloca(lblDataAbate, kColunaC, kLinha3 + kDesvioRotulo);
        coloca(edtDataAbate, kEditC, kLinha3);
    }
    // Without a validity date, column B of row three is free and the slaughter date moves there.
    // This overrides the move above: with tare B and no validity date it goes to 475 first and
    // ends at 285.
    if (!validade && !edtPecas->isHidden()) {
        coloca(lblDataAbate, kColunaB, kLinha3 + kDesvioRotulo);
        coloca(edtDataAbate, kEditB, kLinha3);
    }
    // With one of the dates missing, column A of row three is free for the lot number. The
    // caption's 75 is the row's 69 plus the usual 6.
    if (!abate || !validade) {
        coloca(lblNumeroLote, kColunaA, 75);
        coloca(edtNumeroLote, kEditA, kLinha3);
    }
    // Nothing but group and family is left in row four. They rise from 100 to 74 and the group
    // shrinks from 130 to 105, which leaves more height for the grid.
    if (!lote && (!abate || !validade)) {
        GroupBoxPesagem->setFixedHeight(kAlturaPesagemReduzida);
        for (QWidget* w :
             std::initializer_list<QWidget*>{lblGrupo, lblDescricaoGrupo, lblFamilia, lblDescricaoFamilia})
            coloca(w, w->x(), kTopoGrupoReduzido);
    }
}

void Retorno::rgFormaEntradaPropertiesChange() {
    // Also runs when the header row changes the value; FormaEntrada ignores it until the form is
    // active.
    FormaEntrada();
}

// ---- entity ----

void Retorno::btnEntidadeClick() {
    // The three numbers are, in the order of pesquisa, the result column, the default search field
    // and its operator. Column 2 is the entity's code.
    headerLookup_.LookUp(btnEntidade, edtEntidade, {TextoPesquisaEntidadeRetorno(), {}, 2, 1, 3},
                         [this](const QVariant& codigo) {
                             campo(QStringLiteral("Código Entidade")).SetValue(codigo);
                             // Setting the field from code does not leave the edit, so the check
                             // is called directly.
                             edtEntidadeExit();
                         });
}

void Retorno::edtEntidadeExit() {
    headerLookup_.FillEntityName();
}

// ---- outgoing document ----

void Retorno::btnNumeroDocumentoClick() {
    // Q_ItemRecepcaoProdutoAfterScroll disables the button once boxes exist, and the document must
    // then stay as it is.
    if (!btnNumeroDocumento->isEnabled())
        return;
    edtNumeroDocumento->setFocus(Qt::OtherFocusReason);
    const platform::Field& entidade = campo(QStringLiteral("Código Entidade"));
    // The search lists the documents of one entity and has nothing to look for without its code.
    if (platform::Trim(entidade.AsString()).isEmpty()) {
        HeaderError(QStringLiteral("Atenção! É necessário infiormar uma Entidade. Por favor verifique."));
        edtEntidade->setFocus(Qt::OtherFocusReason);
        // Counted on to leave the method, so that no search starts without an entity.
        AbortHeaderCheck();
    }
    const QVariant nota = pesquisa(TextoPesquisaDocumentoRetorno(),
                                   {{QStringLiteral("codigo_entidade"), entidade.Value()}}, 1, 1, 1);
    // The search was closed without a choice; the number already in the row stays.
    if (nota.isNull())
        return;
    campo(QStringLiteral("NOTA_SAIDA")).SetValue(nota);
    edtNumeroDocumentoExit();
}

void Retorno::edtNumeroDocumentoExit() {
    if (!MainTable)
        return;
    const platform::Field& numero = campo(QStringLiteral("NOTA_SAIDA"));
    if (platform::Trim(numero.AsString()).isEmpty())
        return;
    const bool exigeAutorizado = parametroLista("EXIGE_RECEPCAO_CANCELAMENTO").toInt() == 1;
    auto q =
        OpenBoundQuery(TextoDocumentoRetorno(exigeAutorizado),
                       {{QStringLiteral("codigo_entidade"), campo(QStringLiteral("Código Entidade")).Value()},
                        {QStringLiteral("nota_saida"), numero.Value()}});
    // An unknown number puts the focus back on the field and breaks off, so the columns below are
    // never filled from an empty result.
    if (q->IsEmpty()) {
        HeaderError(
            QStringLiteral("Documento Fiscal ") + numero.AsString() +
            (exigeAutorizado
                 ? QStringLiteral(", não localizado. O Documento deverá estar Autorizado ou Denegado.")
                 : QStringLiteral(", não localizado. O Documento deverá estar Cancelado.")));
        edtNumeroDocumento->setFocus(Qt::OtherFocusReason);
        AbortHeaderCheck();
    }
    // The number is checked even on a row that is just being viewed; the related columns are
    // written while the row is in edit.
    if (!editando())
        return;
    const QVariant serie = q->FieldByName(QStringLiteral("serie")).Value();
    campo(QStringLiteral("SERIE_NOTA_SAIDA")).SetValue(serie);
    // The series goes into two columns of the row, the outgoing note's and the reception's own,
    // and they must stay equal.
    campo(QStringLiteral("Série")).SetValue(serie);
    // This key identifies the document exactly, whereas its number alone can occur more than once.
    campo(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))
        .SetValue(q->FieldByName(QStringLiteral("sequencial_nota_saida")).Value());
    // The number is also stored as the incoming note and as the document, so all three columns
    // agree.
    const QVariant documento = numero.Value();
    campo(QStringLiteral("Número Nota Entrada")).SetValue(documento);
    campo(QStringLiteral("DOCUMENTO")).SetValue(documento);
}

// ---- store ----

void Retorno::btnAlmoxarifadoClick() {
    // The exit check is handed over as the callback, so a store picked from the search is tested
    // like a typed one.
    headerLookup_.LookUpStore(btnAlmoxarifado, edtAlmoxarifado, [this] { edtAlmoxarifadoExit(); });
}

void Retorno::edtAlmoxarifadoExit() {
    // Also reached from the box routines through AlmoxarifadoInformado, not just from leaving the
    // field.
    headerLookup_.CheckStore();
}

// ---- destination ----

void Retorno::btnDestinoClick() {
    // Passes 1 when the station may address chambers and 0 otherwise. edtDestinoExit passes the
    // same value, so the check uses the rule the search was made with.
    headerLookup_.LookUpDestination(btnDestino, edtDestino, vPermiteEnderecarCamara ? 1 : 0,
                                    [this] { edtDestinoExit(); });
}

void Retorno::edtDestinoExit() {
    headerLookup_.CheckDestination(edtDestino, vPermiteEnderecarCamara ? 1 : 0);
}

// ---- label language ----

void Retorno::btnIdiomaClick() {
    headerLookup_.LookUpLanguage(btnIdioma, edtIdioma, [this] { edtIdiomaExit(); });
}

void Retorno::edtIdiomaExit() {
    // Takes both controls directly, as the language is not among the columns bound to the header.
    headerLookup_.CheckLanguage(edtIdioma, txtIdioma);
}

// ---- scale and devices ----

void Retorno::cmbBalancaExit() {
    TrocaBalanca();
}

void Retorno::TrocaBalanca() {
    // No selection gives a null item. Locate also moves the query to the chosen scale, so
    // cbPaletizarClick then reads the printer port of that row.
    const QVariant item = cmbBalanca->currentData();
    if (item.isNull() || !qryBalanca->Locate(QStringLiteral("ID_PARAMETRO_BALANCA_ITEM"), {item}))
        return;
    // Loads the chosen scale's settings first, as the parser, the port and the packet delimiters
    // set below all take their values from them.
    CarregaParametrizacaoPeriferico(empresaLista().toInt(), NomeTerminal(), item.toInt(),
                                    parametroPeriferico);
    // The parser is set up for routine type G alone; for other types it keeps the settings it had.
    if (parametroPeriferico.TipoRotinaBalanca == QLatin1String("G"))
        ConfiguraBalanca();
    AbreBalanca();
    FormaEntrada();
    DefineDelimitadoresBalanca();
}

void Retorno::ConfiguraBalanca() {
    const TParametrizacaoPeriferico& p = parametroPeriferico;
    // The form's parser and the box entry's read the scale's frames with the same settings.
    for (TBalanca* balanca : {objBalanca.get(), &entrada.objBalanca}) {
        // The parsers hold 16-bit numbers, so a setting above 32767 would not survive the cast.
        balanca->PosicaoCaracterEstabilizacao = std::int16_t(p.PosicoesInicioEstab);
        balanca->CaracterPesoEstavel = p.CaracterEstab;
        balanca->PosicaoInicioPeso = std::int16_t(p.PosicoesInicioPeso);
        balanca->TamanhoPeso = std::int16_t(p.TamanhoString);
        balanca->CasasDecimaisPeso = std::int16_t(p.NumeroDecimais);
        balanca->UtilizaEstabilizacaoBalanca = std::int16_t(p.UtilizaEstabilizacaoBalanca);
        balanca->QuantidadeVerificacoesPeso = std::int16_t(p.QuantidadeVerificacaoPeso);
    }
    // The waiting time belongs to the box entry alone and is therefore set outside the loop.
    entrada.tempoEspera = p.TempoEspera;
}

void Retorno::DefineDelimitadoresBalanca() {
    // Called after each loading of scale settings, since the packet component would otherwise go
    // on cutting packets by the former scale's delimiters.
    detailform::SetScaleDelimiters(*ComDataPacketBalanca, parametroPeriferico);
}

void Retorno::AbreBalanca() {
    AbrePortaBalanca(ComPortBalanca, parametroPeriferico);
}

void Retorno::AbreLeitor() {
    // The field is meant for a reader that types, while the port below is opened for a serial one;
    // a station of type L opens no reader port.
    pnlTopoCodBar->setVisible(rgFormaEntrada->ItemIndex() == kItemLeitor && leitorTeclado());
    if (parametroPeriferico.TipoLeitor == QLatin1String("S"))
        AbrePortaLeitor(ComPortLeitor, ComDataPacketLeitor, parametroPeriferico);
}

void Retorno::FechaBalanca() {
    ComPortBalanca->Close();
}

void Retorno::SuspendeLeitor() {
    // The port stays open and just its discard-null setting is switched on; RetomaLeitor switches
    // it off again. A station without a usable port is no reason to stop, so errors are ignored.
    IgnoreErrors([this] { ComPortLeitor->SetDiscardNull(true); });
}

void Retorno::RetomaLeitor() {
    if (parametroPeriferico.TipoLeitor != QLatin1String("S"))
        return;
    // The buffer is emptied before the setting is lifted, so codes read during the pause do not
    // enter as boxes. A port closed meanwhile is opened first.
    IgnoreErrors([this] {
        if (!ComPortLeitor->Connected())
            ComPortLeitor->Open();
        ComPortLeitor->ClearBuffer(true, true);
        ComPortLeitor->SetDiscardNull(false);
    });
}

// ---- label and palletising ----

void Retorno::ckbImprimeEtiquetaClick() {
    pnlPortaImpressora->setVisible(ckbImprimeEtiqueta->isChecked());
}

void Retorno::cbPaletizarClick() {
    // The port comes from the row of the current scale; a closed or empty query gives no port.
    const QString porta = qryBalanca->Active() && !qryBalanca->IsEmpty()
                              ? qryBalanca->FieldByName(QStringLiteral("PORTA_IMPRESSORA_1")).AsString()
                              : QString();
    if (cbPaletizar->isChecked() && porta.isEmpty()) {
        HeaderError(
            QStringLiteral("Atenção! É para realizar Paletização é necessário configurar a Impressora nos "
                           "Parametros de Produto/Estação de Trabalho/Impressoras. Por favor, verifique!"));
        // The tick is removed before breaking off, so the screen does not show palletising as
        // active. Doing so from code does not call this handler again.
        cbPaletizar->setChecked(false);
        AbortHeaderCheck();
    }
    pnlPaletizar->setVisible(cbPaletizar->isChecked());
    // Either use of the printer keeps the port list on screen, so unticking one does not hide it
    // from the other.
    pnlPortaImpressora->setVisible(cbPaletizar->isChecked() || ckbImprimeEtiqueta->isChecked());
    // Reached with the box unticked: the panel is hidden and the frame needs no data.
    if (!pnlPaletizar->isVisibleTo(this))
        return;
    // A port that is not in the list gives index -1, which leaves the list without a selection and
    // its text empty.
    cmbPortaImpressora->setCurrentIndex(cmbPortaImpressora->findText(porta));
    preparaFrame();
    // Without a product in the grid the frame gets 0.
    F_FramePaletizar1->sequencial_produto =
        Q_ItemRecepcaoProduto->Active() && !Q_ItemRecepcaoProduto->IsEmpty()
            ? Q_ItemRecepcaoProduto->FieldByName(QStringLiteral("sequencial_produto")).AsFloat()
            : 0;
    // Set directly as well, because the list sends no change signal when the same port was already
    // selected.
    F_FramePaletizar1->porta_impressora = cmbPortaImpressora->currentText();
}

void Retorno::cmbPortaImpressoraChange() {
    F_FramePaletizar1->porta_impressora = cmbPortaImpressora->currentText();
}

void Retorno::preparaFrame() {
    const double produto =
        Q_ItemRecepcaoProduto->Active() && !Q_ItemRecepcaoProduto->IsEmpty()
            ? Q_ItemRecepcaoProduto->FieldByName(QStringLiteral("sequencial_produto")).AsFloat()
            : 0;
    // Gives the frame its company, current product and reception. Run by FormShow and again when
    // palletising is ticked, while moving through the grid calls atualizaFrame instead.
    F_FramePaletizar1->PrepararFrame(empresaLista().toDouble(), produto, 1, 0,
                                     campo(QStringLiteral("ID_RECEPCAO_PRODUTO")).AsFloat(),
                                     QStringLiteral("R"));
}

void Retorno::atualizaFrame() {
    const double produto =
        Q_ItemRecepcaoProduto->Active() && !Q_ItemRecepcaoProduto->IsEmpty()
            ? Q_ItemRecepcaoProduto->FieldByName(QStringLiteral("sequencial_produto")).AsFloat()
            : 0;
    // Renews the pallet list for the current product without the full preparation. The product and
    // the two numbers after it match those given to PrepararFrame.
    F_FramePaletizar1->AtualizaGridPallet(produto, 1, 0,
                                          campo(QStringLiteral("ID_RECEPCAO_PRODUTO")).AsFloat());
}

// ---- item grid ----

void Retorno::AbreItensRecepcao() {
    // Reloads the grid from the database; it is called on show, after a box is recorded and after
    // the dialogs. Without the list's rows there is no reception to read.
    if (!MainTable)
        return;
    // Closed before the parameter changes, so Open runs the query for the reception now in the
    // header.
    Q_ItemRecepcaoProduto->Close();
    Q_ItemRecepcaoProduto->ParamByName(QStringLiteral("id_recepcao_produto"))
        .SetValue(campo(QStringLiteral("ID_RECEPCAO_PRODUTO")).Value());
    Q_ItemRecepcaoProduto->Open();
    // The formats are set before the columns are shown. PESO_ITEM gets one as well, though the
    // grid does not show it.
    for (const char* nome : {"PESO", "PESO_ITEM"})
        Q_ItemRecepcaoProduto->FieldByName(QString::fromLatin1(nome))
            .SetDisplayFormat(QStringLiteral(",#0.000"));
    detailform::ShowItemColumns(*Q_ItemRecepcaoProduto, *DS_ItemRecepcaoProduto, grdItens, itensModelo_,
                                kColunasItens);
    // Read from the totals that each row carries, so they cover the whole reception and not just
    // the current line.
    lblTotais->setText(detailform::ItemTotals(*Q_ItemRecepcaoProduto, ",#0.000", ",#0"));
    // Called directly, so the locks and the frame are also right when opening the query gave no
    // scroll signal, for example with an empty grid.
    Q_ItemRecepcaoProdutoAfterScroll();
}

void Retorno::Q_ItemRecepcaoProdutoAfterScroll() {
    if (!MainTable || !Q_ItemRecepcaoProduto->Active())
        return;
    // The header is free until the first box is received. After that date, entity and document are
    // locked, because the boxes already recorded belong to them; store and destination stay open.
    const bool livre = Q_ItemRecepcaoProduto->IsEmpty();
    edtDataRecepcao->setReadOnly(!livre);
    for (platform::TDBEdit* e : {edtEntidade, edtNumeroDocumento})
        e->setReadOnly(!livre);
    // The buttons are locked along with the edits, otherwise a search could still replace the
    // value.
    for (QToolButton* b : {btnEntidade, btnNumeroDocumento})
        b->setEnabled(livre);
    atualizaFrame();
}

void Retorno::posicionaProduto(const QVariant& sequencialProduto) {
    AbreItensRecepcao();
    // A null product reloads the grid and leaves it where it opens. The search goes by product
    // alone, although one product may have a row for each store and destination.
    if (!sequencialProduto.isNull())
        Q_ItemRecepcaoProduto->Locate(QStringLiteral("SEQUENCIAL_PRODUTO"), {sequencialProduto});
}

bool Retorno::RecepcaoEncerrada() {
    // Asks the database instead of the list's row, which may be older than a closing done at
    // another station.
    platform::Query q(kDataBase);
    linhas(q, {"SELECT /*PRG #000*/ DATA_ENCERRAMENTO", "  FROM VORKA_VEN.RECEPCAO_PRODUTO",
               " WHERE ID_RECEPCAO_PRODUTO = :ID_RECEPCAO_PRODUTO"});
    q.ParamByName(QStringLiteral("ID_RECEPCAO_PRODUTO"))
        .SetValue(campo(QStringLiteral("ID_RECEPCAO_PRODUTO")).Value());
    q.Open();
    // A missing row counts as not closed; the column is read just when a row exists.
    return !q.IsEmpty() && !q.Fields(0).IsNull();
}

void Retorno::b_DetalheClick() {
    const bool leitor = campo(QStringLiteral("Forma Entrada")).AsString() == QLatin1String("L");
    if (leitor)
        SuspendeLeitor();
    // Resumes the reader however the method ends, including the early return below.
    struct Retoma {
        Retorno* form;
        bool leitor;
        ~Retoma() {
            if (leitor)
                form->RetomaLeitor();
        }
    } retoma{this, leitor};
    // Read before the dialog opens and used to enable its buttons; a closing during the dialog
    // does not change them.
    const bool encerrada = RecepcaoEncerrada();
    if (!GroupBoxProdutos->isVisible() || !Q_ItemRecepcaoProduto->Active())
        return;
    // An empty grid has no current product: the dialog then lists no box.
    const bool vazio = Q_ItemRecepcaoProduto->IsEmpty();
    const QVariant produto =
        vazio ? QVariant() : Q_ItemRecepcaoProduto->FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).Value();
    // Declared after the reader's guard and thus destroyed before it: the grid is reloaded on the
    // same product first, and then the reader may deliver boxes again. Errors are ignored, since a
    // destructor must not let an exception out.
    struct Reabre {
        Retorno* form;
        QVariant produto;
        ~Reabre() {
            IgnoreErrors([this] { form->posicionaProduto(produto); });
        }
    } reabre{this, produto};
    TF_Recepcao_Produto_Detalhe_Item dialogo(this, lista_);
    if (!vazio)
        dialogo.CODIGO_DESCRICAO_PRODUTO =
            Q_ItemRecepcaoProduto->FieldByName(QStringLiteral("CODIGO_DESCRICAO_PRODUTO")).AsString();
    // An empty grid passes product 0, as a null variant converts to 0.
    dialogo.AbreItens(campo(QStringLiteral("ID_RECEPCAO_PRODUTO")).AsFloat(), produto.toDouble());
    // A closed reception can be looked at, but its boxes can be neither deleted nor changed.
    dialogo.B_Exclui->setEnabled(!encerrada);
    dialogo.B_Altera->setEnabled(!encerrada);
    dialogo.ShowModal();
}

void Retorno::btnEstornarClick() {
    // Declared first, so it runs last: the dialog is gone and the reader's port is back before the
    // grid is reloaded. A grid that was never opened stays closed.
    struct Reabre {
        Retorno* form;
        ~Reabre() {
            if (form->Q_ItemRecepcaoProduto->Active())
                IgnoreErrors([this] { form->AbreItensRecepcao(); });
        }
    } reabre{this};
    // The reversal screen reads the station's serial reader itself: the form lets go of the port
    // while the screen is open and takes it back afterwards, however the screen ends.
    const bool serial = parametroPeriferico.TipoLeitor == QLatin1String("S");
    struct Retoma {
        Retorno& form;
        bool serial;
        ~Retoma() {
            if (serial)
                platform::Guarded([this] { form.AbreLeitor(); });
        }
    } retoma{*this, serial};
    // Closed after the guard is in place, so an error from here on still leads to the port being
    // reopened.
    if (serial)
        platform::Guarded([this] { FechaPorta(ComPortLeitor); });
    // Declared before the dialog that receives it, so it outlives the dialog.
    TDetalheRecepcaoEstorno detalhe;
    detalhe.Lista = lista_;
    TF_Recepcao_Produto_Estornar estorno(this, detalhe);
    estorno.ShowModal();
}

// ---- keys, close ----

void Retorno::FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) {
    // F3 serves the focused field first. If none of these fields has the focus, the key goes on
    // and may close the pallet further down.
    if (key == kTeclaF3) {
        const struct {
            QWidget* campo;
            QToolButton* botao;
        } teclas[] = {
            {edtEntidade, btnEntidade},
            {edtNumeroDocumento, btnNumeroDocumento},
            {edtAlmoxarifado, btnAlmoxarifado},
            {edtDestino, btnDestino},
            {edtIdioma, btnIdioma},
            {edtProduto, btnProduto},
            {edtNumeroCaixa, btnNumeroCaixa},
        };
        for (const auto& t : teclas)
            if (t.campo == focusWidget()) {
                // A zero key marks it as used. It is set even if the button is disabled, in which
                // case the click does nothing and F3 does not fall through to the pallet.
                key = 0;
                t.botao->click();
                return;
            }
    }
    // F2 and F6 act while the weighing fields are on screen; with the reader chosen they pass on
    // to the code below.
    if (pnlProduto->isVisible()) {
        const struct {
            int tecla;
            QWidget* campo;
        } focos[] = {{kTeclaF2, edtProduto}, {kTeclaF6, edtPesoBruto}};
        for (const auto& f : focos)
            if (key == f.tecla && f.campo->isVisible() && f.campo->isEnabled()) {
                key = 0;
                f.campo->setFocus(Qt::ShortcutFocusReason);
                return;
            }
    }
    if (pnlPaletizar->isVisible()) {
        // A disabled button leaves the key unused, so the base form still gets it.
        if (key == kTeclaF3 && F_FramePaletizar1->btnEncerrarPallet->isEnabled()) {
            key = 0;
            F_FramePaletizar1->btnEncerrarPallet->click();
            // The closing changes the pallets, so their list is read again at once.
            atualizaFrame();
            return;
        }
        const struct {
            int tecla;
            QPushButton* botao;
        } botoes[] = {{kTeclaF8, F_FramePaletizar1->btnEtiquetaPallet},
                      {kTeclaF7, F_FramePaletizar1->btnEnderecarPallet}};
        for (const auto& b : botoes)
            if (key == b.tecla && b.botao->isEnabled()) {
                key = 0;
                b.botao->click();
                return;
            }
    }
    // Gets the keys that were not used above, with their original value.
    TF_DetailGrid5::FormKeyDown(key, modifiers);
}

bool Retorno::eventFilter(QObject* watched, QEvent* event) {
    // The field's own events are watched here without being consumed: the base class decides the
    // result, so typing and focus work as usual.
    if (watched == edtPesoBruto && event->type() == QEvent::FocusIn)
        platform::Guarded([this] { edtPesoBrutoEnter(); });
    else if (watched == edtPesoBruto && event->type() == QEvent::KeyPress)
        platform::Guarded([this, key = static_cast<QKeyEvent*>(event)->key()] { edtPesoBrutoKeyDown(key); });
    return TF_DetailGrid5::eventFilter(watched, event);
}

void Retorno::FormClose(platform::CloseAction& action) {
    // Set first, so exit events and packets that arrive during closing no longer start a box
    // routine.
    vAtivo = false;
    TF_DetailGrid5::FormClose(action);
    if (action == platform::CloseAction::None)
        return;
    // A port that fails to close must not keep the form open.
    IgnoreErrors([this] {
        FechaPorta(ComPortLeitor);
        FechaBalanca();
    });
    // Closing and opening reads the rows again, so the list shows what was changed on this screen.
    if (MainTable) {
        MainTable->Close();
        MainTable->Open();
    }
    // The form can be shown again, and the last box's number, product and pieces should not greet
    // the next reception.
    if (rgFormaEntrada->ItemIndex() == kItemBalanca) {
        edtNumeroCaixa->clear();
        edtProduto->clear();
        edtPecas->clear();
    }
    // Stored under the form's object name, which keeps this screen's port apart from those of
    // other forms.
    detailform::SavePrinterPort(objectName(), cmbPortaImpressora->currentText());
}

} // namespace plant
