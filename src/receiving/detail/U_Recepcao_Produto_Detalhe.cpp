/*
 * Builds the receiving detail form, binds its header to the row of the receiving list, and runs
 * the station's scale, barcode reader and RFID reader while the form is open. The constructor
 * creates datasets first, then the widgets, then the handlers that point at them. FormShow binds
 * the header and runs a fixed table of steps that load parameters, open the devices and set up the
 * controls; FormClose releases the devices and reloads the list. The steps share MainTable,
 * nomeTerminal and parametroPeriferico, so a step that fills one must run before those that read
 * it.
 */
#include "receiving/detail/U_Recepcao_Produto_Detalhe.h"

#include "core/DataBaseAlias.h"
#include "core/RotinasBalanca.h"
#include "core/U_VORKA.h"
#include "devices/U_FramePaletizar.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/base/IniFile.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/io/ClientSocket.h"
#include "platform/io/ComDataPacket.h"
#include "platform/io/ComPort.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Led.h"
#include "platform/ui/NumEdit.h"
#include "receiving/detail/DetailFormParts.h"
#include "receiving/detail/DetailLayout.h"
#include "receiving/detail/U_Recepcao_Produto_Estornar.h"
#include "receiving/detail/U_Recepcao_Produto_Sequencia.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

namespace plant {

// The destructor clears it when it still points at the form being destroyed, so a newer form's
// pointer survives the end of an older one.
TF_Recepcao_Produto_Detalhe* F_Recepcao_Produto_Detalhe = nullptr;
// Loaded again on each show by carregaPrefixoEmpresa.
QString PrefixoEmpresaEtiqueta;
// Filled together with ModeloLeitorRFIDRecepcao by carregaLeitorRFID on each show; both belong to
// the same station's reader and should be read as a pair.
TReaderRFID LeitorRFIDRecepcao;
quint8 ModeloLeitorRFIDRecepcao = 0;

namespace {

// The two header heights differ by 24 pixels, the room for the pnlProcedencia row.
// mostraProcedencia picks one whenever it shows or hides that row.
constexpr int kAlturaCabecalho = 316;
constexpr int kAlturaCabecalhoProcedencia = 340;
// The least width of a header text.
constexpr int kLarguraTexto = 120;
// File and key under which the last printer port is kept. The section is the form's object name,
// so several forms can share the file.
const QString kArquivoPortaImpressora = QStringLiteral("PORTIMPRESSORA.INI");
const QString kChavePortaImpressora = QStringLiteral("PORTIMPRESSORA");

// The form's designed size; a smaller screen gives it its free area, less the window's title bar.
constexpr QSize kTamanhoTela(1240, 820);
constexpr int kBarraTitulo = 32;

const char* const kPortasImpressora[] = {"TSPRN", "PRN", "LPT1", "LPT2", "LPT3", "COM1", "COM2", "COM3"};

// The product grid: field, title, width; the weight columns show "0.000", the counts "0".
constexpr detailform::ItemColumn kColunasItens[] = {
    {"codigo_produto", "Produto", 60},  {"descricao_produto", "Descrição Produto", 260},
    {"peso", "Peso (Kg)", 80},          {"quantidade_caixa", "Qtd Cx", 55},
    {"quantidade_pc", "Qtd Pcs", 55},   {"codigo_almoxarifado", "Almoxarifado", 95},
    {"nome_almoxarifado", "Nome", 140}, {"descricao_destino", "Destino", 140},
};
// These names, and those in kCamposQuantidade, are column aliases of kItensSql.
// Q_Item_Recepcao_ProdutoAfterOpen looks each one up, so an alias renamed in the SQL must be
// renamed here too.
const char* const kCamposPeso[] = {"PESO", "PESO_ITEM", "PESO_TOTAL"};
const char* const kCamposQuantidade[] = {"QUANTIDADE_PC", "QUANTIDADE_CAIXA", "QUANTIDADE_PC_TOTAL",
                                         "QUANTIDADE_CAIXA_TOTAL"};

// Each item row counts as one box, grouped by product, destination and warehouse. Two boxes of 10
// kg with 4 pieces and 12.5 kg with 5 pieces give peso 22.5, quantidade_pc 9, quantidade_caixa 2
// and PESO_ITEM 2.5. DECODE turns a piece count of 0 into NULL, so the division yields NULL
// instead of an error. The OVER () sums repeat the totals of the whole receiving on each row. The
// outer join keeps boxes without a warehouse.
const char* const kItensSql[] = {
    "SELECT /*PRG #315*/ p.sequencial_produto, p.codigo_produto,",
    "       p.codigo_produto || ' - ' || p.descricao_faturamento codigo_descricao_produto,",
    "       p.descricao descricao_produto, d.descricao descricao_destino, d.codigo_destino,",
    "       a.codigo_almoxarifado, a.descricao nome_almoxarifado,",
    "       SUM(i.peso) peso, SUM(i.peso) / DECODE(SUM(i.quantidade), 0, NULL, SUM(i.quantidade)) PESO_ITEM,",
    "       SUM(i.quantidade) quantidade_pc, COUNT(*) quantidade_caixa,",
    "       SUM(SUM(i.peso)) OVER () peso_total, SUM(SUM(i.quantidade)) OVER () quantidade_pc_total,",
    "       SUM(COUNT(*)) OVER () quantidade_caixa_total",
    "  FROM vorka_ven.item_recepcao_produto i, vorka_ven.destino_recepcao_produto d,",
    "       vorka_ven.produto p, vorka_mat.almoxarifado a",
    " WHERE i.id_recepcao_produto = :id_recepcao_produto",
    "   AND d.id_destino_recepcao_produto = i.id_destino_recepcao_produto",
    "   AND p.sequencial_produto = i.sequencial_produto",
    "   AND a.codigo_almoxarifado(+) = i.codigo_almoxarifado",
    " GROUP BY p.sequencial_produto, p.codigo_produto, p.descricao_faturamento, p.descricao,",
    "          d.descricao, d.codigo_destino, a.codigo_almoxarifado, a.descricao",
    " ORDER BY p.codigo_produto",
};

// Adds to the SQL the query already holds, so it is meant for a query whose text is still empty.
// The texts are read as UTF-8.
void linhas(platform::Query& q, std::initializer_list<const char*> texto) {
    for (const char* linha : texto)
        q.SQL().Add(QString::fromUtf8(linha));
}

// Width and height are limited separately. A free area of 1024 by 768 gives a form of 1024 by 736,
// while one of 1920 by 1040 leaves the designed 1240 by 820. Without a screen the designed size is
// used.
void ajustaATela(QWidget& form) {
    QSize tamanho = kTamanhoTela;
    if (const QScreen* tela = form.screen())
        tamanho = tamanho.boundedTo(tela->availableGeometry().size() - QSize(0, kBarraTitulo));
    form.resize(tamanho);
}

// The screen pieces both receiving detail forms are built from.
using namespace detailform;

} // namespace

TF_Recepcao_Produto_Detalhe::TF_Recepcao_Produto_Detalhe(QWidget* owner, ReceivingList* lista)
    : TF_DetailGrid5(owner, QStringLiteral("F_Recepcao_Produto_Detalhe")), lista_(lista) {
    // FormCreate 1
    v_gerada_automatico_ordem_transferencia = false;
    // 2: the base form's creation ran above.
    SetCaption(QStringLiteral("Detalhe Recepção Produto"));
    // The datasets come first because later steps need them: criaGrupoProdutos, for one,
    // dereferences DS_Item_Recepcao_Produto.
    criaDatasets();
    criaCabecalho();
    // Fills pnlControles, which criaCabecalho has just created, so these two calls cannot change
    // places.
    criaControles();
    criaAreaCaixas();
    // The tables inside copy widget pointers when they are built, so every widget they name must
    // already exist.
    criaComandos();
    // The GRF button gets its click here and not in criaBotoes, so this call has to follow
    // criaComandos, which creates the button.
    ligaPesagem();
    ajustaATela(*this);
    // 3 to 5
    UltimaTag = QStringLiteral("0");
    // The sequence form keeps to this form by reference, which is why the destructor deletes it
    // before anything else.
    F_Recepcao_Produto_Sequencia = new TF_Recepcao_Produto_Sequencia(*this);
    // 5: the generic frame parser is the scale side's (balanca), made with the form.
}

TF_Recepcao_Produto_Detalhe::~TF_Recepcao_Produto_Detalhe() {
    // FormDestroy
    delete std::exchange(F_Recepcao_Produto_Sequencia, nullptr);
    // Done while the grid and its source both still exist; they belong to this form and go away
    // after the destructor's body.
    ReleaseItemsGrid(cxGrid2, DS_Item_Recepcao_Produto);
    if (F_Recepcao_Produto_Detalhe == this)
        F_Recepcao_Produto_Detalhe = nullptr;
}

// ---- components ----

void TF_Recepcao_Produto_Detalhe::criaDatasets() {
    // The SQL is set once here; AbreItensRecepcao then changes just the parameter and reopens it.
    Q_Item_Recepcao_Produto = NamedQuery("Q_Item_Recepcao_Produto", kItensSql);
    // Runs after each opening, so formats, columns, footer and the lock on the date are renewed
    // whenever the items are reloaded.
    Q_Item_Recepcao_Produto->AfterOpen = [this](platform::Query&) { Q_Item_Recepcao_ProdutoAfterOpen(); };
    // USER is the user of the database session, so the query takes no parameter and the rights it
    // reads belong to the database login, not to the Windows user.
    Q_Funcionario = NamedQuery("Q_Funcionario");
    linhas(*Q_Funcionario, {"SELECT /*PRG #315*/ f.peso_manual, f.permitir_pesagem_recepcao_aut,",
                            "       f.permite_estornar_recepcao", "  FROM vorka_rh.funcionario f",
                            " WHERE f.username LIKE USER"});
    Q_Parametros = NamedQuery("Q_Parametros");
    linhas(*Q_Parametros, {"SELECT /*PRG #315*/ p.tara_carretilha, p.tara_gancheira, p.mensagem_automatica,",
                           "       p.layout_gancheira", "  FROM vorka_pcp.parametros p",
                           " WHERE p.codigo_empresa = :codigo_empresa"});
    // Both sides are put in upper case, so the station is found however its name was typed. The
    // row also supplies PERMITE_ENDERECAR_CAMARA and PORTA_IMPRESSORA_1 to the show steps.
    qryParametroBalancaLeitor = NamedQuery("qryParametroBalancaLeitor");
    linhas(*qryParametroBalancaLeitor,
           {"SELECT /*PRG #314*/ pb.*", "  FROM VORKA_PCP.PARAMETRO_BALANCA pb",
            " WHERE UPPER(pb.ESTACAO) = UPPER(:P_ESTACAO)", "   AND pb.CODIGO_EMPRESA = :P_EMPRESA"});
    // The default scale sorts first, as carregaBalancaEstacao reads the first row. With item 7
    // having no padrao and item 9 having padrao 1, item 9 comes first; between equals the lower
    // item id wins.
    qryBalanca = NamedQuery("qryBalanca");
    linhas(*qryBalanca,
           {"SELECT /*PRG #315*/ b.nome_modelo_balanca descricao_balanca, b.id_balanca,",
            "       i.id_parametro_balanca_item, NVL(i.padrao, 0) padrao",
            "  FROM vorka_pcp.parametro_balanca_item i, vorka_pcp.balanca b,",
            "       vorka_pcp.parametro_balanca p", " WHERE b.id_balanca = i.id_balanca",
            "   AND p.id_parametro_balanca = i.id_parametro_balanca",
            "   AND p.codigo_empresa = :codigo_empresa", "   AND UPPER(p.estacao) = UPPER(:nome_estacao)",
            " ORDER BY NVL(i.padrao, 0) DESC, i.id_parametro_balanca_item"});
    // The outer join keeps the company's row even when no pallet layout is set or found; ativo is
    // then null.
    Q_PalletGRF = NamedQuery("Q_PalletGRF");
    linhas(*Q_PalletGRF, {"SELECT /*PRG #315*/ p.layout_pallet_homogeneo, l.ativo",
                          "  FROM vorka_pcp.parametros p, vorka_ven.layout_exp l",
                          " WHERE l.id_layout_exp(+) = p.layout_pallet_homogeneo",
                          "   AND p.codigo_empresa = :codigo_empresa"});
    // The layouts to look for are not parameters but rows of CLAUSULA_IN under key 33.
    // preparaGraficosEtiqueta must write those rows before it opens this query.
    Q_GRF = NamedQuery("Q_GRF");
    linhas(*Q_GRF,
           {"SELECT /*PRG #315*/ DISTINCT g.ID_PACOTE_GRF",
            "  FROM VORKA_VEN.LAYOUT_EXP_GRF g, VORKA_PCP.PACOTE_GRF p",
            " WHERE p.ID_PACOTE_GRF = g.ID_PACOTE_GRF",
            "   AND g.ID_LAYOUT_EXP IN (SELECT c.NUMERO FROM VORKA.CLAUSULA_IN c WHERE c.CHAVE = 33)"});
    // These datasets are created by name alone; no SQL is given to them at this point. Each entry
    // holds the address of the member that receives the new dataset.
    const NamedDataSet outras[] = {
        {&Q_AddItemRecepcao, "Q_AddItemRecepcao"},
        {&Q_InserirGancheira, "Q_InserirGancheira"},
        {&Q_LocalizaCaixa, "Q_LocalizaCaixa"},
        {&Q_CaixaRecepcionada, "Q_CaixaRecepcionada"},
        {&Q_Tara, "Q_Tara"},
        {&Q_PesoBruto, "Q_PesoBruto"},
        {&Q_PesoEmbalagem, "Q_PesoEmbalagem"},
        {&Q_LinhaProduto, "Q_LinhaProduto"},
        {&Q_VerificaProdutoComposto, "Q_VerificaProdutoComposto"},
        {&Q_Produto_C_Osso, "Q_Produto_C_Osso"},
        {&Q_ProdutoTerceiro, "Q_ProdutoTerceiro"},
        {&Q_EtqExpProdutoPeso, "Q_EtqExpProdutoPeso"},
        {&Q_LocalizaProdutoPeso, "Q_LocalizaProdutoPeso"},
        {&Q_BuscaPallet, "Q_BuscaPallet"},
        {&Q_Similar, "Q_Similar"},
        {&Q_CaixasRecepcionadas, "Q_CaixasRecepcionadas"},
        {&Q_PALLET, "Q_PALLET"},
        {&Q_LocalizaProduto, "Q_LocalizaProduto"},
        {&Q_ParametoCodigoBarras, "Q_ParametoCodigoBarras"},
        {&qryLocalizaMaterialFornecedor, "qryLocalizaMaterialFornecedor"},
        {&qryValidaEtqFornecedor, "qryValidaEtqFornecedor"},
        {&qryParametrosCodigoBarraFornecedor, "qryParametrosCodigoBarraFornecedor"},
        {&Q_ValidaAlmoxarifadoNotaEntrada, "Q_ValidaAlmoxarifadoNotaEntrada"},
        {&Q_Armazem, "Q_Armazem"},
        {&Q_LayoutRetornoArmazenagem, "Q_LayoutRetornoArmazenagem"},
    };
    CreateDataSets(outras);
    // Takes the query by reference, so Q_Item_Recepcao_Produto must have been created above.
    DS_Item_Recepcao_Produto = ItemsSource(this, "DS_Item_Recepcao_Produto", *Q_Item_Recepcao_Produto);

    // Creates the port and packet pairs of reader and scale and stores them through the four
    // pointers listed. LiberaLeitor, AbreLeitor and AbreBalanca rely on them being there.
    detailform::BuildSerialDevices(this, "ComDataPacket1",
                                   {ComPortLeitor, ComDataPacket1, ComPortBalanca, ComDataPacketBalanca});
    // This socket serves a scale reached over the network, while ssClient serves the RFID reader.
    // They are separate so that closing one leaves the other connected.
    ssClientBalanca = new platform::ClientSocket(this);
    ssClientBalanca->setObjectName(QStringLiteral("ssClientBalanca"));
    ssClient = new platform::ClientSocket(this);
    ssClient->setObjectName(QStringLiteral("ssClient"));
}

void TF_Recepcao_Produto_Detalhe::criaCabecalho() {
    const detailform::TopArea topo = detailform::BuildTopArea(*this, "Panel1");
    Panel1 = topo.header;
    Panel1->setFixedHeight(kAlturaCabecalho);
    // The four calls create the widgets without placing them; dispoeCabecalho then lays them out,
    // so a pointer it names must have been set by one of them.
    criaIdentificacao();
    criaDocumentos();
    criaTransporte();
    criaDestinoEOrigem();
    dispoeCabecalho(*topo.grid);
    pnlControles = detailform::AddStationPanel(topo);
}

void TF_Recepcao_Produto_Detalhe::criaIdentificacao() {
    QWidget* p = Panel1;
    DBText6 = HeaderText(p, "DBText6", kLarguraTexto);
    edtTipoRecepcao = HeaderText(p, "edtTipoRecepcao", kLarguraTexto);
    DBEdit1 = HeaderEdit(p, "DBEdit1", 80);
    B_Entidade = LookupButton(p, "B_Entidade");
    DBText1 = HeaderText(p, "DBText1", kLarguraTexto);
    DBEdit2 = HeaderEdit(p, "DBEdit2", 80);
    // Hidden from the start, yet it is laid out and bound to "Número Pedido", the same header
    // field as dbPedLocal.
    DBEdit2->setVisible(false);
    AdrockDBDateTimeEdit1 = new platform::TDBDateEdit(p, QStringLiteral("AdrockDBDateTimeEdit1"));
    // Captions and stored letters are parallel lists: the third caption, Manual, stores "M". The
    // positions matter as well, since AbreLeitor tests index 0 for Leitor and retomaFormaManual
    // selects index 2, so a new form belongs at the end.
    rgFormaEntrada = new platform::TDBRadioGroup(
        p, QStringLiteral("rgFormaEntrada"), QStringLiteral("Forma Entrada"),
        {QStringLiteral("Leitor"), QStringLiteral("Balança"), QStringLiteral("Manual"),
         QStringLiteral("Peso Padrão"), QStringLiteral("Arquivo")},
        {QStringLiteral("L"), QStringLiteral("B"), QStringLiteral("M"), QStringLiteral("P"),
         QStringLiteral("A")},
        5);
    pnlTipoDocumento = Panel(p, "pnlTipoDocumento");
    // The same pairing of captions and stored letters as in rgFormaEntrada: Romaneio "R", Nota
    // "N", Pedido "P".
    rgTipoDocumento = new platform::TDBRadioGroup(
        pnlTipoDocumento, QStringLiteral("rgTipoDocumento"), QStringLiteral("Tipo Documento"),
        {QStringLiteral("Romaneio"), QStringLiteral("Nota"), QStringLiteral("Pedido")},
        {QStringLiteral("R"), QStringLiteral("N"), QStringLiteral("P")}, 3);
    Row(pnlTipoDocumento, {rgTipoDocumento}, false);
}

void TF_Recepcao_Produto_Detalhe::criaDocumentos() {
    QWidget* p = Panel1;
    DBEdit3 = HeaderEdit(p, "DBEdit3", 90);
    DBEdit4 = HeaderEdit(p, "DBEdit4", 40);
    btnNota = LookupButton(p, "btnNota");
    // While this button is hidden, F3 in DBEdit3 finds no usable lookup, because FormKeyDown asks
    // whether the button is visible.
    btnNota->setVisible(false);
    pnlNota = RowPanel(p, "pnlNota",
                       {Label(QStringLiteral("Nota Entrada"), p), DBEdit3, Label(QStringLiteral("Série"), p),
                        DBEdit4, btnNota});
    dbRomaneio = HeaderEdit(p, "dbRomaneio", 90);
    btnRomaneio = LookupButton(p, "btnRomaneio");
    pnlRomaneio = RowPanel(p, "pnlRomaneio", {Label(QStringLiteral("Romaneio"), p), dbRomaneio, btnRomaneio});
    dbPedExportacao = HeaderEdit(p, "dbPedExportacao", 90);
    pnlPedExportacao =
        RowPanel(p, "pnlPedExportacao", {Label(QStringLiteral("Pedido Exportação"), p), dbPedExportacao});
    dbOvExportacao = HeaderEdit(p, "dbOvExportacao", 90);
    btnOvExportacao = LookupButton(p, "btnOvExportacao");
    pnlOvExportacao = RowPanel(p, "pnlOvExportacao",
                               {Label(QStringLiteral("OV Exportação"), p), dbOvExportacao, btnOvExportacao});
    dbPedLocal = HeaderEdit(p, "dbPedLocal", 90);
    btnPedLocal = LookupButton(p, "btnPedLocal");
    pnlPedLocalExportacao =
        RowPanel(p, "pnlPedLocalExportacao",
                 {Label(QStringLiteral("Pedido Exportação Local"), p), dbPedLocal, btnPedLocal});
}

void TF_Recepcao_Produto_Detalhe::criaTransporte() {
    QWidget* p = Panel1;
    DBEdit6 = HeaderEdit(p, "DBEdit6", 50);
    DBEdit8 = HeaderEdit(p, "DBEdit8", 80);
    B_OrdemCompra = LookupButton(p, "B_OrdemCompra");
    pnlOrdemCompra = RowPanel(p, "pnlOrdemCompra",
                              {Label(QStringLiteral("Ordem Compra"), p), DBEdit6,
                               Label(QStringLiteral("/"), p), DBEdit8, B_OrdemCompra});
    DBEdit5 = HeaderEdit(p, "DBEdit5", 80);
    SpeedButton1 = LookupButton(p, "SpeedButton1");
    DBText7 = HeaderText(p, "DBText7", kLarguraTexto);
    DBEdit10 = HeaderEdit(p, "DBEdit10", 90);
    edtPesagem = HeaderEdit(p, "edtPesagem", 80);
    btnPesagem = LookupButton(p, "btnPesagem");
    lblPesagem = Label(QStringLiteral("Pesagem"), p, "lblPesagem");
}

void TF_Recepcao_Produto_Detalhe::criaDestinoEOrigem() {
    QWidget* p = Panel1;
    dbDestino = HeaderEdit(p, "dbDestino", 80);
    b_Destino = LookupButton(p, "b_Destino");
    DBText4 = HeaderText(p, "DBText4", kLarguraTexto);
    dbAlmoxarifado = HeaderEdit(p, "dbAlmoxarifado", 80);
    B_Almoxarifado = LookupButton(p, "B_Almoxarifado");
    DBText3 = HeaderText(p, "DBText3", kLarguraTexto);
    dbPecuarista = HeaderEdit(p, "dbPecuarista", 80);
    btnPecuarista = LookupButton(p, "btnPecuarista");
    DBTextPecuarista = HeaderText(p, "DBTextPecuarista", kLarguraTexto);
    Label33 = Label(QStringLiteral("Pecuarista"), p, "Label33");
    dbProcedencia = HeaderEdit(p, "dbProcedencia", 80);
    btnProcedencia = LookupButton(p, "btnProcedencia");
    dbtProcedencia = HeaderText(p, "dbtProcedencia", kLarguraTexto);
    pnlProcedencia =
        RowPanel(p, "pnlProcedencia",
                 {Label(QStringLiteral("Habilitação"), p), dbProcedencia, btnProcedencia, dbtProcedencia});
    // One document panel shows at a time; the others start hidden.
    for (QWidget* w : {pnlRomaneio, pnlPedExportacao, pnlOvExportacao, pnlPedLocalExportacao})
        w->setVisible(false);
    DBEdit7 = HeaderEdit(p, "DBEdit7", 160);
    DBMemo1 = new platform::TDBMemo(p, QStringLiteral("DBMemo1"));
    DBMemo1->setFixedHeight(48);
}

void TF_Recepcao_Produto_Detalhe::dispoeCabecalho(QGridLayout& g) {
    // Each row gives a caption, the name of its panel and its cells; a cell with a null widget is
    // a caption inside the row. The document row holds all five document panels, since hidden ones
    // take no room in a Qt layout.
    const CaptionRow linhas[] = {
        {"Código", "pnlCodigo", {{DBText6}, {nullptr, "Tipo Recepção"}, {edtTipoRecepcao}}},
        {"Entidade", "pnlEntidade", {{DBEdit1}, {B_Entidade}, {DBText1}, {DBEdit2}}},
        {"Data Recepção",
         "pnlData",
         {{AdrockDBDateTimeEdit1}, {Label33}, {dbPecuarista}, {btnPecuarista}, {DBTextPecuarista}}},
        {nullptr, "pnlModos", {{rgFormaEntrada}, {pnlTipoDocumento}}, true},
        {"Documento",
         "pnlDocumento",
         {{pnlNota}, {pnlRomaneio}, {pnlPedExportacao}, {pnlOvExportacao}, {pnlPedLocalExportacao}}},
        {"Transportadora", "pnlTransportadora", {{DBEdit5}, {SpeedButton1}, {DBText7}, {pnlOrdemCompra}}},
        {"Placa Veículo",
         "pnlPlaca",
         {{DBEdit10},
          {lblPesagem},
          {edtPesagem},
          {btnPesagem},
          {nullptr, "Certificado Sanitário"},
          {DBEdit7}}},
        {"Destino",
         "pnlDestino",
         {{dbDestino},
          {b_Destino},
          {DBText4},
          {nullptr, "Almoxarifado"},
          {dbAlmoxarifado},
          {B_Almoxarifado},
          {DBText3}}},
        {nullptr, nullptr, {{pnlProcedencia}}},
        {"Observação", nullptr, {{DBMemo1}}, false, Qt::AlignTop},
    };
    // The stretch goes to the row whose index LayCaptionRows returns, so spare height collects
    // there instead of spreading over the caption rows.
    g.setRowStretch(LayCaptionRows(g, Panel1, linhas), 1);
    g.setColumnStretch(1, 1);
}

void TF_Recepcao_Produto_Detalhe::criaControles() {
    QWidget* p = pnlControles;
    QVBoxLayout* v = detailform::StationLayout(p);
    lblBalancaSelecionada = Label(QString(), p, "lblBalancaSelecionada");
    lblBalancaSelecionada->setStyleSheet(QStringLiteral("font-weight: bold;"));
    cbPesoAutomatico = new QCheckBox(QStringLiteral("Pesagem Automática"), p);
    cbPesoAutomatico->setObjectName(QStringLiteral("cbPesoAutomatico"));
    cbGancheira = new QCheckBox(QStringLiteral("Gancheira"), p);
    cbGancheira->setObjectName(QStringLiteral("cbGancheira"));
    SpinGancheira = HookRackSpin(p);
    // Creates the label and printer controls and stores them through the nine pointers; the loop
    // that fills the station panel needs them, so it has to come later.
    BuildLabelControls(p, {"cbImprimeEtq", "cbPortaImpressora", "b_Psqidioma", "lblDescIdioma", false, true},
                       kPortasImpressora,
                       {cbImprimeEtq, cbPaletizar, pnlSIF, edtSif, pnlPortaImpressora, cbPortaImpressora,
                        edtIdioma, b_Psqidioma, lblDescIdioma});

    pnlLayoutIndustrializado = Panel(p, "pnlLayoutIndustrializado");
    edtLayoutEtiqueta = new QLineEdit(pnlLayoutIndustrializado);
    edtLayoutEtiqueta->setObjectName(QStringLiteral("edtLayoutEtiqueta"));
    edtLayoutEtiqueta->setFixedWidth(50);
    // Digits only, and an empty field passes too, so the layout number can be cleared.
    edtLayoutEtiqueta->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edtLayoutEtiqueta));
    btnLayoutEtiqueta = LookupButton(pnlLayoutIndustrializado, "btnLayoutEtiqueta");
    txtEtiqueta = Label(QString(), pnlLayoutIndustrializado, "txtEtiqueta");
    Row(pnlLayoutIndustrializado, {Label(QStringLiteral("Layout"), pnlLayoutIndustrializado),
                                   edtLayoutEtiqueta, btnLayoutEtiqueta, txtEtiqueta});

    auto* gancheira = Panel(p, "pnlGancheira");
    // The check box and its spin box were created on the station panel. They move under a panel of
    // their own so that both share one line and can be added to the column as one widget.
    cbGancheira->setParent(gancheira);
    SpinGancheira->setParent(gancheira);
    Row(gancheira, {cbGancheira, SpinGancheira});
    // The order of this list is the order of the controls from top to bottom.
    for (QWidget* w :
         std::initializer_list<QWidget*>{lblBalancaSelecionada, cbPesoAutomatico, gancheira, cbImprimeEtq,
                                         cbPaletizar, pnlSIF, pnlPortaImpressora, pnlLayoutIndustrializado})
        v->addWidget(w);
    // The stretch at the end takes the spare height and keeps the controls at the top.
    v->addStretch(1);
}

void TF_Recepcao_Produto_Detalhe::criaAreaCaixas() {
    // Fills pnlClient, pnlPaletizar and F_FramePaletizar1 and returns the layout of the box side.
    // The widget that owns this layout becomes the parent of the groups made below.
    QVBoxLayout* v = detailform::BuildBoxArea(*this, {pnlClient, pnlPaletizar, F_FramePaletizar1});
    QWidget* esquerda = v->parentWidget();
    criaGrupoPesagem(esquerda);
    criaCamposPesagem();
    // Places the widgets that criaCamposPesagem has just created, so it cannot run before it.
    dispoePesagem();
    v->addWidget(GroupBoxPesagem);
    // The banner is made after the fields of the group because it has to lie above them.
    criaBannerPesagem();
    criaPaineisEntrada(esquerda, *v);
    criaGrupoProdutos(*v);
}

void TF_Recepcao_Produto_Detalhe::criaGrupoPesagem(QWidget* esquerda) {
    GroupBoxPesagem = new QGroupBox(QStringLiteral("Pesagem"), esquerda);
    GroupBoxPesagem->setObjectName(QStringLiteral("GroupBoxPesagem"));
    auto* gp = new QVBoxLayout(GroupBoxPesagem);
    gp->setContentsMargins(4, 2, 4, 2);
    gp->setSpacing(2);
    QWidget* gb = GroupBoxPesagem;
    // The category has a panel of its own above the product fields, so it can be shown or hidden
    // without moving the cells of the product grid.
    pnlCategoriaRecepcao = Panel(gb, "pnlCategoriaRecepcao");
    DBEditCategoria = new platform::TDBEdit(pnlCategoriaRecepcao, QStringLiteral("DBEditCategoria"));
    DBEditCategoria->setFixedWidth(60);
    SpeedButton4 = LookupButton(pnlCategoriaRecepcao, "SpeedButton4");
    DBText5 = new platform::TDBText(pnlCategoriaRecepcao, QStringLiteral("DBText5"));
    Row(pnlCategoriaRecepcao,
        {Label(QStringLiteral("Categoria"), pnlCategoriaRecepcao), DBEditCategoria, SpeedButton4, DBText5});
    gp->addWidget(pnlCategoriaRecepcao);
    pnlContainerPesagem = Panel(gb, "pnlContainerPesagem");
    gp->addWidget(pnlContainerPesagem);
    pnlProduto = Panel(pnlContainerPesagem, "pnlProduto");
    Row(pnlContainerPesagem, {pnlProduto}, false);
}

void TF_Recepcao_Produto_Detalhe::criaCamposPesagem() {
    QWidget* pp = pnlProduto;
    edtNumeroCaixa = LineField(pp, "edtNumeroCaixa", 110);
    btnNumeroCaixa = LookupButton(pp, "btnNumeroCaixa");
    edProduto = NumberEdit(pp, "edProduto", 0, 80);
    B_Produto = LookupButton(pp, "B_Produto");
    L_Produto = Label(QString(), pp, "L_Produto");
    L_Produto->setMinimumWidth(200);
    lblGrupo = Label(QStringLiteral("Grupo"), pp, "lblGrupo");
    lblDescricaoGrupo = Label(QString(), pp, "lblDescricaoGrupo");
    lblFamilia = Label(QStringLiteral("Família"), pp, "lblFamilia");
    lblDescricaoFamilia = Label(QString(), pp, "lblDescricaoFamilia");
    edtTara = NumberEdit(pp, "edtTara", 3, 80);
    edPeso = NumberEdit(pp, "edPeso", 3, 100);
    edPecas = NumberEdit(pp, "edPecas", 0, 60);
    // Starts hidden although dispoePesagem gives it a cell next to the weight; the cell takes no
    // room until the field is shown.
    edPecas->setVisible(false);
    lblDataAbate = Label(QStringLiteral("Data Abate"), pp, "lblDataAbate");
    cxDataAbate = DateField(pp, "cxDataAbate");
    lblDataValidade = Label(QStringLiteral("Data Validade"), pp, "lblDataValidade");
    cxDataValidade = DateField(pp, "cxDataValidade");
    lblNumeroLote = Label(QStringLiteral("Lote"), pp, "lblNumeroLote");
    EdtNumeroLote = LineField(pp, "EdtNumeroLote", 120, 30);
    LedProduto = new platform::TLed(pp, QStringLiteral("LedProduto"));
    lblPeso = Label(QStringLiteral("0.000"), pp, "lblPeso");
    lblPeso->setStyleSheet(QStringLiteral("font-size: 20px; font-weight: bold;"));
    B_Pesagem = new QPushButton(QStringLiteral("     F5 - Confirma"), pp);
    B_Pesagem->setObjectName(QStringLiteral("B_Pesagem"));
    // Starts disabled. Confirma1Click tests this state, so F5 does nothing until the button has
    // been enabled.
    B_Pesagem->setEnabled(false);
}

void TF_Recepcao_Produto_Detalhe::dispoePesagem() {
    // Three rows: box and product; tare, weight and confirmation; dates and lot.
    auto* pg = new QGridLayout(pnlProduto);
    pg->setContentsMargins(0, 0, 0, 0);
    pg->setVerticalSpacing(2);
    // The captions name the keys F2 and F6, which criaMenu binds to Produto1 and Peso1. Changing a
    // key there means changing the caption here.
    const CaptionRow linhas[] = {
        {"Caixa",
         "",
         {{edtNumeroCaixa},
          {btnNumeroCaixa},
          {nullptr, "Produto<F2>"},
          {edProduto},
          {B_Produto},
          {L_Produto}}},
        {nullptr, "", {{lblGrupo}, {lblDescricaoGrupo}, {lblFamilia}, {lblDescricaoFamilia}}},
        {"Tara",
         "",
         {{edtTara}, {nullptr, "Peso <F6>"}, {edPeso}, {edPecas}, {LedProduto}, {lblPeso}, {B_Pesagem}}},
        {nullptr,
         "",
         {{lblDataAbate},
          {cxDataAbate},
          {lblDataValidade},
          {cxDataValidade},
          {lblNumeroLote},
          {EdtNumeroLote}}},
    };
    // The rows go into the grid on pnlProduto, and the names of the row panels are left empty.
    LayCaptionRows(*pg, pnlProduto, linhas);
    pg->setColumnStretch(1, 1);
}

void TF_Recepcao_Produto_Detalhe::criaBannerPesagem() {
    // The banner lies over the top of the weighing group (placed when it shows), taking no room
    // of its own from the screen.
    pnlPesagemConfirmada =
        Label(QStringLiteral("Pesagem Realizada!") + u'\n' + QStringLiteral("Retire a peça da Balança"),
              GroupBoxPesagem, "pnlPesagemConfirmada");
    pnlPesagemConfirmada->setAlignment(Qt::AlignCenter);
    pnlPesagemConfirmada->setStyleSheet(QStringLiteral("background: #20a020; color: white;"));
    QFont letraBanner = pnlPesagemConfirmada->font();
    letraBanner.setPixelSize(18);
    letraBanner.setBold(true);
    pnlPesagemConfirmada->setFont(letraBanner);
    pnlPesagemConfirmada->setContentsMargins(24, 2, 24, 2);
    // No layout manages the banner, so it must size itself. The hint depends on the font and the
    // margins, which is why both are set first.
    pnlPesagemConfirmada->resize(pnlPesagemConfirmada->sizeHint());
    // Brings it above the fields already in the group; otherwise they could cover it.
    pnlPesagemConfirmada->raise();
    // Hidden until a weighing is confirmed; mostraPesoAConfirmar hides it again on each show.
    pnlPesagemConfirmada->setVisible(false);
}

void TF_Recepcao_Produto_Detalhe::criaPaineisEntrada(QWidget* esquerda, QVBoxLayout& v) {
    // The panels are added from top to bottom: export receiving, barcode entry, warehouse import,
    // then the sales order for local orders.
    pnlTopoProdutos = Panel(esquerda, "pnlTopoProdutos");
    btnRecepcionaExp = new QPushButton(QStringLiteral("Recepcionar Produtos"), pnlTopoProdutos);
    btnRecepcionaExp->setObjectName(QStringLiteral("btnRecepcionaExp"));
    Row(pnlTopoProdutos, {btnRecepcionaExp});
    v.addWidget(pnlTopoProdutos);
    // Creates pnlTopoCodBar and edtCodBar and puts them in the column. AbreLeitor decides
    // afterwards whether the panel shows.
    detailform::BuildCodeBarPanel(&v, pnlTopoCodBar, edtCodBar);
    pnlImportacaoProdutosArmazenagem = Panel(esquerda, "pnlImportacaoProdutosArmazenagem");
    btnRecepcaoProdutoArmazenagem =
        new QPushButton(QStringLiteral("Recepcionar Produtos Armazenagem"), pnlImportacaoProdutosArmazenagem);
    btnRecepcaoProdutoArmazenagem->setObjectName(QStringLiteral("btnRecepcaoProdutoArmazenagem"));
    lbInformation = Label(QString(), pnlImportacaoProdutosArmazenagem, "lbInformation");
    ggProgresso = new QProgressBar(pnlImportacaoProdutosArmazenagem);
    ggProgresso->setObjectName(QStringLiteral("ggProgresso"));
    // The import's button, message and gauge share this panel, so they appear and vanish together.
    Row(pnlImportacaoProdutosArmazenagem, {btnRecepcaoProdutoArmazenagem, lbInformation, ggProgresso});
    v.addWidget(pnlImportacaoProdutosArmazenagem);
    pnlPedidoLocalVenda = Panel(esquerda, "pnlPedidoLocalVenda");
    edtPedidoVenda = new platform::TDBEdit(pnlPedidoLocalVenda, QStringLiteral("edtPedidoVenda"));
    edtPedidoVenda->setFixedWidth(90);
    btnPedidoVenda = LookupButton(pnlPedidoLocalVenda, "btnPedidoVenda");
    DBText2 = new platform::TDBText(pnlPedidoLocalVenda, QStringLiteral("DBText2"));
    ckbPedidoVenda =
        new QCheckBox(QStringLiteral("Expedir Caixas Recepcionadas contra o pedido"), pnlPedidoLocalVenda);
    ckbPedidoVenda->setObjectName(QStringLiteral("ckbPedidoVenda"));
    Row(pnlPedidoLocalVenda, {ckbPedidoVenda, Label(QStringLiteral("Pedido Venda"), pnlPedidoLocalVenda),
                              edtPedidoVenda, btnPedidoVenda, DBText2});
    v.addWidget(pnlPedidoLocalVenda);
}

void TF_Recepcao_Produto_Detalhe::criaGrupoProdutos(QVBoxLayout& v) {
    // Creates the group, the grid and the totals label and stores them through the references in
    // the braces. The group is added to the column below, after the counter panel has been put
    // into it.
    QVBoxLayout* gv =
        detailform::BuildItemsGroup(&v, QStringLiteral("Produtos"), "cxGrid2", *DS_Item_Recepcao_Produto,
                                    false, {GroupBoxProdutos, cxGrid2, itensModelo_, lblTotais});
    pnlContador = Panel(GroupBoxProdutos, "pnlContador");
    txtContador = Label(QStringLiteral("000000"), pnlContador, "txtContador");
    txtContador->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: bold;"));
    btnContador = new QPushButton(QStringLiteral("&Zerar Contador"), pnlContador);
    btnContador->setObjectName(QStringLiteral("btnContador"));
    Row(pnlContador, {Label(QStringLiteral("Etiquetas lidas"), pnlContador), txtContador, btnContador});
    gv->addWidget(pnlContador);
    // The factor 1 gives the product group the spare height, so the grid grows with the window
    // while the entry panels keep theirs.
    v.addWidget(GroupBoxProdutos, 1);
}

void TF_Recepcao_Produto_Detalhe::criaComandos() {
    criaBotoes();
    criaMenu();
    ligaEscolhas();
    ligaPesquisas();
    ligaSaidas();
    ligaGradeProdutos();
}

void TF_Recepcao_Produto_Detalhe::criaBotoes() {
    // The toolbar's buttons in their order, with their click where this form binds it (the GRF
    // button's is bound with the weighing).
    const struct {
        // A pointer to member lets one table row name both the field that receives the button and
        // the handler, so a button is added by adding a row.
        QToolButton* TF_Recepcao_Produto_Detalhe::*botao;
        const char* nome;
        const char* texto;
        const char* dica;
        void (TF_Recepcao_Produto_Detalhe::*clique)();
    } botoes[] = {
        {&TF_Recepcao_Produto_Detalhe::b_Detalhe, "b_Detalhe", "&Detalhes", "Caixas recebidas",
         &TF_Recepcao_Produto_Detalhe::b_DetalheClick},
        {&TF_Recepcao_Produto_Detalhe::SpeedButton2, "SpeedButton2", "&Balança", "Configuração da Balança",
         &TF_Recepcao_Produto_Detalhe::SpeedButton2Click},
        {&TF_Recepcao_Produto_Detalhe::SpeedButton3, "SpeedButton3", "S&canner", "Configuração do Leitor",
         &TF_Recepcao_Produto_Detalhe::SpeedButton3Click},
        {&TF_Recepcao_Produto_Detalhe::btnEstornar, "btnEstornar", "&Estornar", "Estorna caixas recebidas",
         &TF_Recepcao_Produto_Detalhe::btnEstornarClick},
        {&TF_Recepcao_Produto_Detalhe::btnCarregarGRF, "btnCarregarGRF", "&Carregar GRF",
         "Envia os gráficos das etiquetas à impressora", nullptr},
    };
    // The created button is stored in the member before the click is bound to it. A null handler
    // leaves the button unbound here, as for btnCarregarGRF.
    for (const auto& b : botoes) {
        this->*b.botao =
            AddButton(QString::fromLatin1(b.nome), QString::fromUtf8(b.texto), QString::fromUtf8(b.dica));
        if (b.clique)
            Click(this->*b.botao, [this, f = b.clique] { (this->*f)(); });
    }
    platform::OnSignal(btnRecepcionaExp, &QPushButton::clicked, this, [this] { btnRecepcionaExpClick(); });
    platform::OnSignal(btnRecepcaoProdutoArmazenagem, &QPushButton::clicked, this,
                       [this] { btnRecepcaoProdutoArmazenagemClick(); });
    ligaCodigoBarras();
}

void TF_Recepcao_Produto_Detalhe::criaMenu() {
    QMenu* menu = AddPopupMenu(QStringLiteral("PopupMenu3"));
    // The entry clicks the toolbar button instead of calling the handler. Qt ignores click() on a
    // disabled button, so the menu obeys the same lock as the toolbar; the next three entries work
    // alike.
    Detalhes1 = AddMenuItem(menu, QStringLiteral("Detalhes1"), QStringLiteral("&Detalhes"), {},
                            [this] { b_Detalhe->click(); });
    Balanca1 = AddMenuItem(menu, QStringLiteral("Balanca1"), QStringLiteral("&Balança"), {},
                           [this] { SpeedButton2->click(); });
    Scanner1 = AddMenuItem(menu, QStringLiteral("Scanner1"), QStringLiteral("S&canner"), {},
                           [this] { SpeedButton3->click(); });
    Estornar1 = AddMenuItem(menu, QStringLiteral("Estornar1"), QStringLiteral("&Estornar"), {},
                            [this] { btnEstornar->click(); });
    // This entry and the two after it have no toolbar button, so they call their handlers directly
    // and carry the keys F2, F6 and F5.
    Produto1 = AddMenuItem(menu, QStringLiteral("Produto1"), QStringLiteral("Produto"),
                           QKeySequence(Qt::Key_F2), [this] { Produto1Click(); });
    Peso1 = AddMenuItem(menu, QStringLiteral("Peso1"), QStringLiteral("Peso"), QKeySequence(Qt::Key_F6),
                        [this] { Peso1Click(); });
    Confirma1 = AddMenuItem(menu, QStringLiteral("Confirma1"), QStringLiteral("Confirma"),
                            QKeySequence(Qt::Key_F5), [this] { Confirma1Click(); });
}

void TF_Recepcao_Produto_Detalhe::ligaEscolhas() {
    // Bindings of the screen's own handlers.
    rgFormaEntrada->OnClick = [this] { platform::Guarded([this] { rgFormaEntradaClick(); }); };
    rgFormaEntrada->OnChange = [this] { platform::Guarded([this] { rgFormaEntradaPropertiesChange(); }); };
    rgTipoDocumento->OnClick = [this] { platform::Guarded([this] { rgTipoDocumentoClick(); }); };
    rgTipoDocumento->OnChange = [this] { platform::Guarded([this] { rgTipoDocumentoPropertiesChange(); }); };
    connect(cbGancheira, &QCheckBox::clicked, this, [this] { cbGancheiraClick(); });
    // editingFinished comes on Enter as well as on leaving the field, so this handler, like the
    // one of edtIdioma, may run while the focus stays where it is.
    connect(SpinGancheira, &QSpinBox::editingFinished, this, [this] { SpinGancheiraExit(); });
    connect(ckbPedidoVenda, &QCheckBox::clicked, this, [this] { ckbPedidoVendaClick(); });
    connect(btnContador, &QPushButton::clicked, this, [this] { btnContadorClick(); });
    connect(edtIdioma, &QLineEdit::editingFinished, this,
            [this] { platform::Guarded([this] { edtIdiomaExit(); }); });
}

void TF_Recepcao_Produto_Detalhe::ligaPesquisas() {
    // The button pointers are copied when the table is built. A button created later than this
    // call would be stored as null, so new lookup buttons belong in the create methods that run
    // earlier.
    const struct {
        QToolButton* botao;
        void (TF_Recepcao_Produto_Detalhe::*clique)();
    } pesquisas[] = {
        {B_Entidade, &TF_Recepcao_Produto_Detalhe::B_EntidadeClick},
        {B_OrdemCompra, &TF_Recepcao_Produto_Detalhe::B_OrdemCompraClick},
        {btnNota, &TF_Recepcao_Produto_Detalhe::btnNotaClick},
        {btnRomaneio, &TF_Recepcao_Produto_Detalhe::btnRomaneioClick},
        {btnOvExportacao, &TF_Recepcao_Produto_Detalhe::btnOvExportacaoClick},
        {btnPedLocal, &TF_Recepcao_Produto_Detalhe::btnPedLocalClick},
        {btnPedidoVenda, &TF_Recepcao_Produto_Detalhe::btnPedidoVendaClick},
        {SpeedButton1, &TF_Recepcao_Produto_Detalhe::SpeedButton1Click},
        {b_Destino, &TF_Recepcao_Produto_Detalhe::b_DestinoClick},
        {B_Almoxarifado, &TF_Recepcao_Produto_Detalhe::B_AlmoxarifadoClick},
        {btnPecuarista, &TF_Recepcao_Produto_Detalhe::btnPecuaristaClick},
        {btnProcedencia, &TF_Recepcao_Produto_Detalhe::btnProcedenciaClick},
        {SpeedButton4, &TF_Recepcao_Produto_Detalhe::SpeedButton4Click},
        {b_Psqidioma, &TF_Recepcao_Produto_Detalhe::b_PsqidiomaClick},
        {btnLayoutEtiqueta, &TF_Recepcao_Produto_Detalhe::btnLayoutEtiquetaClick},
        {B_Produto, &TF_Recepcao_Produto_Detalhe::B_ProdutoClick},
        {btnNumeroCaixa, &TF_Recepcao_Produto_Detalhe::btnNumeroCaixaClick},
        {btnPesagem, &TF_Recepcao_Produto_Detalhe::btnPesagemClick},
    };
    // The handler is captured by value because the table is local and is gone by the time a button
    // is clicked.
    for (const auto& p : pesquisas)
        Click(p.botao, [this, f = p.clique] { (this->*f)(); });
}

void TF_Recepcao_Produto_Detalhe::ligaSaidas() {
    // Pairs each header edit with the check that runs when the user leaves it. Several of these
    // checks are also called directly from the form, as confereCategoria does with
    // DBEditCategoriaExit.
    const struct {
        platform::TDBEdit* edit;
        void (TF_Recepcao_Produto_Detalhe::*saida)();
    } saidas[] = {
        {DBEdit1, &TF_Recepcao_Produto_Detalhe::DBEdit1Exit},
        {DBEdit3, &TF_Recepcao_Produto_Detalhe::DBEdit3Exit},
        {dbRomaneio, &TF_Recepcao_Produto_Detalhe::dbRomaneioExit},
        {dbOvExportacao, &TF_Recepcao_Produto_Detalhe::dbOvExportacaoExit},
        {dbPedLocal, &TF_Recepcao_Produto_Detalhe::dbPedLocalExit},
        {edtPedidoVenda, &TF_Recepcao_Produto_Detalhe::edtPedidoVendaExit},
        {DBEdit5, &TF_Recepcao_Produto_Detalhe::DBEdit5Exit},
        {DBEdit7, &TF_Recepcao_Produto_Detalhe::DBEdit5Exit},
        {dbDestino, &TF_Recepcao_Produto_Detalhe::dbDestinoExit},
        {dbAlmoxarifado, &TF_Recepcao_Produto_Detalhe::dbAlmoxarifadoExit},
        {dbPecuarista, &TF_Recepcao_Produto_Detalhe::dbPecuaristaExit},
        {dbProcedencia, &TF_Recepcao_Produto_Detalhe::dbProcedenciaExit},
        {DBEditCategoria, &TF_Recepcao_Produto_Detalhe::DBEditCategoriaExit},
        {edtPesagem, &TF_Recepcao_Produto_Detalhe::edtPesagemExit},
    };
    for (const auto& s : saidas)
        s.edit->OnExit = [this, f = s.saida] { platform::Guarded([this, f] { (this->*f)(); }); };
}

void TF_Recepcao_Produto_Detalhe::ligaGradeProdutos() {
    // Moving in the product grid lists that product's pallets of this receiving.
    connect(DS_Item_Recepcao_Produto, &platform::DataSource::scrolled, this, [this] {
        // Without a header row or a current item there is no key to list pallets for. Scrolls that
        // happen while itensTotais_ reports that it is writing are not the user's moves and are
        // skipped too.
        if (!MainTable || !Q_Item_Recepcao_Produto->Active() || Q_Item_Recepcao_Produto->IsEmpty() ||
            itensTotais_.Writing())
            return;
        platform::Guarded([this] {
            // Both keys are read at the moment of the scroll: the product from the current grid
            // row, the receiving from the header.
            F_FramePaletizar1->AtualizaGridPallet(
                Q_Item_Recepcao_Produto->FieldByName(QStringLiteral("sequencial_produto")).AsFloat(), 1, 0,
                campo(QStringLiteral("ID_RECEPCAO_PRODUTO")).AsFloat());
        });
    });
}

// ---- what the form reads of the list ----

platform::DataSource* TF_Recepcao_Produto_Detalhe::dsMainTable() const {
    // Null when the form was opened without a list; ligaCabecalhoALista then has no source to
    // bind.
    return lista_ ? lista_->HeaderSource() : nullptr;
}

platform::Query& TF_Recepcao_Produto_Detalhe::cabecalho() const {
    // Access to the header goes through headerLookup_, which is also behind campo and editando, so
    // the three agree on the same dataset.
    return headerLookup_.Header();
}

platform::Field& TF_Recepcao_Produto_Detalhe::campo(const QString& nome) const {
    // Takes the column name as the header query gives it, accents and spaces included, for example
    // "Código Entidade".
    return headerLookup_.HeaderField(nome);
}

void TF_Recepcao_Produto_Detalhe::limpa(platform::Field& field) {
    ClearField(field);
}

bool TF_Recepcao_Produto_Detalhe::editando() const {
    return headerLookup_.Editing();
}

bool TF_Recepcao_Produto_Detalhe::inserindo() const {
    // True during an insert alone; a header row being edited does not count.
    return MainTable && MainTable->State() == platform::DataSetState::dsInsert;
}

QString TF_Recepcao_Produto_Detalhe::tipoRecepcao() const {
    // Gives an empty text when there is no open header, so comparisons with a type letter simply
    // fail and callers need no check of their own. formaEntrada works the same way.
    return MainTable && MainTable->Active() ? campo(QStringLiteral("Tipo Recepção")).AsString() : QString();
}

QString TF_Recepcao_Produto_Detalhe::formaEntrada() const {
    return MainTable && MainTable->Active() ? campo(QStringLiteral("Forma Entrada")).AsString() : QString();
}

bool TF_Recepcao_Produto_Detalhe::recepcaoAberta() const {
    // A receiving is open while both the closing user and the closing date are null; one of them
    // filled in is enough to count as closed.
    return campo(QStringLiteral("Usuário Encerramento")).IsNull() &&
           campo(QStringLiteral("Data Encerramento")).IsNull();
}

QVariant TF_Recepcao_Produto_Detalhe::parametroLista(const char* coluna) const {
    return ListParameter(lista_, coluna);
}

int TF_Recepcao_Produto_Detalhe::versaoControleEstoque() const {
    // The 0 for a missing list differs from the 2 that retomaFormaManual tests for, so such a form
    // behaves as not using version 2.
    return lista_ ? lista_->StockControlVersion() : 0;
}

bool TF_Recepcao_Produto_Detalhe::leitorTeclado() const {
    // "L" is a reader whose codes arrive in edtCodBar, as if typed. A reader of type "S" sends
    // them through the serial port ComPortLeitor instead.
    return parametroPeriferico.TipoLeitor == QLatin1String("L");
}

// ---- show ----

void TF_Recepcao_Produto_Detalhe::FormShow() {
    // Taken from the list when it is not set yet, so a dataset assigned before the show is kept.
    if (!MainTable && lista_)
        MainTable = lista_->HeaderRows();
    // Comes before the test of MainTable, so the bindings also follow the list when there is no
    // dataset to work on.
    ligaCabecalhoALista();
    // Leaving here skips the base form's show as well, because that call sits in the step
    // ativaFormulario.
    if (!MainTable)
        return;
    // The show's steps, in their order.
    static constexpr PassoMostra kPassosMostra[] = {
        &TF_Recepcao_Produto_Detalhe::mostraPesoAConfirmar,
        &TF_Recepcao_Produto_Detalhe::habilitaEstacao,
        &TF_Recepcao_Produto_Detalhe::zeraContadores,
        &TF_Recepcao_Produto_Detalhe::mostraPainelEtiqueta,
        &TF_Recepcao_Produto_Detalhe::abreFuncionarioEParametros,
        &TF_Recepcao_Produto_Detalhe::limpaProdutoMostrado,
        &TF_Recepcao_Produto_Detalhe::ativaFormulario,
        &TF_Recepcao_Produto_Detalhe::abreParametroBalancaLeitor,
        &TF_Recepcao_Produto_Detalhe::carregaBalancaEstacao,
        &TF_Recepcao_Produto_Detalhe::abreBalancaELeitor,
        &TF_Recepcao_Produto_Detalhe::carregaLeitorRFID,
        &TF_Recepcao_Produto_Detalhe::preparaSomEGancheira,
        &TF_Recepcao_Produto_Detalhe::carregaPrefixoEmpresa,
        &TF_Recepcao_Produto_Detalhe::carregaParametrosEmpresa,
        &TF_Recepcao_Produto_Detalhe::reabreItens,
        &TF_Recepcao_Produto_Detalhe::retomaFormaManual,
        &TF_Recepcao_Produto_Detalhe::encerraInicializacao,
        &TF_Recepcao_Produto_Detalhe::mostraPesoAutomatico,
        &TF_Recepcao_Produto_Detalhe::lePortaImpressoraGuardada,
        &TF_Recepcao_Produto_Detalhe::configuraEntrada,
        &TF_Recepcao_Produto_Detalhe::aplicaOrdemTransferencia,
        &TF_Recepcao_Produto_Detalhe::mostraProcedencia,
        &TF_Recepcao_Produto_Detalhe::liberaNotaDaBalanca,
        &TF_Recepcao_Produto_Detalhe::preparaPaletizacao,
        &TF_Recepcao_Produto_Detalhe::preparaRecepcaoExportacao,
        &TF_Recepcao_Produto_Detalhe::selecionaPortaEstacao,
        &TF_Recepcao_Produto_Detalhe::mostraSifFornecedor,
        &TF_Recepcao_Produto_Detalhe::localizaArmazenagemMostrada,
        &TF_Recepcao_Produto_Detalhe::preparaGraficosEtiqueta,
        &TF_Recepcao_Produto_Detalhe::confereCategoria,
    };
    // The order carries data: habilitaEstacao sets nomeTerminal for the station queries,
    // carregaBalancaEstacao fills parametroPeriferico for abreBalancaELeitor, and reabreItens
    // loads the product that preparaPaletizacao reads. limpaProdutoMostrado raises inicializando
    // and encerraInicializacao lowers it, so the steps between run with it set. An exception that
    // leaves a step skips the ones after it.
    for (const PassoMostra passo : kPassosMostra)
        (this->*passo)();
}

void TF_Recepcao_Produto_Detalhe::ligaCabecalhoALista() {
    // The header edits follow the list's header row.
    platform::DataSource* ds = dsMainTable();
    // A repeated show with the same source keeps its bindings; the work below is done when the
    // source has changed.
    if (ds == dsCabecalho_)
        return;
    dsCabecalho_ = ds;
    // The search goes through all nested panels, so every TDBEdit loses its old source first. An
    // edit missing from the table below then stays unbound instead of showing a row of the earlier
    // list.
    for (platform::TDBEdit* e : findChildren<platform::TDBEdit*>())
        e->Bind(nullptr, {});
    // The names are columns of the header query and must match them exactly. Two edits may share a
    // field: DBEdit2 and dbPedLocal both show "Número Pedido".
    const detailform::HeaderBinding ligacoes[] = {
        {DBEdit1, "Código Entidade"},
        {DBText1, "Nome Entidade"},
        {DBEdit2, "Número Pedido"},
        {AdrockDBDateTimeEdit1, "Data Recepção"},
        {rgFormaEntrada, "Forma Entrada"},
        {rgTipoDocumento, "TIPO_DOCUMENTO"},
        {DBEdit3, "Número Nota Entrada"},
        {DBEdit4, "Série"},
        {dbRomaneio, "NUMERO_ROMANEIO"},
        {dbPedExportacao, "SEQUENCIAL_PEDIDO_EXPORTACAO"},
        {dbOvExportacao, "ID_ORDEM_VENDA"},
        {dbPedLocal, "Número Pedido"},
        {DBEdit6, "Ano Ordem Compra"},
        {DBEdit8, "Número Ordem Compra"},
        {DBEdit5, "SEQUENCIAL_TRANSPORTADORA"},
        {DBText7, "RAZAO_SOCIAL_TRANSPORTADORA"},
        {DBEdit10, "PLACA_VEICULO"},
        {edtPesagem, "ID_PESAGEM"},
        {dbDestino, "CODIGO_DESTINO"},
        {DBText4, "DESCRICAO_DESTINO_RECEPCAO"},
        {dbAlmoxarifado, "Código Almoxarifado"},
        {DBText3, "Descrição Almoxarifado"},
        {dbPecuarista, "CODIGO_PECUARISTA"},
        {DBTextPecuarista, "Nome Pecuarista"},
        {dbProcedencia, "ID_DESTINO_ABATE"},
        {dbtProcedencia, "PROCEDENCIA"},
        {DBEdit7, "CERTIFICADO_SANITARIO"},
        {DBMemo1, "OBSERVACAO"},
        {DBText6, "ID_RECEPCAO_PRODUTO"},
        {edtTipoRecepcao, "Descrição Tipo Recepção"},
        {DBEditCategoria, "CODIGO_CATEGORIA"},
        {DBText5, "DESCRICAO_CATEGORIA"},
        {edtPedidoVenda, "SEQUENCIAL_PEDIDO_VENDA"},
        {DBText2, "descricao_pedido_venda"},
    };
    detailform::BindHeader(ds, ligacoes);
}

void TF_Recepcao_Produto_Detalhe::mostraPesoAConfirmar() {
    // Both values are set again on each show, so a weighing left half done in an earlier show does
    // not carry over.
    vconfirmou_peso_transferencia = true;
    pnlPesagemConfirmada->setVisible(false);
}

void TF_Recepcao_Produto_Detalhe::habilitaEstacao() {
    // Must run before the steps that search by station, which take the name from nomeTerminal.
    nomeTerminal = NomeTerminal();
    usuarioBanco_ = UsuarioBanco();
    HabilitaControles(this, true);
}

void TF_Recepcao_Produto_Detalhe::zeraContadores() {
    vNovoProdMaterial = 0;
    // Starts at 1 and not at 0, unlike the counters around it.
    vQuantidadePecaGancheira = 1;
    vUtilizaGancheira = false;
    contador_caixas = 0;
    terminal_utiliza_rfid = false;
    produto_utiliza_rfid = false;
    // The format pads to six digits, so 0 shows as "000000", the same text the label is created
    // with.
    txtContador->setText(platform::FormatFloat(QStringLiteral("000000"), 0));
}

void TF_Recepcao_Produto_Detalhe::mostraPainelEtiqueta() {
    // The printer port and the label layout matter when labels are printed, so both panels follow
    // that check box.
    pnlPortaImpressora->setVisible(cbImprimeEtq->isChecked());
    pnlLayoutIndustrializado->setVisible(cbImprimeEtq->isChecked());
}

void TF_Recepcao_Produto_Detalhe::abreFuncionarioEParametros() {
    const QVariant empresa = ListCompany(lista_);
    // Closed and opened again so that rights changed since the last show take effect; opening an
    // already open query would not be certain to read them anew.
    Q_Funcionario->Close();
    Q_Funcionario->Open();
    Q_Parametros->Close();
    // The company is the list's, set while the query is closed so that the next opening uses it.
    Q_Parametros->ParamByName(QStringLiteral("codigo_empresa")).SetValue(empresa);
    Q_Parametros->Open();
}

void TF_Recepcao_Produto_Detalhe::limpaProdutoMostrado() {
    // Raised before the fields are cleared, so handlers that look at it can tell these changes
    // from the user's. It stays set until encerraInicializacao.
    inicializando = true;
    for (platform::TNumEdit* e : {edProduto, edtTara, edPeso, edPecas})
        e->clear();
    edtNumeroCaixa->clear();
    for (QLabel* l : {lblDescricaoFamilia, lblDescricaoGrupo, L_Produto})
        l->clear();
}

void TF_Recepcao_Produto_Detalhe::ativaFormulario() {
    // Marks the form as in use; FormClose takes it back.
    ativo = true;
    // The entity is the first field to fill in, but it gets the focus just when the header is open
    // for input.
    if (Panel1->isEnabled() && DBEdit1->isEnabled())
        DBEdit1->setFocus(Qt::OtherFocusReason);
    // The base form's show runs here, in the middle of the steps, after the fields are cleared and
    // before the devices are opened.
    TF_DetailGrid5::FormShow();
}

void TF_Recepcao_Produto_Detalhe::abreParametroBalancaLeitor() {
    const QVariant empresa = ListCompany(lista_);
    qryParametroBalancaLeitor->Close();
    qryParametroBalancaLeitor->ParamByName(QStringLiteral("P_ESTACAO")).SetAsString(nomeTerminal);
    qryParametroBalancaLeitor->ParamByName(QStringLiteral("P_EMPRESA")).SetValue(empresa);
    qryParametroBalancaLeitor->Open();
    // A station without a parameter row gets 0, as if the option were switched off.
    permite_enderecar_camara =
        qryParametroBalancaLeitor->IsEmpty()
            ? 0
            : static_cast<int>(
                  qryParametroBalancaLeitor->FieldByName(QStringLiteral("PERMITE_ENDERECAR_CAMARA"))
                      .AsInteger());
}

void TF_Recepcao_Produto_Detalhe::carregaBalancaEstacao() {
    const QVariant empresa = ListCompany(lista_);
    detailform::OpenStationScales(*qryBalanca, empresa, nomeTerminal);
    // The query sorts the default scale first, so the label names that one; a station without
    // scales shows no text.
    lblBalancaSelecionada->setText(
        qryBalanca->IsEmpty() ? QString()
                              : qryBalanca->FieldByName(QStringLiteral("descricao_balanca")).AsString());
    // Fills parametroPeriferico, which the opening and closing of scale and reader depend on. It
    // therefore has to come before the test of the routine type below.
    LoadStationScale(*qryBalanca, empresa, nomeTerminal, parametroPeriferico);
    if (parametroPeriferico.TipoRotinaBalanca == QLatin1String("G"))
        ConfiguraBalanca();
}

void TF_Recepcao_Produto_Detalhe::abreBalancaELeitor() {
    // The delimiters are set before the port opens, so that the first data arriving from the scale
    // is already cut into packets in the right way.
    DefineDelimitadoresBalanca();
    AbreBalanca();
    AbreLeitor();
}

void TF_Recepcao_Produto_Detalhe::carregaLeitorRFID() {
    const QVariant empresa = ListCompany(lista_);
    // The result is kept because FormClose switches the RFID reader off just when this station
    // uses one.
    terminal_utiliza_rfid =
        CarregaParametrosLeitorRFID(nomeTerminal, *ssClient, QStringLiteral("0"), empresa.toDouble(),
                                    LeitorRFIDRecepcao, ModeloLeitorRFIDRecepcao);
}

void TF_Recepcao_Produto_Detalhe::preparaSomEGancheira() {
    // Looked up once per show, so a sound file added while the form is open counts from the next
    // show on.
    PlayerOKEnabled = QFileInfo::exists(PlayerOKFileName);
    DadosEntrada.clear();
    // Called directly because no click has happened: it brings the hook rack controls in line with
    // the check box as it stands.
    cbGancheiraClick();
}

void TF_Recepcao_Produto_Detalhe::carregaPrefixoEmpresa() {
    PrefixoEmpresaEtiqueta = detailform::CompanyLabelPrefix();
}

void TF_Recepcao_Produto_Detalhe::carregaParametrosEmpresa() {
    {
        // The block ends the life of the query before ConfiguraTipoRecepcao runs. The company here
        // comes from EmpresaAtual, while the other steps take the list's company.
        platform::Query q(kDataBase);
        linhas(q, {"SELECT /*PRG #315*/ tara_recepcao, obrigatorio_ordem_compra, arredonda_peso_gancheira",
                   "  FROM vorka_ven.parametros", " WHERE codigo_empresa = :codigo_empresa"});
        q.ParamByName(QStringLiteral("codigo_empresa")).SetValue(EmpresaAtual());
        q.Open();
        v_tara_recepcao = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("tara_recepcao")).AsString();
        // Without a parameter row the two options become 0 and the tare text becomes empty, so no
        // value of an earlier company is left over.
        vObrigatorioOC =
            q.IsEmpty()
                ? 0
                : static_cast<int>(q.FieldByName(QStringLiteral("obrigatorio_ordem_compra")).AsInteger());
        vArredondaPesoGancheira =
            q.IsEmpty()
                ? 0
                : static_cast<int>(q.FieldByName(QStringLiteral("arredonda_peso_gancheira")).AsInteger());
    }
    // Runs after the parameters are stored, so it can already count on them.
    ConfiguraTipoRecepcao();
}

void TF_Recepcao_Produto_Detalhe::reabreItens() {
    AbreItensRecepcao();
}

void TF_Recepcao_Produto_Detalhe::retomaFormaManual() {
    // Applies to a header being edited whose stored form is "M", unless stock control version 2 is
    // in use. Index 2 is the Manual item of rgFormaEntrada.
    if (MainTable->State() == platform::DataSetState::dsEdit && formaEntrada() == QLatin1String("M") &&
        versaoControleEstoque() != 2)
        rgFormaEntrada->SetItemIndex(2);
}

void TF_Recepcao_Produto_Detalhe::encerraInicializacao() {
    // Runs while inicializando is still set; lowering the flag afterwards is what ends the
    // start-up phase.
    HabilitaAlmoxarifadoDestino();
    inicializando = false;
}

void TF_Recepcao_Produto_Detalhe::mostraPesoAutomatico() {
    // Automatic weighing needs the value 1 in the employee's row; a user without a row does not
    // get it. The box is shown and ticked together, so a user without the right cannot leave it
    // ticked while it is hidden.
    const bool automatica =
        !Q_Funcionario->IsEmpty() &&
        Q_Funcionario->FieldByName(QStringLiteral("PERMITIR_PESAGEM_RECEPCAO_AUT")).AsInteger() == 1;
    cbPesoAutomatico->setVisible(automatica);
    cbPesoAutomatico->setChecked(automatica);
}

void TF_Recepcao_Produto_Detalhe::lePortaImpressoraGuardada() {
    // The first port is selected beforehand because its text is the default for the reading below.
    cbPortaImpressora->setCurrentIndex(0);
    // The port is a convenience, so an error while reading the file must not stop the show; the
    // first port then stays selected.
    IgnoreErrors([this] {
        const platform::IniFile ini(PastaTemporaria() + kArquivoPortaImpressora);
        const QString porta =
            ini.ReadString(objectName(), kChavePortaImpressora, cbPortaImpressora->currentText());
        // A saved name that is no longer in the box gives -1 from findText, which leaves the box
        // without a selection.
        cbPortaImpressora->setCurrentIndex(cbPortaImpressora->findText(porta));
    });
    cbPaletizarClick();
}

void TF_Recepcao_Produto_Detalhe::configuraEntrada() {
    // Sets the fields for the current entry form first; the visibility tests below depend on which
    // fields that form shows.
    ConfiguraFormaEntrada();
    VerificaObrigaNumeroCaixa();
    // Set a second time, after the entry form has been applied, so the scale's packets follow the
    // current parameters.
    DefineDelimitadoresBalanca();
    // A date edit cannot be emptied, so its minimum date takes the place of no date. Hidden fields
    // are left alone.
    if (cxDataValidade->isVisible())
        cxDataValidade->setDate(cxDataValidade->minimumDate());
    if (EdtNumeroLote->isVisible())
        EdtNumeroLote->clear();
}

void TF_Recepcao_Produto_Detalhe::aplicaOrdemTransferencia() {
    // The check by receiving id comes first, and the locking of the controls follows from it.
    VerificarOrdemTransferencia(campo(QStringLiteral("ID_RECEPCAO_PRODUTO")).AsFloat());
    BloqueiaOrdemTransferencia();
}

void TF_Recepcao_Produto_Detalhe::mostraProcedencia() {
    const QString tipo = tipoRecepcao();
    // The row needs both a receiving of type "E" or "C" and the list parameter with the value 1; a
    // type "E" receiving with the parameter at 0 hides it.
    const bool procedencia = (tipo == QLatin1String("E") || tipo == QLatin1String("C")) &&
                             parametroLista("UTILIZA_TRANSF_PROD_RASTREADO").toInt() == 1;
    pnlProcedencia->setVisible(procedencia);
    // The header has a fixed height, so it must change together with the row: 340 with it and 316
    // without. Otherwise the row would squeeze the others or leave a gap.
    Panel1->setFixedHeight(procedencia ? kAlturaCabecalhoProcedencia : kAlturaCabecalho);
}

void TF_Recepcao_Produto_Detalhe::liberaNotaDaBalanca() {
    // Concerns receivings by scale that are not closed yet. For these the invoice number and
    // series may still be entered.
    if (formaEntrada() != QLatin1String("B") || !recepcaoAberta())
        return;
    // The panel has to be enabled as well, since Qt keeps the children of a disabled panel
    // disabled whatever their own state.
    pnlNota->setEnabled(true);
    for (platform::TDBEdit* e : {DBEdit3, DBEdit4}) {
        e->setReadOnly(false);
        // Clearing the style removes any look set on these edits earlier, so they appear as normal
        // input fields again.
        e->setStyleSheet(QString());
    }
}

void TF_Recepcao_Produto_Detalhe::preparaPaletizacao() {
    const QVariant empresa = ListCompany(lista_);
    // setChecked does not send the clicked signal, so the handler is called by hand to make the
    // palletizing controls follow the box.
    cbPaletizar->setChecked(false);
    cbPaletizarClick();
    // The frame is prepared for the current product of the grid, or for 0 when no items are
    // loaded. reabreItens must therefore have run.
    const double produto =
        Q_Item_Recepcao_Produto->Active() && !Q_Item_Recepcao_Produto->IsEmpty()
            ? Q_Item_Recepcao_Produto->FieldByName(QStringLiteral("sequencial_produto")).AsFloat()
            : 0;
    F_FramePaletizar1->PrepararFrame(empresa.toDouble(), produto, 1, 0,
                                     campo(QStringLiteral("ID_RECEPCAO_PRODUTO")).AsFloat(),
                                     QStringLiteral("R"));
}

void TF_Recepcao_Produto_Detalhe::preparaRecepcaoExportacao() {
    AtualizaBotaoRecepcionaExp();
}

void TF_Recepcao_Produto_Detalhe::selecionaPortaEstacao() {
    // Replaces the choice made by lePortaImpressoraGuardada, so the station's port counts over the
    // saved one. Without a station row, or with a port the box does not offer, nothing stays
    // selected.
    cbPortaImpressora->setCurrentIndex(
        qryParametroBalancaLeitor->IsEmpty()
            ? -1
            : cbPortaImpressora->findText(
                  qryParametroBalancaLeitor->FieldByName(QStringLiteral("PORTA_IMPRESSORA_1")).AsString()));
}

void TF_Recepcao_Produto_Detalhe::mostraSifFornecedor() {
    edtSif->SetValue(RetornaSifFornecedor(campo(QStringLiteral("Código Entidade")).AsString()).toDouble());
}

void TF_Recepcao_Produto_Detalhe::localizaArmazenagemMostrada() {
    localizaArmazenagem(false);
}

void TF_Recepcao_Produto_Detalhe::preparaGraficosEtiqueta() {
    const QVariant empresa = ListCompany(lista_);
    Q_PalletGRF->Close();
    Q_PalletGRF->ParamByName(QStringLiteral("codigo_empresa")).SetValue(empresa);
    Q_PalletGRF->Open();
    // The rows under key 33 are the list that Q_GRF reads. Old rows go first, then the receiving
    // label's layout and the pallet's layout are added, and the query is opened last; opened
    // earlier it would see the previous layouts.
    LimpaClausulaIn(33);
    InsereClausulaIn(33, parametroLista("ID_LAYOUT_TESTEIRA_RECEPCAO").toDouble());
    // Without a parameter row for the company, 0 is written in place of a pallet layout.
    InsereClausulaIn(33, Q_PalletGRF->IsEmpty()
                             ? 0.0
                             : Q_PalletGRF->FieldByName(QStringLiteral("LAYOUT_PALLET_HOMOGENEO")).AsFloat());
    Q_GRF->Close();
    Q_GRF->Open();
}

void TF_Recepcao_Produto_Detalhe::confereCategoria() {
    // Runs the exit check without the user leaving the field, so the category of a header under
    // edit is checked as soon as the form shows. A hidden or disabled category is not checked.
    if (editando() && DBEditCategoria->isEnabled() && DBEditCategoria->isVisible())
        DBEditCategoriaExit();
}

void TF_Recepcao_Produto_Detalhe::AbreItensRecepcao() {
    // isVisibleTo answers whether the group would show inside this form. Plain isVisible would be
    // false as long as the form itself is not on the screen, and the items would not load during
    // the show.
    if (!GroupBoxProdutos->isVisibleTo(this) || !MainTable)
        return;
    // Closed before the parameter changes, so the rows always belong to the header's current id. A
    // header without an id passes null, which matches no row in Oracle.
    Q_Item_Recepcao_Produto->Close();
    Q_Item_Recepcao_Produto->ParamByName(QStringLiteral("id_recepcao_produto"))
        .SetValue(campo(QStringLiteral("ID_RECEPCAO_PRODUTO")).Value());
    Q_Item_Recepcao_Produto->Open();
}

void TF_Recepcao_Produto_Detalhe::Q_Item_Recepcao_ProdutoAfterOpen() {
    // The formats are set on the fields of the open query, which is why this happens after each
    // opening and not once in criaDatasets.
    for (const char* nome : kCamposPeso)
        Q_Item_Recepcao_Produto->FieldByName(QString::fromLatin1(nome))
            .SetDisplayFormat(QStringLiteral("0.000"));
    for (const char* nome : kCamposQuantidade)
        Q_Item_Recepcao_Produto->FieldByName(QString::fromLatin1(nome)).SetDisplayFormat(QStringLiteral("0"));
    // Builds the grid from kColunasItens, so the order of that table is the order of the columns.
    detailform::ShowItemColumns(*Q_Item_Recepcao_Produto, *DS_Item_Recepcao_Produto, cxGrid2, itensModelo_,
                                kColunasItens);
    // The footer: total weight, pieces and boxes of the receiving.
    lblTotais->setText(detailform::ItemTotals(*Q_Item_Recepcao_Produto, ",0.000", ",0"));
    // The receiving date can be changed as long as no box has been received; the first item locks
    // it, and reloading an empty receiving frees it again.
    AdrockDBDateTimeEdit1->setEnabled(Q_Item_Recepcao_Produto->IsEmpty());
}

void TF_Recepcao_Produto_Detalhe::DefineDelimitadoresBalanca() {
    detailform::SetScaleDelimiters(*ComDataPacketBalanca, parametroPeriferico);
}

void TF_Recepcao_Produto_Detalhe::AbreBalanca() {
    // "S" is a scale on the serial port and "I" one on the network. With any other value no scale
    // is opened.
    if (parametroPeriferico.balancaComunicacao == QLatin1String("S")) {
        // A network connection left from an earlier setting is closed first, so that weights come
        // from one source.
        FechaPorta(ssClientBalanca);
        AbrePortaBalanca(ComPortBalanca, parametroPeriferico);
        // Comes after the port has been opened with the stored parameters, as it works on that
        // port.
        DetectaPortaBalanca(parametroPeriferico, *ComPortBalanca);
    } else if (parametroPeriferico.balancaComunicacao == QLatin1String("I")) {
        AtivaPesagem();
    }
}

void TF_Recepcao_Produto_Detalhe::AbreLeitor() {
    // The barcode field is of use just when the entry form is Leitor, index 0, and the reader
    // types its codes. A serial reader delivers them without it.
    pnlTopoCodBar->setVisible(rgFormaEntrada->ItemIndex() == 0 && leitorTeclado());
    if (parametroPeriferico.TipoLeitor == QLatin1String("S")) {
        // Each code ends with CR LF, so "12345\r\n" is delivered as one packet. It is set before
        // the port opens, so the first code is already cut correctly.
        ComDataPacket1->StopString = QStringLiteral("\r\n");
        AbrePortaLeitor(ComPortLeitor, ComDataPacket1, parametroPeriferico);
    }
}

void TF_Recepcao_Produto_Detalhe::FechaBalanca() {
    // Lowered before the connection closes, so code that looks at the flag sees the weighing as
    // stopped while the close is under way.
    pesagemAtiva = false;
    // Mirrors AbreBalanca: the letter that chose the connection on opening chooses which one is
    // closed, so parametroPeriferico must not change between the two calls.
    if (parametroPeriferico.balancaComunicacao == QLatin1String("S")) {
        ComPortBalanca->Close();
    } else if (parametroPeriferico.balancaComunicacao == QLatin1String("I")) {
        ssClientBalanca->SetActive(false);
        ssClientBalanca->Close();
    }
}

// True when the number is found as a packing list or in the consistency items of a receiving, so a
// number known to just one of the two tables is enough.
bool TF_Recepcao_Produto_Detalhe::ExisteRomaneio(double seqRomaneio) {
    platform::Query q(kDataBase);
    linhas(q,
           {"SELECT /*PRG #315*/ r.sequencial_romaneio, 'ROMANEIO' tipo", "  FROM vorka_ven.romaneio r",
            " WHERE r.sequencial_romaneio = :seq_romaneio", "UNION ALL",
            "SELECT DISTINCT c.sequencial_romaneio, 'CONSITENCIA' tipo",
            "  FROM vorka_ven.consistencia_item_recepcao c", " WHERE c.sequencial_romaneio = :seq_romaneio"});
    // The parameter name stands twice in the SQL, once in each half of the union, and is set once.
    q.ParamByName(QStringLiteral("seq_romaneio")).SetAsFloat(seqRomaneio);
    q.Open();
    return !q.IsEmpty();
}

void TF_Recepcao_Produto_Detalhe::FocaCodigoBarras() {
    // Every condition for typing a code must hold: entry form Leitor, a reader that types, and a
    // field that is visible and enabled. Otherwise the focus stays where the user left it.
    if (rgFormaEntrada->ItemIndex() != 0 || !leitorTeclado() || !pnlTopoCodBar->isVisible() ||
        !edtCodBar->isEnabled())
        return;
    IgnoreErrors([this] { edtCodBar->setFocus(Qt::OtherFocusReason); });
}

void TF_Recepcao_Produto_Detalhe::LiberaLeitor() {
    // Readers of other types do not hold the serial port, so there is nothing to take back.
    if (parametroPeriferico.TipoLeitor != QLatin1String("S"))
        return;
    IgnoreErrors([this] {
        // The port may have been closed meanwhile, as showReversalScreen does; then the packet end
        // is set again before opening.
        if (!ComPortLeitor->Connected()) {
            ComDataPacket1->StopString = QStringLiteral("\r\n");
            ComPortLeitor->Open();
        }
        // Discards what arrived in the meantime, so codes read for another screen are not taken as
        // boxes of this receiving.
        ComPortLeitor->ClearBuffer(true, true);
        ComPortLeitor->SetDiscardNull(false);
    });
}

// ---- close ----

void TF_Recepcao_Produto_Detalhe::FormClose(platform::CloseAction& action) {
    // 1
    ativo = false;
    // The base form may refuse the close, for example by setting the action to None; the form then
    // stays and its devices are left open.
    TF_DetailGrid5::FormClose(action);
    if (action == platform::CloseAction::None)
        return;
    // 2
    IgnoreErrors([this] {
        // A port that fails to close must not keep the form open, so errors are ignored here.
        FechaPorta(ComPortLeitor);
        FechaBalanca();
    });
    // 3
    if (DBEdit3->hasFocus() && DBEdit4->isEnabled())
        DBEdit4->setFocus(Qt::OtherFocusReason);
    // 4
    if (MainTable) {
        // MainTable comes from the list, so closing and opening it makes the list show what was
        // changed in the detail.
        MainTable->Close();
        MainTable->Open();
    }
    // 5
    detailform::SavePrinterPort(objectName(), cbPortaImpressora->currentText());
    // 6
    if (terminal_utiliza_rfid)
        IgnoreErrors([this] { AtivaLeitorRFID(*ssClient, false); });
}

// ---- commands ----

void TF_Recepcao_Produto_Detalhe::B_NovoClick() {
    // The base form creates the new record first; the fields below are not bound to it and have to
    // be reset by hand.
    TF_DetailGrid5::B_NovoClick();
    // The minimum date means that no date was entered; hidden fields keep their value, as they are
    // not in use for this entry form.
    if (cxDataAbate->isVisible())
        cxDataAbate->setDate(cxDataAbate->minimumDate());
    if (cxDataValidade->isVisible())
        cxDataValidade->setDate(cxDataValidade->minimumDate());
    if (EdtNumeroLote->isVisible())
        EdtNumeroLote->clear();
}

void TF_Recepcao_Produto_Detalhe::SpeedButton2Click() {
    SelecionaBalanca();
}

void TF_Recepcao_Produto_Detalhe::SpeedButton3Click() {
    // The port settings apply to a serial reader; for other types the button has no effect.
    if (parametroPeriferico.TipoLeitor != QLatin1String("S"))
        return;
    // The port is closed while its settings change and opened again afterwards, so the new ones
    // take effect at once. Clearing the buffer drops what was received under the old settings.
    if (ComPortLeitor->Connected())
        ComPortLeitor->Close();
    GravaConfiguracaoPorta(ComPortLeitor, QString(), QStringLiteral("PORT.INI"));
    ComPortLeitor->Open();
    ComPortLeitor->ClearBuffer(true, true);
}

void TF_Recepcao_Produto_Detalhe::btnEstornarClick() {
    // The last tag is forgotten before the reversal screen opens and again after it, so a tag read
    // on one side does not count as a repeat on the other.
    UltimaTag = QString();
    // The destructor does the clean-up, so it also runs when the reversal screen ends with an
    // exception. Errors in the reload are ignored because an exception leaving a destructor ends
    // the program.
    struct Limpa {
        TF_Recepcao_Produto_Detalhe* form;
        ~Limpa() {
            form->UltimaTag = QString();
            // Boxes may have been reversed, so the items are read again and the invoice field is
            // enabled or locked by the new state. Items that were not open stay closed.
            if (form->Q_Item_Recepcao_Produto->Active()) {
                IgnoreErrors([this] {
                    form->AbreItensRecepcao();
                    form->HabilitaNotaEntrada();
                });
            }
        }
    } limpa{this};
    showReversalScreen();
}

void TF_Recepcao_Produto_Detalhe::Confirma1Click() {
    // F5 confirms from the weight field alone, so pressing it elsewhere cannot book a weighing.
    // click() keeps the button's own path.
    if (edPeso->hasFocus() && B_Pesagem->isEnabled())
        B_Pesagem->click();
}

void TF_Recepcao_Produto_Detalhe::FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) {
    // Barcode input gets the key first; a key it has used comes back as 0 and goes no further.
    teclasCodigoBarras(key, modifiers);
    if (key == 0)
        return;
    if (key == Qt::Key_F3) {
        // F3 in a field opens its lookup (when the button may be used).
        const struct {
            // An edit may appear with a button it shares: DBEdit6 and DBEdit8, year and number of
            // the purchase order, open the same lookup.
            QWidget* campo;
            QToolButton* botao;
        } teclas[] = {
            {DBEdit1, B_Entidade},
            {DBEdit6, B_OrdemCompra},
            {DBEdit8, B_OrdemCompra},
            {DBEdit3, btnNota},
            {dbAlmoxarifado, B_Almoxarifado},
            {dbRomaneio, btnRomaneio},
            {dbDestino, b_Destino},
            {dbOvExportacao, btnOvExportacao},
            {dbPedLocal, btnPedLocal},
            {edtPedidoVenda, btnPedidoVenda},
            {dbProcedencia, btnProcedencia},
            {DBEdit5, SpeedButton1},
            {DBEdit7, SpeedButton1},
            {dbPecuarista, btnPecuarista},
            {edtIdioma, b_Psqidioma},
            {edtLayoutEtiqueta, btnLayoutEtiqueta},
            {edProduto, B_Produto},
            {edtNumeroCaixa, btnNumeroCaixa},
            {edtPesagem, btnPesagem},
        };
        QWidget* foco = focusWidget();
        // A button that is disabled or hidden is passed over, and F3 then goes on to the base form
        // as an ordinary key.
        for (const auto& t : teclas)
            if (t.campo == foco && t.botao->isEnabled() && t.botao->isVisibleTo(this)) {
                // The key is marked as used before the click, since the lookup may stay open for a
                // long time and the key must not be handled again after it.
                key = 0;
                t.botao->click();
                return;
            }
    }
    // Keys that nobody has used so far get the base form's treatment.
    TF_DetailGrid5::FormKeyDown(key, modifiers);
}

// ---- the reversal screen ----

void TF_Recepcao_Produto_Detalhe::showReversalScreen() {
    // The reversal screen: owned by the application, modal, released.
    TDetalheRecepcaoEstorno detalhe;
    detalhe.Lista = lista_;
    detalhe.DiminuiContadorCaixa = [this] { ContadorCaixa(); };
    // A copy of the value as it is now, whereas UltimaTag below is a callback, so the screen asks
    // for the current tag each time.
    detalhe.terminal_utiliza_rfid = terminal_utiliza_rfid;
    detalhe.UltimaTag = [this] { return UltimaTag.toString(); };
    detalhe.LimpaUltimaTag = [this] { UltimaTag = QString(); };
    // The reversal screen reads the station's serial reader itself: the detail lets go of the
    // port while the screen is open and takes it back afterwards, however the screen ends.
    struct Leitor {
        // Declared before the reversal form, so it is destroyed after it: the port is taken back
        // once that form is gone.
        TF_Recepcao_Produto_Detalhe& f;
        ~Leitor() { f.LiberaLeitor(); }
    } retoma{*this};
    // The port has to be free before the reversal form is created, because a serial port can be
    // held by one user at a time. A failed close does not stop the screen.
    if (parametroPeriferico.TipoLeitor == QLatin1String("S"))
        IgnoreErrors([this] { FechaPorta(ComPortLeitor); });
    // A local object without an owner: it is released at the end of this method, after the modal
    // screen has closed.
    TF_Recepcao_Produto_Estornar estorno(nullptr, detalhe);
    estorno.ShowModal();
}

} // namespace plant
