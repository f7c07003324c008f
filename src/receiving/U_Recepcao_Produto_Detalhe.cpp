/*
 * Builds and drives the receiving-detail screen: header fields, weighing area, product grid, and
 * the ports and sockets of the station's scale and reader. The constructor creates queries, then
 * widgets, then handlers, because each stage uses the objects of the one before. FormShow does the
 * work of each opening: it binds the fields to the list's header row, loads user, company and
 * station parameters, opens the devices and fills the grid. From then on the handlers read the
 * receiving through campo() and the device settings through parametroPeriferico. FormClose stops
 * the devices and reopens the header table, and the destructor detaches the grid before its query
 * is destroyed.
 */
#include "receiving/U_Recepcao_Produto_Detalhe.h"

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
#include "receiving/U_Recepcao_Produto.h"
#include "receiving/U_Recepcao_Produto_Estornar.h"
#include "receiving/U_Recepcao_Produto_Sequencia.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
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

namespace plant {

// The destructor resets this pointer only when it still points at the form being destroyed.
TF_Recepcao_Produto_Detalhe* F_Recepcao_Produto_Detalhe = nullptr;
// Refilled at each show: the current company as three digits when its label parameter asks for it,
// otherwise empty.
QString PrefixoEmpresaEtiqueta;
// Filled together with the model below by CarregaParametrosLeitorRFID in FormShow; both are shared
// by the whole program, not kept per form.
TReaderRFID LeitorRFIDRecepcao;
quint8 ModeloLeitorRFIDRecepcao = 0;

namespace {

const QString kDataBase = QStringLiteral("Data_Base");
// Header heights without and with the pnlProcedencia row. The difference, 340 - 316 = 24 pixels,
// is what that row adds; FormShow picks one of the two each time it shows or hides the panel.
constexpr int kAlturaCabecalho = 316;
constexpr int kAlturaCabecalhoProcedencia = 340;
// Kept in the folder given by PastaTemporaria(). FormShow reads it and FormClose writes it, with
// the form's object name as section, so the name must be the same in both.
const QString kArquivoPortaImpressora = QStringLiteral("PORTIMPRESSORA.INI");
const QString kChavePortaImpressora = QStringLiteral("PORTIMPRESSORA");

// The form's designed size; a smaller screen gives it its free area, less the window's title bar.
constexpr QSize kTamanhoTela(1240, 820);
// Taken off the available height in ajustaATela, since resize() sets the size without the window
// frame.
constexpr int kBarraTitulo = 32;

// Order matters: the first entry is the one selected before a saved or configured port is looked
// up. A port name missing from this list can't be selected, because the lookup goes by text.
const char* const kPortasImpressora[] = {"TSPRN", "PRN", "LPT1", "LPT2", "LPT3", "COM1", "COM2", "COM3"};

// The product grid: field, title, width; the weight columns show "0.000", the counts "0".
struct ColunaItens {
    // Must match a column or alias of kItensSql. The match ignores case, since Oracle returns
    // unquoted names in upper case.
    const char* campo;
    // Holds accented UTF-8 text, so it is converted with fromUtf8, while the field name is plain
    // ASCII and goes through fromLatin1.
    const char* titulo;
    int largura;
};
// The order here is the order on screen, whatever the order in the SELECT: AbreItensRecepcao moves
// the columns to match. A query field that is not listed stays hidden.
constexpr ColunaItens kColunasItens[] = {
    {"codigo_produto", "Produto", 60},  {"descricao_produto", "Descrição Produto", 260},
    {"peso", "Peso (Kg)", 80},          {"quantidade_caixa", "Qtd Cx", 55},
    {"quantidade_pc", "Qtd Pcs", 55},   {"codigo_almoxarifado", "Almoxarifado", 95},
    {"nome_almoxarifado", "Nome", 140}, {"descricao_destino", "Destino", 140},
};
// Each name here and in the next list is looked up after the query opens, so renaming an alias in
// kItensSql means changing it here too.
const char* const kCamposPeso[] = {"PESO", "PESO_ITEM", "PESO_TOTAL"};
const char* const kCamposQuantidade[] = {"QUANTIDADE_PC", "QUANTIDADE_CAIXA", "QUANTIDADE_PC_TOTAL",
                                         "QUANTIDADE_CAIXA_TOTAL"};

// One row per product, destination and warehouse. Two boxes of 10 pieces and 25 kg each give peso
// 50, quantidade_pc 20, quantidade_caixa 2 and PESO_ITEM 50 / 20 = 2.5. DECODE turns a zero piece
// count into NULL, so the division gives NULL instead of an error. The SUM(...) OVER () columns
// repeat the grand totals on each row, which lets the footer read them from whichever row is
// current. The outer join keeps boxes that have no warehouse.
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

// Appends to the query's text without clearing it, so it suits a freshly made query; a second call
// on the same one would join two statements.
void linhas(platform::Query& q, std::initializer_list<const char*> texto) {
    for (const char* linha : texto)
        q.SQL().Add(QString::fromUtf8(linha));
}

// The object name is given only to labels that need to be found or told apart; plain captions pass
// none.
QLabel* rotulo(const QString& texto, QWidget* parent, const char* nome = nullptr) {
    auto* l = new QLabel(texto, parent);
    if (nome)
        l->setObjectName(QString::fromLatin1(nome));
    return l;
}

// With NoFocus a click leaves the keyboard focus in the edit beside the button, and Tab goes from
// field to field without stopping here.
QToolButton* botaoPesquisa(QWidget* parent, const char* nome) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(QStringLiteral("..."));
    b->setFixedSize(24, 22);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// A bare container; the caller gives it a layout and decides when it shows.
QWidget* painel(QWidget* parent, const char* nome) {
    auto* p = new QWidget(parent);
    p->setObjectName(QString::fromLatin1(nome));
    return p;
}

// A row of widgets with no margins.
QHBoxLayout* linha(QWidget* host, std::initializer_list<QWidget*> widgets, bool estica = true) {
    // Giving the host to the constructor installs the layout on it, so a host can go through here
    // only once.
    auto* l = new QHBoxLayout(host);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(4);
    // Adding to an installed layout also makes the host the widget's parent, so the host owns it
    // from here on.
    for (QWidget* w : widgets)
        l->addWidget(w);
    // The stretch takes the spare width and keeps the widgets together at the left. Callers pass
    // false when a single child should fill the host.
    if (estica)
        l->addStretch(1);
    return l;
}

// The thousands separator is off, so a weight of 1234.5 with 3 decimals is shown without grouping.
platform::TNumEdit* numero(QWidget* parent, const char* nome, int decimais, int largura) {
    auto* e = new platform::TNumEdit(parent, QString::fromLatin1(nome));
    e->SetDecimals(decimais);
    e->SetShowSeparator(false);
    e->setFixedWidth(largura);
    return e;
}

// Limits width and height separately. With a free area of 1366 x 728, the limit is 1366 x 696
// after the title bar, and the form becomes 1240 x 696. Without a screen it keeps the designed
// size.
void ajustaATela(QWidget& form) {
    QSize tamanho = kTamanhoTela;
    if (const QScreen* tela = form.screen())
        tamanho = tamanho.boundedTo(tela->availableGeometry().size() - QSize(0, kBarraTitulo));
    form.resize(tamanho);
}

// For steps the screen can do without, such as moving the focus, reading the printer file or
// closing a port. An exception ends the step at that point and whatever followed inside it is
// skipped, so nothing that must happen belongs in here.
void ignoraErros(const std::function<void()>& passo) {
    try {
        passo();
    } catch (...) {
    }
}

} // namespace

TF_Recepcao_Produto_Detalhe::TF_Recepcao_Produto_Detalhe(QWidget* owner)
    : TF_DetailGrid5(owner, QStringLiteral("F_Recepcao_Produto_Detalhe")) {
    // FormCreate 1
    v_gerada_automatico_ordem_transferencia = false;
    // 2: the base form's creation ran above.
    SetCaption(QStringLiteral("Detalhe Recepção Produto"));
    // The order of these calls is fixed: criaAreaCaixas hands the item source made here to the
    // grid's model, criaControles fills the pnlControles panel made by criaCabecalho, and
    // criaComandos connects to widgets made by all of them.
    criaDatasets();
    criaCabecalho();
    criaControles();
    criaAreaCaixas();
    criaComandos();
    ligaPesagem();
    ajustaATela(*this);
    // 3 to 5
    UltimaTag = QStringLiteral("0");
    // Comes last, as the traceability object receives a reference to this form and should find its
    // queries and widgets in place. The destructor releases it first, while they still exist.
    juntaCriaRastreabilidade();
    // 5: the generic frame parser is the scale side's (balanca), made with the form.
}

TF_Recepcao_Produto_Detalhe::~TF_Recepcao_Produto_Detalhe() {
    // FormDestroy
    juntaLiberaRastreabilidade();
    // The model reads through the item source, so the view drops it before that source loses its
    // query.
    cxGrid2->setModel(nullptr);
    // The grid's source lets go of its query before the query goes with the form's members.
    DS_Item_Recepcao_Produto->SetDataSet(nullptr);
    // A later instance may have taken over the global pointer; in that case it must be left alone.
    if (F_Recepcao_Produto_Detalhe == this)
        F_Recepcao_Produto_Detalhe = nullptr;
}

// ---- components ----

void TF_Recepcao_Produto_Detalhe::criaDatasets() {
    // Gives a query its connection and name only. The form owns it through a unique_ptr member,
    // not through Qt's parent tree.
    const auto consulta = [](const char* nome) {
        auto q = std::make_unique<platform::Query>(kDataBase);
        q->SetName(QString::fromLatin1(nome));
        return q;
    };
    // Opened by AbreItensRecepcao, which sets the id of the receiving first.
    Q_Item_Recepcao_Produto = consulta("Q_Item_Recepcao_Produto");
    for (const char* l : kItensSql)
        Q_Item_Recepcao_Produto->SQL().Add(QString::fromUtf8(l));
    // USER is the user of the database session, so the row holds the permissions of whoever is
    // logged on and FormShow can open it without a parameter.
    Q_Funcionario = consulta("Q_Funcionario");
    linhas(*Q_Funcionario, {"SELECT /*PRG #315*/ f.peso_manual, f.permitir_pesagem_recepcao_aut,",
                            "       f.permite_estornar_recepcao", "  FROM vorka_rh.funcionario f",
                            " WHERE f.username LIKE USER"});
    Q_Parametros = consulta("Q_Parametros");
    linhas(*Q_Parametros, {"SELECT /*PRG #315*/ p.tara_carretilha, p.tara_gancheira, p.mensagem_automatica,",
                           "       p.layout_gancheira", "  FROM vorka_pcp.parametros p",
                           " WHERE p.codigo_empresa = :codigo_empresa"});
    // The station name is compared in upper case on both sides, so its spelling in the table need
    // not match the terminal's. FormShow treats an empty result as a station without settings.
    qryParametroBalancaLeitor = consulta("qryParametroBalancaLeitor");
    linhas(*qryParametroBalancaLeitor,
           {"SELECT /*PRG #314*/ pb.*", "  FROM VORKA_PCP.PARAMETRO_BALANCA pb",
            " WHERE UPPER(pb.ESTACAO) = UPPER(:P_ESTACAO)", "   AND pb.CODIGO_EMPRESA = :P_EMPRESA"});
    // The scales of this station, the default one first. NVL counts an unset padrao as 0, since
    // Oracle would otherwise sort NULL ahead of 1 in descending order. FormShow relies on this
    // order when it takes the first row as the scale to use.
    qryBalanca = consulta("qryBalanca");
    linhas(*qryBalanca,
           {"SELECT /*PRG #315*/ b.nome_modelo_balanca descricao_balanca, b.id_balanca,",
            "       i.id_parametro_balanca_item, NVL(i.padrao, 0) padrao",
            "  FROM vorka_pcp.parametro_balanca_item i, vorka_pcp.balanca b,",
            "       vorka_pcp.parametro_balanca p", " WHERE b.id_balanca = i.id_balanca",
            "   AND p.id_parametro_balanca = i.id_parametro_balanca",
            "   AND p.codigo_empresa = :codigo_empresa", "   AND UPPER(p.estacao) = UPPER(:nome_estacao)",
            " ORDER BY NVL(i.padrao, 0) DESC, i.id_parametro_balanca_item"});
    // The outer join still returns the company's row when it has no pallet layout or the layout is
    // not found; the layout columns are then NULL.
    Q_PalletGRF = consulta("Q_PalletGRF");
    linhas(*Q_PalletGRF, {"SELECT /*PRG #315*/ p.layout_pallet_homogeneo, l.ativo",
                          "  FROM vorka_pcp.parametros p, vorka_ven.layout_exp l",
                          " WHERE l.id_layout_exp(+) = p.layout_pallet_homogeneo",
                          "   AND p.codigo_empresa = :codigo_empresa"});
    // Takes its layouts from the CLAUSULA_IN rows with key 33, which FormShow writes just before
    // opening it. DISTINCT lists a package once even if both layouts use it.
    Q_GRF = consulta("Q_GRF");
    linhas(*Q_GRF,
           {"SELECT /*PRG #315*/ DISTINCT g.ID_PACOTE_GRF",
            "  FROM VORKA_VEN.LAYOUT_EXP_GRF g, VORKA_PCP.PACOTE_GRF p",
            " WHERE p.ID_PACOTE_GRF = g.ID_PACOTE_GRF",
            "   AND g.ID_LAYOUT_EXP IN (SELECT c.NUMERO FROM VORKA.CLAUSULA_IN c WHERE c.CHAVE = 33)"});
    // These get only a connection and a name here, so their SQL has to be set before they are
    // opened. The table holds pointers to the members, which lets one loop create them all.
    const struct {
        std::unique_ptr<platform::Query>* query;
        const char* nome;
    } outras[] = {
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
    for (const auto& o : outras)
        *o.query = consulta(o.nome);
    // Qt destroys this source as a child of the form, after the form's members, including the
    // query, are gone. That is why the destructor detaches it explicitly.
    DS_Item_Recepcao_Produto = new platform::DataSource(this);
    DS_Item_Recepcao_Produto->setObjectName(QStringLiteral("DS_Item_Recepcao_Produto"));
    DS_Item_Recepcao_Produto->SetDataSet(Q_Item_Recepcao_Produto.get());

    // Starting values of the reader's port. On a station with a serial reader, AbreLeitor passes
    // the port and the station's parameters to AbrePortaLeitor.
    ComPortLeitor = new platform::ComPort(this);
    ComPortLeitor->setObjectName(QStringLiteral("ComPortLeitor"));
    ComPortLeitor->SetPort(QStringLiteral("COM2"));
    ComPortLeitor->SetBaudRate(9600);
    ComPortLeitor->SetDataBits(8);
    ComPortLeitor->SetParity(platform::Parity::None);
    ComPortLeitor->SetStopBits(platform::StopBits::One);
    ComPortLeitor->SetFlowControl(platform::FlowControl::Hardware);
    ComDataPacket1 = new platform::ComDataPacket(this);
    ComDataPacket1->setObjectName(QStringLiteral("ComDataPacket1"));
    // Ties the packet splitter to the port. Its end mark, CR LF, is set when the port is opened in
    // AbreLeitor or LiberaLeitor.
    ComDataPacket1->SetComPort(ComPortLeitor);
    // Starting values of the scale's port. Unlike the reader's port it uses no flow control.
    ComPortBalanca = new platform::ComPort(this);
    ComPortBalanca->setObjectName(QStringLiteral("ComPortBalanca"));
    ComPortBalanca->SetPort(QStringLiteral("COM1"));
    ComPortBalanca->SetBaudRate(9600);
    ComPortBalanca->SetDataBits(8);
    ComPortBalanca->SetParity(platform::Parity::None);
    ComPortBalanca->SetStopBits(platform::StopBits::One);
    ComPortBalanca->SetFlowControl(platform::FlowControl::None);
    // The start and stop characters are left out here because they depend on the station's scale;
    // DefineDelimitadoresBalanca sets them once the parameters are loaded.
    ComDataPacketBalanca = new platform::ComDataPacket(this);
    ComDataPacketBalanca->setObjectName(QStringLiteral("ComDataPacketBalanca"));
    ComDataPacketBalanca->IncludeStrings = true;
    ComDataPacketBalanca->SetComPort(ComPortBalanca);
    // Used by scales with communication type "I" and closed by FechaBalanca. The second socket,
    // ssClient, belongs to the RFID reader.
    ssClientBalanca = new platform::ClientSocket(this);
    ssClientBalanca->setObjectName(QStringLiteral("ssClientBalanca"));
    ssClient = new platform::ClientSocket(this);
    ssClient->setObjectName(QStringLiteral("ssClient"));
}

// Creates the edits first with Panel1 as parent, groups them into row panels, and only then places
// the rows in the grid. No field is bound to data here: that waits for FormShow, when the list's
// data source is known.
void TF_Recepcao_Produto_Detalhe::criaCabecalho() {
    auto* topo = painel(ClientArea(), "pnlTopo");
    auto* topoLayout = new QHBoxLayout(topo);
    topoLayout->setContentsMargins(0, 0, 0, 0);
    Panel1 = painel(topo, "Panel1");
    Panel1->setFixedHeight(kAlturaCabecalho);
    topoLayout->addWidget(Panel1, 1);
    ClientLayout()->addWidget(topo);
    auto* g = new QGridLayout(Panel1);
    g->setContentsMargins(6, 4, 6, 4);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(3);
    QWidget* p = Panel1;

    // A width of 0 or less leaves the edit free to follow its layout.
    const auto edit = [p](const char* nome, int largura) {
        auto* e = new platform::TDBEdit(p, QString::fromLatin1(nome));
        if (largura > 0)
            e->setFixedWidth(largura);
        return e;
    };
    const auto texto = [p](const char* nome) {
        auto* t = new platform::TDBText(p, QString::fromLatin1(nome));
        t->setMinimumWidth(120);
        t->setFrameShape(QFrame::StyledPanel);
        return t;
    };
    // The widgets exist before the panel that groups them, so they are moved under it here. A call
    // may take panels made by an earlier call, as pnlDocumento does with the five document panels.
    const auto conjunto = [p](const char* nome, std::initializer_list<QWidget*> widgets) {
        QWidget* c = painel(p, nome);
        for (QWidget* w : widgets)
            w->setParent(c);
        linha(c, widgets);
        return c;
    };

    DBText6 = texto("DBText6");
    edtTipoRecepcao = texto("edtTipoRecepcao");
    DBEdit1 = edit("DBEdit1", 80);
    B_Entidade = botaoPesquisa(p, "B_Entidade");
    DBText1 = texto("DBText1");
    DBEdit2 = edit("DBEdit2", 80);
    // Starts hidden; FormShow still binds it to the same field as dbPedLocal.
    DBEdit2->setVisible(false);
    AdrockDBDateTimeEdit1 = new platform::TDBDateEdit(p, QStringLiteral("AdrockDBDateTimeEdit1"));
    // Captions and stored values pair up by position: "L" is item 0, "B" 1, "M" 2, "P" 3 and "A"
    // 4. AbreLeitor and FocaCodigoBarras test for index 0 and FormShow selects index 2, so
    // reordering the list would change what those tests mean.
    rgFormaEntrada = new platform::TDBRadioGroup(
        p, QStringLiteral("rgFormaEntrada"), QStringLiteral("Forma Entrada"),
        {QStringLiteral("Leitor"), QStringLiteral("Balança"), QStringLiteral("Manual"),
         QStringLiteral("Peso Padrão"), QStringLiteral("Arquivo")},
        {QStringLiteral("L"), QStringLiteral("B"), QStringLiteral("M"), QStringLiteral("P"),
         QStringLiteral("A")},
        5);
    pnlTipoDocumento = painel(p, "pnlTipoDocumento");
    // The same pairing by position: Romaneio stores "R", Nota "N" and Pedido "P".
    rgTipoDocumento = new platform::TDBRadioGroup(
        pnlTipoDocumento, QStringLiteral("rgTipoDocumento"), QStringLiteral("Tipo Documento"),
        {QStringLiteral("Romaneio"), QStringLiteral("Nota"), QStringLiteral("Pedido")},
        {QStringLiteral("R"), QStringLiteral("N"), QStringLiteral("P")}, 3);
    linha(pnlTipoDocumento, {rgTipoDocumento}, false);

    DBEdit3 = edit("DBEdit3", 90);
    DBEdit4 = edit("DBEdit4", 40);
    btnNota = botaoPesquisa(p, "btnNota");
    // While it is hidden, F3 in DBEdit3 opens nothing, because FormKeyDown asks for a visible
    // button.
    btnNota->setVisible(false);
    pnlNota = conjunto("pnlNota", {rotulo(QStringLiteral("Nota Entrada"), p), DBEdit3,
                                   rotulo(QStringLiteral("Série"), p), DBEdit4, btnNota});
    dbRomaneio = edit("dbRomaneio", 90);
    btnRomaneio = botaoPesquisa(p, "btnRomaneio");
    pnlRomaneio = conjunto("pnlRomaneio", {rotulo(QStringLiteral("Romaneio"), p), dbRomaneio, btnRomaneio});
    dbPedExportacao = edit("dbPedExportacao", 90);
    pnlPedExportacao =
        conjunto("pnlPedExportacao", {rotulo(QStringLiteral("Pedido Exportação"), p), dbPedExportacao});
    dbOvExportacao = edit("dbOvExportacao", 90);
    btnOvExportacao = botaoPesquisa(p, "btnOvExportacao");
    pnlOvExportacao = conjunto("pnlOvExportacao",
                               {rotulo(QStringLiteral("OV Exportação"), p), dbOvExportacao, btnOvExportacao});
    dbPedLocal = edit("dbPedLocal", 90);
    btnPedLocal = botaoPesquisa(p, "btnPedLocal");
    pnlPedLocalExportacao =
        conjunto("pnlPedLocalExportacao",
                 {rotulo(QStringLiteral("Pedido Exportação Local"), p), dbPedLocal, btnPedLocal});
    DBEdit6 = edit("DBEdit6", 50);
    DBEdit8 = edit("DBEdit8", 80);
    B_OrdemCompra = botaoPesquisa(p, "B_OrdemCompra");
    pnlOrdemCompra = conjunto("pnlOrdemCompra", {rotulo(QStringLiteral("Ordem Compra"), p), DBEdit6,
                                                 rotulo(QStringLiteral("/"), p), DBEdit8, B_OrdemCompra});
    DBEdit5 = edit("DBEdit5", 80);
    SpeedButton1 = botaoPesquisa(p, "SpeedButton1");
    DBText7 = texto("DBText7");
    DBEdit10 = edit("DBEdit10", 90);
    edtPesagem = edit("edtPesagem", 80);
    btnPesagem = botaoPesquisa(p, "btnPesagem");
    lblPesagem = rotulo(QStringLiteral("Pesagem"), p, "lblPesagem");
    dbDestino = edit("dbDestino", 80);
    b_Destino = botaoPesquisa(p, "b_Destino");
    DBText4 = texto("DBText4");
    dbAlmoxarifado = edit("dbAlmoxarifado", 80);
    B_Almoxarifado = botaoPesquisa(p, "B_Almoxarifado");
    DBText3 = texto("DBText3");
    dbPecuarista = edit("dbPecuarista", 80);
    btnPecuarista = botaoPesquisa(p, "btnPecuarista");
    DBTextPecuarista = texto("DBTextPecuarista");
    Label33 = rotulo(QStringLiteral("Pecuarista"), p, "Label33");
    dbProcedencia = edit("dbProcedencia", 80);
    btnProcedencia = botaoPesquisa(p, "btnProcedencia");
    dbtProcedencia = texto("dbtProcedencia");
    // Shown only for some receiving types; FormShow sets its visibility and Panel1's height
    // together.
    pnlProcedencia = conjunto("pnlProcedencia", {rotulo(QStringLiteral("Habilitação"), p), dbProcedencia,
                                                 btnProcedencia, dbtProcedencia});
    // One document panel shows at a time; the others start hidden.
    for (QWidget* w : {pnlRomaneio, pnlPedExportacao, pnlOvExportacao, pnlPedLocalExportacao})
        w->setVisible(false);
    DBEdit7 = edit("DBEdit7", 160);
    DBMemo1 = new platform::TDBMemo(p, QStringLiteral("DBMemo1"));
    DBMemo1->setFixedHeight(48);

    // Row counter: the caption uses r and the control beside it uses r++, so both share a row and
    // the next pair moves down. Código takes row 0, Entidade row 1, and so on.
    int r = 0;
    g->addWidget(rotulo(QStringLiteral("Código"), p), r, 0);
    g->addWidget(
        conjunto("pnlCodigo", {DBText6, rotulo(QStringLiteral("Tipo Recepção"), p), edtTipoRecepcao}), r++,
        1);
    g->addWidget(rotulo(QStringLiteral("Entidade"), p), r, 0);
    g->addWidget(conjunto("pnlEntidade", {DBEdit1, B_Entidade, DBText1, DBEdit2}), r++, 1);
    g->addWidget(rotulo(QStringLiteral("Data Recepção"), p), r, 0);
    g->addWidget(
        conjunto("pnlData", {AdrockDBDateTimeEdit1, Label33, dbPecuarista, btnPecuarista, DBTextPecuarista}),
        r++, 1);
    // Starts in column 0 and spans both columns, since the two radio groups carry their own
    // titles.
    g->addWidget(conjunto("pnlModos", {rgFormaEntrada, pnlTipoDocumento}), r++, 0, 1, 2);
    g->addWidget(rotulo(QStringLiteral("Documento"), p), r, 0);
    // The document panels share one cell; a hidden one takes no room in the row, so the visible
    // one moves to its place.
    g->addWidget(conjunto("pnlDocumento",
                          {pnlNota, pnlRomaneio, pnlPedExportacao, pnlOvExportacao, pnlPedLocalExportacao}),
                 r++, 1);
    g->addWidget(rotulo(QStringLiteral("Transportadora"), p), r, 0);
    g->addWidget(conjunto("pnlTransportadora", {DBEdit5, SpeedButton1, DBText7, pnlOrdemCompra}), r++, 1);
    g->addWidget(rotulo(QStringLiteral("Placa Veículo"), p), r, 0);
    g->addWidget(conjunto("pnlPlaca", {DBEdit10, lblPesagem, edtPesagem, btnPesagem,
                                       rotulo(QStringLiteral("Certificado Sanitário"), p), DBEdit7}),
                 r++, 1);
    g->addWidget(rotulo(QStringLiteral("Destino"), p), r, 0);
    g->addWidget(
        conjunto("pnlDestino", {dbDestino, b_Destino, DBText4, rotulo(QStringLiteral("Almoxarifado"), p),
                                dbAlmoxarifado, B_Almoxarifado, DBText3}),
        r++, 1);
    g->addWidget(pnlProcedencia, r++, 1);
    g->addWidget(rotulo(QStringLiteral("Observação"), p), r, 0, Qt::AlignTop);
    g->addWidget(DBMemo1, r++, 1);
    // r is now 10, one past the last used row. This empty row takes the spare height, which keeps
    // the fields packed at the top.
    g->setRowStretch(r, 1);
    g->setColumnStretch(1, 1);

    // Created here because it stands beside Panel1 in the same row; criaControles fills it
    // afterwards.
    pnlControles = painel(topo, "pnlControles");
    pnlControles->setFixedWidth(300);
    topoLayout->addWidget(pnlControles);
}

// Fills the right-hand column with the scale's name and the weighing, label and pallet options.
// The check boxes get their starting state at each show, not here.
void TF_Recepcao_Produto_Detalhe::criaControles() {
    QWidget* p = pnlControles;
    auto* v = new QVBoxLayout(p);
    v->setContentsMargins(4, 4, 4, 4);
    v->setSpacing(3);
    lblBalancaSelecionada = rotulo(QString(), p, "lblBalancaSelecionada");
    lblBalancaSelecionada->setStyleSheet(QStringLiteral("font-weight: bold;"));
    cbPesoAutomatico = new QCheckBox(QStringLiteral("Pesagem Automática"), p);
    cbPesoAutomatico->setObjectName(QStringLiteral("cbPesoAutomatico"));
    cbGancheira = new QCheckBox(QStringLiteral("Gancheira"), p);
    cbGancheira->setObjectName(QStringLiteral("cbGancheira"));
    SpinGancheira = new QSpinBox(p);
    SpinGancheira->setObjectName(QStringLiteral("SpinGancheira"));
    // The smallest value is 1, the same count FormShow gives vQuantidadePecaGancheira, so zero
    // pieces can't be entered.
    SpinGancheira->setRange(1, 9999);
    SpinGancheira->setValue(1);
    cbImprimeEtq = new QCheckBox(QStringLiteral("Imprimir Etiqueta"), p);
    cbImprimeEtq->setObjectName(QStringLiteral("cbImprimeEtq"));
    cbPaletizar = new QCheckBox(QStringLiteral("Paletizar"), p);
    cbPaletizar->setObjectName(QStringLiteral("cbPaletizar"));
    pnlSIF = painel(p, "pnlSIF");
    edtSif = numero(pnlSIF, "edtSif", 0, 90);
    linha(pnlSIF, {rotulo(QStringLiteral("S.I.F"), pnlSIF), edtSif});

    // This panel and pnlLayoutIndustrializado matter only when labels are printed; FormShow shows
    // both according to cbImprimeEtq.
    pnlPortaImpressora = painel(p, "pnlPortaImpressora");
    cbPortaImpressora = new QComboBox(pnlPortaImpressora);
    cbPortaImpressora->setObjectName(QStringLiteral("cbPortaImpressora"));
    for (const char* porta : kPortasImpressora)
        cbPortaImpressora->addItem(QString::fromLatin1(porta));
    edtIdioma = new QLineEdit(pnlPortaImpressora);
    edtIdioma->setObjectName(QStringLiteral("edtIdioma"));
    edtIdioma->setFixedWidth(40);
    // Accepts digits only, but also an empty text, because of the * in the pattern, so the field
    // can be cleared. The validator has the edit as parent and is destroyed with it.
    edtIdioma->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edtIdioma));
    b_Psqidioma = botaoPesquisa(pnlPortaImpressora, "b_Psqidioma");
    lblDescIdioma = rotulo(QStringLiteral("< Nenhum >"), pnlPortaImpressora, "lblDescIdioma");
    auto* pg = new QGridLayout(pnlPortaImpressora);
    pg->setContentsMargins(0, 0, 0, 0);
    pg->addWidget(rotulo(QStringLiteral("Porta Impressora"), pnlPortaImpressora), 0, 0);
    pg->addWidget(cbPortaImpressora, 0, 1, 1, 3);
    pg->addWidget(rotulo(QStringLiteral("Idioma"), pnlPortaImpressora), 1, 0);
    pg->addWidget(edtIdioma, 1, 1);
    pg->addWidget(b_Psqidioma, 1, 2);
    pg->addWidget(lblDescIdioma, 1, 3);
    pg->setColumnStretch(3, 1);

    pnlLayoutIndustrializado = painel(p, "pnlLayoutIndustrializado");
    edtLayoutEtiqueta = new QLineEdit(pnlLayoutIndustrializado);
    edtLayoutEtiqueta->setObjectName(QStringLiteral("edtLayoutEtiqueta"));
    edtLayoutEtiqueta->setFixedWidth(50);
    edtLayoutEtiqueta->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edtLayoutEtiqueta));
    btnLayoutEtiqueta = botaoPesquisa(pnlLayoutIndustrializado, "btnLayoutEtiqueta");
    txtEtiqueta = rotulo(QString(), pnlLayoutIndustrializado, "txtEtiqueta");
    linha(pnlLayoutIndustrializado, {rotulo(QStringLiteral("Layout"), pnlLayoutIndustrializado),
                                     edtLayoutEtiqueta, btnLayoutEtiqueta, txtEtiqueta});

    // The check box and its count were made as children of the column; they move to a panel of
    // their own so that they sit side by side.
    auto* gancheira = painel(p, "pnlGancheira");
    cbGancheira->setParent(gancheira);
    SpinGancheira->setParent(gancheira);
    linha(gancheira, {cbGancheira, SpinGancheira});
    for (QWidget* w :
         std::initializer_list<QWidget*>{lblBalancaSelecionada, cbPesoAutomatico, gancheira, cbImprimeEtq,
                                         cbPaletizar, pnlSIF, pnlPortaImpressora, pnlLayoutIndustrializado})
        v->addWidget(w);
    // Pushes the options to the top of the column.
    v->addStretch(1);
}

// Lays out the lower half: on the left, from top to bottom, the weighing group, the message shown
// after a weighing, the bars for the other ways of receiving, and the product grid; on the right,
// the pallet frame. The grid alone has a stretch factor in the left column, so it takes the height
// that hidden bars give up.
void TF_Recepcao_Produto_Detalhe::criaAreaCaixas() {
    pnlClient = painel(ClientArea(), "pnlClient");
    ClientLayout()->addWidget(pnlClient, 1);
    auto* h = new QHBoxLayout(pnlClient);
    h->setContentsMargins(0, 0, 0, 0);
    auto* esquerda = painel(pnlClient, "pnlEsquerda");
    auto* v = new QVBoxLayout(esquerda);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    h->addWidget(esquerda, 1);
    pnlPaletizar = painel(pnlClient, "pnlPaletizar");
    pnlPaletizar->setFixedWidth(300);
    // FormShow prepares this frame for the receiving, and moving in the product grid refreshes its
    // pallet list.
    F_FramePaletizar1 = new TF_FramePaletizar(pnlPaletizar);
    F_FramePaletizar1->setObjectName(QStringLiteral("F_FramePaletizar1"));
    linha(pnlPaletizar, {F_FramePaletizar1}, false);
    h->addWidget(pnlPaletizar);

    GroupBoxPesagem = new QGroupBox(QStringLiteral("Pesagem"), esquerda);
    GroupBoxPesagem->setObjectName(QStringLiteral("GroupBoxPesagem"));
    auto* gp = new QVBoxLayout(GroupBoxPesagem);
    gp->setContentsMargins(4, 2, 4, 2);
    gp->setSpacing(2);
    QWidget* gb = GroupBoxPesagem;
    pnlCategoriaRecepcao = painel(gb, "pnlCategoriaRecepcao");
    DBEditCategoria = new platform::TDBEdit(pnlCategoriaRecepcao, QStringLiteral("DBEditCategoria"));
    DBEditCategoria->setFixedWidth(60);
    SpeedButton4 = botaoPesquisa(pnlCategoriaRecepcao, "SpeedButton4");
    DBText5 = new platform::TDBText(pnlCategoriaRecepcao, QStringLiteral("DBText5"));
    linha(pnlCategoriaRecepcao, {rotulo(QStringLiteral("Categoria"), pnlCategoriaRecepcao), DBEditCategoria,
                                 SpeedButton4, DBText5});
    gp->addWidget(pnlCategoriaRecepcao);
    // An extra level around pnlProduto, which fills it completely.
    pnlContainerPesagem = painel(gb, "pnlContainerPesagem");
    gp->addWidget(pnlContainerPesagem);
    pnlProduto = painel(pnlContainerPesagem, "pnlProduto");
    linha(pnlContainerPesagem, {pnlProduto}, false);
    QWidget* pp = pnlProduto;
    edtNumeroCaixa = new QLineEdit(pp);
    edtNumeroCaixa->setObjectName(QStringLiteral("edtNumeroCaixa"));
    edtNumeroCaixa->setFixedWidth(110);
    btnNumeroCaixa = botaoPesquisa(pp, "btnNumeroCaixa");
    edProduto = numero(pp, "edProduto", 0, 80);
    B_Produto = botaoPesquisa(pp, "B_Produto");
    L_Produto = rotulo(QString(), pp, "L_Produto");
    L_Produto->setMinimumWidth(200);
    lblGrupo = rotulo(QStringLiteral("Grupo"), pp, "lblGrupo");
    lblDescricaoGrupo = rotulo(QString(), pp, "lblDescricaoGrupo");
    lblFamilia = rotulo(QStringLiteral("Família"), pp, "lblFamilia");
    lblDescricaoFamilia = rotulo(QString(), pp, "lblDescricaoFamilia");
    // Three decimals for tare and weight, so both are entered down to the gram; the piece count
    // below has none.
    edtTara = numero(pp, "edtTara", 3, 80);
    edPeso = numero(pp, "edPeso", 3, 100);
    edPecas = numero(pp, "edPecas", 0, 60);
    // Hidden from the start, yet kept in the row layout so that it can be shown without rebuilding
    // it.
    edPecas->setVisible(false);
    lblDataAbate = rotulo(QStringLiteral("Data Abate"), pp, "lblDataAbate");
    cxDataAbate = new QDateEdit(pp);
    cxDataAbate->setObjectName(QStringLiteral("cxDataAbate"));
    lblDataValidade = rotulo(QStringLiteral("Data Validade"), pp, "lblDataValidade");
    cxDataValidade = new QDateEdit(pp);
    cxDataValidade->setObjectName(QStringLiteral("cxDataValidade"));
    for (QDateEdit* d : {cxDataAbate, cxDataValidade}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        // Qt shows the special text when the date equals the minimum, so the minimum date stands
        // for "not filled in" and appears blank. Code that reads these two fields has to treat
        // minimumDate() as no date. FormShow and B_NovoClick use the same value to empty them.
        d->setSpecialValueText(QStringLiteral(" "));
        d->setDate(d->minimumDate());
    }
    lblNumeroLote = rotulo(QStringLiteral("Lote"), pp, "lblNumeroLote");
    EdtNumeroLote = new QLineEdit(pp);
    EdtNumeroLote->setObjectName(QStringLiteral("EdtNumeroLote"));
    // Longer input is cut off at 30 characters by the edit itself.
    EdtNumeroLote->setMaxLength(30);
    EdtNumeroLote->setFixedWidth(120);
    LedProduto = new platform::TLed(pp, QStringLiteral("LedProduto"));
    lblPeso = rotulo(QStringLiteral("0.000"), pp, "lblPeso");
    lblPeso->setStyleSheet(QStringLiteral("font-size: 20px; font-weight: bold;"));
    B_Pesagem = new QPushButton(QStringLiteral("     F5 - Confirma"), pp);
    B_Pesagem->setObjectName(QStringLiteral("B_Pesagem"));
    // Starts disabled. Confirma1Click checks this state, so F5 confirms nothing until the button
    // is enabled.
    B_Pesagem->setEnabled(false);
    // Three rows: box and product; tare, weight and confirmation; dates and lot.
    auto* pg = new QGridLayout(pp);
    pg->setContentsMargins(0, 0, 0, 0);
    pg->setVerticalSpacing(2);
    // Like conjunto in criaCabecalho, but for unnamed rows: it moves widgets made as children of
    // pnlProduto into one grid cell.
    const auto caixa = [pp](std::initializer_list<QWidget*> widgets) {
        auto* c = new QWidget(pp);
        for (QWidget* w : widgets)
            w->setParent(c);
        linha(c, widgets);
        return c;
    };
    pg->addWidget(rotulo(QStringLiteral("Caixa"), pp), 0, 0);
    pg->addWidget(caixa({edtNumeroCaixa, btnNumeroCaixa, rotulo(QStringLiteral("Produto<F2>"), pp), edProduto,
                         B_Produto, L_Produto}),
                  0, 1);
    pg->addWidget(caixa({lblGrupo, lblDescricaoGrupo, lblFamilia, lblDescricaoFamilia}), 1, 1);
    pg->addWidget(rotulo(QStringLiteral("Tara"), pp), 2, 0);
    pg->addWidget(caixa({edtTara, rotulo(QStringLiteral("Peso <F6>"), pp), edPeso, edPecas, LedProduto,
                         lblPeso, B_Pesagem}),
                  2, 1);
    pg->addWidget(
        caixa({lblDataAbate, cxDataAbate, lblDataValidade, cxDataValidade, lblNumeroLote, EdtNumeroLote}), 3,
        1);
    pg->setColumnStretch(1, 1);
    v->addWidget(GroupBoxPesagem);

    pnlPesagemConfirmada =
        rotulo(QStringLiteral("Pesagem Realizada!") + u'\n' + QStringLiteral("Retire a peça da Balança"),
               esquerda, "pnlPesagemConfirmada");
    pnlPesagemConfirmada->setAlignment(Qt::AlignCenter);
    pnlPesagemConfirmada->setStyleSheet(
        QStringLiteral("background: #20a020; color: white; font-size: 18px; font-weight: bold;"));
    // Hidden here and again at each show, so a message left from the previous receiving does not
    // reappear.
    pnlPesagemConfirmada->setVisible(false);
    v->addWidget(pnlPesagemConfirmada);

    pnlTopoProdutos = painel(esquerda, "pnlTopoProdutos");
    btnRecepcionaExp = new QPushButton(QStringLiteral("Recepcionar Produtos"), pnlTopoProdutos);
    btnRecepcionaExp->setObjectName(QStringLiteral("btnRecepcionaExp"));
    linha(pnlTopoProdutos, {btnRecepcionaExp});
    v->addWidget(pnlTopoProdutos);
    // For readers that type like a keyboard; AbreLeitor shows it only in reader mode on a station
    // with reader type "L".
    pnlTopoCodBar = painel(esquerda, "pnlTopoCodBar");
    edtCodBar = new QLineEdit(pnlTopoCodBar);
    edtCodBar->setObjectName(QStringLiteral("edtCodBar"));
    edtCodBar->setMinimumWidth(420);
    linha(pnlTopoCodBar, {rotulo(QStringLiteral("CodBar"), pnlTopoCodBar), edtCodBar});
    v->addWidget(pnlTopoCodBar);
    pnlImportacaoProdutosArmazenagem = painel(esquerda, "pnlImportacaoProdutosArmazenagem");
    btnRecepcaoProdutoArmazenagem =
        new QPushButton(QStringLiteral("Recepcionar Produtos Armazenagem"), pnlImportacaoProdutosArmazenagem);
    btnRecepcaoProdutoArmazenagem->setObjectName(QStringLiteral("btnRecepcaoProdutoArmazenagem"));
    lbInformation = rotulo(QString(), pnlImportacaoProdutosArmazenagem, "lbInformation");
    ggProgresso = new QProgressBar(pnlImportacaoProdutosArmazenagem);
    ggProgresso->setObjectName(QStringLiteral("ggProgresso"));
    linha(pnlImportacaoProdutosArmazenagem, {btnRecepcaoProdutoArmazenagem, lbInformation, ggProgresso});
    v->addWidget(pnlImportacaoProdutosArmazenagem);
    pnlPedidoLocalVenda = painel(esquerda, "pnlPedidoLocalVenda");
    edtPedidoVenda = new platform::TDBEdit(pnlPedidoLocalVenda, QStringLiteral("edtPedidoVenda"));
    edtPedidoVenda->setFixedWidth(90);
    btnPedidoVenda = botaoPesquisa(pnlPedidoLocalVenda, "btnPedidoVenda");
    DBText2 = new platform::TDBText(pnlPedidoLocalVenda, QStringLiteral("DBText2"));
    ckbPedidoVenda =
        new QCheckBox(QStringLiteral("Expedir Caixas Recepcionadas contra o pedido"), pnlPedidoLocalVenda);
    ckbPedidoVenda->setObjectName(QStringLiteral("ckbPedidoVenda"));
    linha(pnlPedidoLocalVenda, {ckbPedidoVenda, rotulo(QStringLiteral("Pedido Venda"), pnlPedidoLocalVenda),
                                edtPedidoVenda, btnPedidoVenda, DBText2});
    v->addWidget(pnlPedidoLocalVenda);

    GroupBoxProdutos = new QGroupBox(QStringLiteral("Produtos"), esquerda);
    GroupBoxProdutos->setObjectName(QStringLiteral("GroupBoxProdutos"));
    auto* gv = new QVBoxLayout(GroupBoxProdutos);
    gv->setContentsMargins(2, 2, 2, 2);
    cxGrid2 = new QTableView(GroupBoxProdutos);
    cxGrid2->setObjectName(QStringLiteral("cxGrid2"));
    // The grid is for reading only; the rows are sums over boxes, so there is no single record an
    // edited cell could be written to.
    cxGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGrid2->verticalHeader()->setVisible(false);
    cxGrid2->verticalHeader()->setDefaultSectionSize(20);
    // Owned by the grid and fed by the item source. Since columns follow the fields' visibility,
    // AbreItensRecepcao attaches the query again after choosing them.
    itensModelo_ = new platform::DataSetModel(*DS_Item_Recepcao_Produto, cxGrid2);
    cxGrid2->setModel(itensModelo_);
    gv->addWidget(cxGrid2, 1);
    // Filled by AbreItensRecepcao from the total columns of the item query.
    lblTotais = rotulo(QString(), GroupBoxProdutos, "lblTotais");
    lblTotais->setAlignment(Qt::AlignRight);
    gv->addWidget(lblTotais);
    pnlContador = painel(GroupBoxProdutos, "pnlContador");
    // Six digits, the same form FormShow gives the counter when it resets it to zero.
    txtContador = rotulo(QStringLiteral("000000"), pnlContador, "txtContador");
    txtContador->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: bold;"));
    btnContador = new QPushButton(QStringLiteral("&Zerar Contador"), pnlContador);
    btnContador->setObjectName(QStringLiteral("btnContador"));
    linha(pnlContador, {rotulo(QStringLiteral("Etiquetas lidas"), pnlContador), txtContador, btnContador});
    gv->addWidget(pnlContador);
    v->addWidget(GroupBoxProdutos, 1);
}

// Wires the buttons, the popup menu with its shortcuts, the field exits and the grid's movement to
// the form's methods. It runs once, in the constructor, when the widgets exist but no receiving is
// attached yet, so the handlers find their data only when they run.
void TF_Recepcao_Produto_Detalhe::criaComandos() {
    b_Detalhe = AddButton(QStringLiteral("b_Detalhe"), QStringLiteral("&Detalhes"),
                          QStringLiteral("Caixas recebidas"));
    SpeedButton2 = AddButton(QStringLiteral("SpeedButton2"), QStringLiteral("&Balança"),
                             QStringLiteral("Configuração da Balança"));
    SpeedButton3 = AddButton(QStringLiteral("SpeedButton3"), QStringLiteral("S&canner"),
                             QStringLiteral("Configuração do Leitor"));
    btnEstornar = AddButton(QStringLiteral("btnEstornar"), QStringLiteral("&Estornar"),
                            QStringLiteral("Estorna caixas recebidas"));
    btnCarregarGRF = AddButton(QStringLiteral("btnCarregarGRF"), QStringLiteral("&Carregar GRF"),
                               QStringLiteral("Envia os gráficos das etiquetas à impressora"));
    Click(SpeedButton2, [this] { SpeedButton2Click(); });
    Click(SpeedButton3, [this] { SpeedButton3Click(); });
    Click(btnEstornar, [this] { btnEstornarClick(); });
    Click(b_Detalhe, [this] { b_DetalheClick(); });
    platform::OnSignal(btnRecepcionaExp, &QPushButton::clicked, this, [this] { btnRecepcionaExpClick(); });
    platform::OnSignal(btnRecepcaoProdutoArmazenagem, &QPushButton::clicked, this,
                       [this] { btnRecepcaoProdutoArmazenagemClick(); });
    ligaCodigoBarras();

    // The first four entries click the matching button instead of calling its method. Qt's click()
    // does nothing on a disabled button, so disabling a button also disables its menu entry.
    QMenu* menu = AddPopupMenu(QStringLiteral("PopupMenu3"));
    Detalhes1 = AddMenuItem(menu, QStringLiteral("Detalhes1"), QStringLiteral("&Detalhes"), {},
                            [this] { b_Detalhe->click(); });
    Balanca1 = AddMenuItem(menu, QStringLiteral("Balanca1"), QStringLiteral("&Balança"), {},
                           [this] { SpeedButton2->click(); });
    Scanner1 = AddMenuItem(menu, QStringLiteral("Scanner1"), QStringLiteral("S&canner"), {},
                           [this] { SpeedButton3->click(); });
    Estornar1 = AddMenuItem(menu, QStringLiteral("Estornar1"), QStringLiteral("&Estornar"), {},
                            [this] { btnEstornar->click(); });
    // F2, F6 and F5 are also written in the captions beside the fields ("Produto<F2>", "Peso
    // <F6>", "F5 - Confirma"); change both together.
    Produto1 = AddMenuItem(menu, QStringLiteral("Produto1"), QStringLiteral("Produto"),
                           QKeySequence(Qt::Key_F2), [this] { Produto1Click(); });
    Peso1 = AddMenuItem(menu, QStringLiteral("Peso1"), QStringLiteral("Peso"), QKeySequence(Qt::Key_F6),
                        [this] { Peso1Click(); });
    Confirma1 = AddMenuItem(menu, QStringLiteral("Confirma1"), QStringLiteral("Confirma"),
                            QKeySequence(Qt::Key_F5), [this] { Confirma1Click(); });

    // Bindings of the screen's own handlers.
    rgFormaEntrada->OnClick = [this] { platform::Guarded([this] { rgFormaEntradaClick(); }); };
    rgFormaEntrada->OnChange = [this] { platform::Guarded([this] { rgFormaEntradaPropertiesChange(); }); };
    rgTipoDocumento->OnClick = [this] { platform::Guarded([this] { rgTipoDocumentoClick(); }); };
    rgTipoDocumento->OnChange = [this] { platform::Guarded([this] { rgTipoDocumentoPropertiesChange(); }); };
    // clicked comes from the user's action and not from setChecked(). After changing a box in
    // code, the handler must be called by hand, as FormShow does with cbGancheiraClick.
    connect(cbGancheira, &QCheckBox::clicked, this, [this] { cbGancheiraClick(); });
    connect(SpinGancheira, &QSpinBox::editingFinished, this, [this] { SpinGancheiraExit(); });
    connect(ckbPedidoVenda, &QCheckBox::clicked, this, [this] { ckbPedidoVendaClick(); });
    connect(btnContador, &QPushButton::clicked, this, [this] { btnContadorClick(); });
    connect(edtIdioma, &QLineEdit::editingFinished, this,
            [this] { platform::Guarded([this] { edtIdiomaExit(); }); });

    // Each lookup button with its method. Adding a lookup takes a row here and, if F3 should open
    // it too, another in FormKeyDown.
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
    // The method pointer is copied into the lambda because the table is local and no longer exists
    // when the button is clicked.
    for (const auto& p : pesquisas)
        Click(p.botao, [this, f = p.clique] { (this->*f)(); });

    // Methods to run when the user leaves a field. FormShow binds the same edits to the header
    // row, so by then they show the row's values.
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
    // As with the buttons, the pointer is captured by value so that it outlives the table.
    for (const auto& s : saidas)
        s.edit->OnExit = [this, f = s.saida] { platform::Guarded([this, f] { (this->*f)(); }); };
    // Moving in the product grid lists that product's pallets of this receiving.
    connect(DS_Item_Recepcao_Produto, &platform::DataSource::scrolled, this, [this] {
        // The source can also signal while the query is closed or being attached again in
        // AbreItensRecepcao, or before the form has a header; there is no current product then.
        if (!MainTable || !Q_Item_Recepcao_Produto->Active() || Q_Item_Recepcao_Produto->IsEmpty())
            return;
        platform::Guarded([this] {
            F_FramePaletizar1->AtualizaGridPallet(
                Q_Item_Recepcao_Produto->FieldByName(QStringLiteral("sequencial_produto")).AsFloat(), 1, 0,
                campo(QStringLiteral("ID_RECEPCAO_PRODUTO")).AsFloat());
        });
    });
}

// ---- what the form reads of the list ----

platform::DataSource* TF_Recepcao_Produto_Detalhe::dsMainTable() const {
    // The list that owns the form comes first, then the global one, so a form opened from a
    // particular list follows that list's row. The result is null when neither exists.
    auto* lista = qobject_cast<TF_Recepcao_Produto*>(parent());
    if (!lista)
        lista = F_Recepcao_Produto;
    return lista ? lista->DS_MainTable : nullptr;
}

// Turns a missing header into a message for the user instead of a null access. Methods that may
// run without a header, such as editando() and tipoRecepcao(), test MainTable before they get
// here.
platform::Query& TF_Recepcao_Produto_Detalhe::cabecalho() const {
    if (!MainTable)
        throw platform::Exception(QStringLiteral("Recepção não informada."));
    return *MainTable;
}

// Throws through cabecalho() when no receiving is attached, so a caller need not test for it but
// must be able to let the exception pass.
platform::Field& TF_Recepcao_Produto_Detalhe::campo(const QString& nome) const {
    return cabecalho().FieldByName(nome);
}

// A field that is already null is not touched, so calling this twice changes the row only once.
void TF_Recepcao_Produto_Detalhe::limpa(platform::Field& field) {
    if (!field.IsNull())
        field.Clear();
}

// True for a new row as well as for a changed one; use inserindo() to tell them apart.
bool TF_Recepcao_Produto_Detalhe::editando() const {
    return MainTable && (MainTable->State() == platform::DataSetState::dsEdit ||
                         MainTable->State() == platform::DataSetState::dsInsert);
}

// The narrower test: false while an existing receiving is being changed.
bool TF_Recepcao_Produto_Detalhe::inserindo() const {
    return MainTable && MainTable->State() == platform::DataSetState::dsInsert;
}

// Empty when there is no open header, so comparisons with a type letter simply fail instead of
// throwing.
QString TF_Recepcao_Produto_Detalhe::tipoRecepcao() const {
    return MainTable && MainTable->Active() ? campo(QStringLiteral("Tipo Recepção")).AsString() : QString();
}

// Reads the value stored in the row, while rgFormaEntrada->ItemIndex() gives the choice on screen.
// Like tipoRecepcao(), it is empty without an open header.
QString TF_Recepcao_Produto_Detalhe::formaEntrada() const {
    return MainTable && MainTable->Active() ? campo(QStringLiteral("Forma Entrada")).AsString() : QString();
}

// Open only while both closing fields are null; a user or a date alone already counts as closed.
// It needs a header, because campo() throws without one.
bool TF_Recepcao_Produto_Detalhe::recepcaoAberta() const {
    return campo(QStringLiteral("Usuário Encerramento")).IsNull() &&
           campo(QStringLiteral("Data Encerramento")).IsNull();
}

// Reads the list's parameter query, not this form's Q_Parametros. With no list, no row or no such
// column the result is an invalid QVariant, which converts to 0, so a caller comparing with 1 sees
// the option as off.
QVariant TF_Recepcao_Produto_Detalhe::parametroLista(const char* coluna) const {
    if (!F_Recepcao_Produto || !F_Recepcao_Produto->Q_Parametros->Active() ||
        F_Recepcao_Produto->Q_Parametros->IsEmpty())
        return {};
    const platform::Field* f = F_Recepcao_Produto->Q_Parametros->FindField(QString::fromLatin1(coluna));
    return f ? f->Value() : QVariant();
}

// Gives 0 when there is no list, which FormShow treats like any version other than 2.
int TF_Recepcao_Produto_Detalhe::versaoControleEstoque() const {
    return F_Recepcao_Produto ? F_Recepcao_Produto->VERSAO_CONTROLE_ESTOQUE : 0;
}

// Type "L" sends its codes as keystrokes into edtCodBar; type "S" is read through ComPortLeitor.
// The two need different handling of focus and port.
bool TF_Recepcao_Produto_Detalhe::leitorTeclado() const {
    return parametroPeriferico.TipoLeitor == QLatin1String("L");
}

// ---- show ----

void TF_Recepcao_Produto_Detalhe::FormShow() {
    // A table already assigned by the caller is kept; only without one does the form work on the
    // list's own table.
    if (!MainTable && F_Recepcao_Produto)
        MainTable = F_Recepcao_Produto->MainTable.get();
    // The header edits follow the list's header row.
    platform::DataSource* ds = dsMainTable();
    // The form can be shown many times, so the fields are bound again only when the source differs
    // from the last one.
    if (ds != dsCabecalho_) {
        dsCabecalho_ = ds;
        // The edits let go of the old source first, so none of them still points at the previous
        // list if the new source is null.
        for (platform::TDBEdit* e : findChildren<platform::TDBEdit*>())
            e->Bind(nullptr, {});
        const struct {
            QObject* controle;
            const char* campo;
        } ligacoes[] = {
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
        // Each control type has its own Bind, so the type is found by trying the casts in turn.
        for (const auto& l : ligacoes) {
            // The names hold accents, as in "Código Entidade", and are UTF-8 in the source, so
            // fromLatin1 would not find the field.
            const QString nome = QString::fromUtf8(l.campo);
            if (auto* e = qobject_cast<platform::TDBEdit*>(l.controle))
                e->Bind(ds, nome);
            else if (auto* t = qobject_cast<platform::TDBText*>(l.controle))
                t->Bind(ds, nome);
            else if (auto* d = qobject_cast<platform::TDBDateEdit*>(l.controle))
                d->Bind(ds, nome);
            else if (auto* r = qobject_cast<platform::TDBRadioGroup*>(l.controle))
                r->Bind(ds, nome);
            else if (auto* m = qobject_cast<platform::TDBMemo*>(l.controle))
                m->Bind(ds, nome);
        }
    }
    // Past this point a header is certain, and the calls to campo() below depend on it.
    if (!MainTable)
        return;
    // The company chosen in the list, or the current one without a list. It selects the station,
    // scale and pallet settings, while the label prefix and the tare settings further down go by
    // EmpresaAtual().
    const QVariant empresa = F_Recepcao_Produto ? F_Recepcao_Produto->EmpresaSelecionada() : EmpresaAtual();

    // 1
    vconfirmou_peso_transferencia = true;
    pnlPesagemConfirmada->setVisible(false);
    // 2
    nomeTerminal = NomeTerminal();
    // Starts each show from an enabled form, so controls disabled for the previous receiving do
    // not stay that way.
    HabilitaControles(this, true);
    // 3
    vNovoProdMaterial = 0;
    // Hook weighing starts switched off with one piece per hook; cbGancheiraClick runs later in
    // this method, once the devices are set up.
    vQuantidadePecaGancheira = 1;
    vUtilizaGancheira = false;
    contador_caixas = 0;
    terminal_utiliza_rfid = false;
    produto_utiliza_rfid = false;
    txtContador->setText(platform::FormatFloat(QStringLiteral("000000"), 0));
    // 4
    pnlPortaImpressora->setVisible(cbImprimeEtq->isChecked());
    pnlLayoutIndustrializado->setVisible(cbImprimeEtq->isChecked());
    // 5
    Q_Funcionario->Close();
    // Closed and opened at each show so that a permission changed in the meantime takes effect.
    Q_Funcionario->Open();
    Q_Parametros->Close();
    Q_Parametros->ParamByName(QStringLiteral("codigo_empresa")).SetValue(empresa);
    Q_Parametros->Open();
    // 6
    inicializando = true;
    // inicializando stays true from here until the header and items are set up, so code started by
    // these changes can tell the form's own filling from the user's input.
    for (platform::TNumEdit* e : {edProduto, edtTara, edPeso, edPecas})
        e->clear();
    edtNumeroCaixa->clear();
    for (QLabel* l : {lblDescricaoFamilia, lblDescricaoGrupo, L_Produto})
        l->clear();
    // 7
    ativo = true;
    // The entity field takes the focus only when both it and its panel are enabled, since Qt does
    // not give focus to a disabled widget.
    if (Panel1->isEnabled() && DBEdit1->isEnabled())
        DBEdit1->setFocus(Qt::OtherFocusReason);
    TF_DetailGrid5::FormShow();
    // 8
    qryParametroBalancaLeitor->Close();
    // Needs the terminal name read near the start of this method.
    qryParametroBalancaLeitor->ParamByName(QStringLiteral("P_ESTACAO")).SetAsString(nomeTerminal);
    qryParametroBalancaLeitor->ParamByName(QStringLiteral("P_EMPRESA")).SetValue(empresa);
    qryParametroBalancaLeitor->Open();
    // A station without a row gets 0, the same as one where the option is off.
    permite_enderecar_camara =
        qryParametroBalancaLeitor->IsEmpty()
            ? 0
            : static_cast<int>(
                  qryParametroBalancaLeitor->FieldByName(QStringLiteral("PERMITE_ENDERECAR_CAMARA"))
                      .AsInteger());
    // 9
    qryBalanca->Close();
    qryBalanca->ParamByName(QStringLiteral("codigo_empresa")).SetValue(empresa);
    qryBalanca->ParamByName(QStringLiteral("nome_estacao")).SetAsString(nomeTerminal);
    qryBalanca->Open();
    // The query sorts the default scale first, so the first row is the scale used until the user
    // selects another one.
    qryBalanca->First();
    // With no scale configured the item id is 0 and the label above the options stays empty.
    const int idItem =
        qryBalanca->IsEmpty()
            ? 0
            : static_cast<int>(
                  qryBalanca->FieldByName(QStringLiteral("id_parametro_balanca_item")).AsInteger());
    lblBalancaSelecionada->setText(
        qryBalanca->IsEmpty() ? QString()
                              : qryBalanca->FieldByName(QStringLiteral("descricao_balanca")).AsString());
    // Fills parametroPeriferico, which says which scale and reader are used and how. It must come
    // before the delimiters, AbreBalanca and AbreLeitor, as all of them read it.
    CarregaParametrizacaoPeriferico(empresa.toInt(), nomeTerminal, idItem, parametroPeriferico);
    if (parametroPeriferico.TipoRotinaBalanca == QLatin1String("G"))
        juntaConfiguraBalanca();
    // 10
    DefineDelimitadoresBalanca();
    // Runs after the delimiters are set, so the first packets from the scale are already split by
    // the right characters.
    AbreBalanca();
    AbreLeitor();
    // 11
    terminal_utiliza_rfid =
        CarregaParametrosLeitorRFID(nomeTerminal, *ssClient, QStringLiteral("0"), empresa.toDouble(),
                                    LeitorRFIDRecepcao, ModeloLeitorRFIDRecepcao);
    // 12
    PlayerOKEnabled = QFileInfo::exists(PlayerOKFileName);
    // Drops whatever was received from the devices for an earlier receiving.
    DadosEntrada.clear();
    cbGancheiraClick();
    // 13
    {
        platform::Query q(kDataBase);
        linhas(q, {"SELECT /*PRG #315*/ imprime_empresa", "  FROM vorka_pcp.parametro_numero_etiqueta",
                   " WHERE codigo_empresa = :codigo_empresa"});
        const QVariant atual = EmpresaAtual();
        q.ParamByName(QStringLiteral("codigo_empresa")).SetValue(atual);
        q.Open();
        // Company 7 gives the prefix "007" when imprime_empresa is 1. Without a parameter row or
        // with any other value the prefix is empty.
        PrefixoEmpresaEtiqueta = !q.IsEmpty() && q.Fields(0).AsInteger() == 1
                                     ? platform::FormatFloat(QStringLiteral("000"), atual.toDouble())
                                     : QString();
    }
    // 14
    {
        platform::Query q(kDataBase);
        linhas(q, {"SELECT /*PRG #315*/ tara_recepcao, obrigatorio_ordem_compra, arredonda_peso_gancheira",
                   "  FROM vorka_ven.parametros", " WHERE codigo_empresa = :codigo_empresa"});
        q.ParamByName(QStringLiteral("codigo_empresa")).SetValue(EmpresaAtual());
        q.Open();
        // A company without a parameter row gets an empty tare setting and 0 for the two options
        // below, so both are off.
        v_tara_recepcao = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("tara_recepcao")).AsString();
        vObrigatorioOC =
            q.IsEmpty()
                ? 0
                : static_cast<int>(q.FieldByName(QStringLiteral("obrigatorio_ordem_compra")).AsInteger());
        vArredondaPesoGancheira =
            q.IsEmpty()
                ? 0
                : static_cast<int>(q.FieldByName(QStringLiteral("arredonda_peso_gancheira")).AsInteger());
    }
    ConfiguraTipoRecepcao();
    // 15
    AbreItensRecepcao();
    // 16
    if (MainTable->State() == platform::DataSetState::dsEdit && formaEntrada() == QLatin1String("M") &&
        versaoControleEstoque() != 2)
        rgFormaEntrada->SetItemIndex(2);
    // 17
    HabilitaAlmoxarifadoDestino();
    // The header and items are set up, so changes are no longer marked as the form's own filling.
    inicializando = false;
    // 18
    const bool automatica =
        !Q_Funcionario->IsEmpty() &&
        Q_Funcionario->FieldByName(QStringLiteral("PERMITIR_PESAGEM_RECEPCAO_AUT")).AsInteger() == 1;
    // One permission decides both: a user who has it starts with automatic weighing ticked, and
    // one who doesn't can't see the box and has it cleared.
    cbPesoAutomatico->setVisible(automatica);
    cbPesoAutomatico->setChecked(automatica);
    // 19
    cbPortaImpressora->setCurrentIndex(0);
    ignoraErros([this] {
        const platform::IniFile ini(PastaTemporaria() + kArquivoPortaImpressora);
        // The text now selected is the default, so a missing file or key leaves the choice as it
        // is. A saved name outside the list gives index -1, which selects nothing. The station's
        // PORTA_IMPRESSORA_1 is applied further down and has the last word.
        const QString porta =
            ini.ReadString(objectName(), kChavePortaImpressora, cbPortaImpressora->currentText());
        cbPortaImpressora->setCurrentIndex(cbPortaImpressora->findText(porta));
    });
    juntaCbImprimeEtqClick();
    // 20
    ConfiguraFormaEntrada();
    VerificaObrigaNumeroCaixa();
    DefineDelimitadoresBalanca();
    // Blank stands for not filled in; the lot is emptied in the same way. Both are touched only
    // when the settings applied above left them visible.
    if (cxDataValidade->isVisible())
        cxDataValidade->setDate(cxDataValidade->minimumDate());
    if (EdtNumeroLote->isVisible())
        EdtNumeroLote->clear();
    // 21
    VerificarOrdemTransferencia(campo(QStringLiteral("ID_RECEPCAO_PRODUTO")).AsFloat());
    BloqueiaOrdemTransferencia();
    // 22
    const QString tipo = tipoRecepcao();
    // Asks for both conditions: a receiving of type "E" or "C" and the list's traced-transfer
    // parameter set to 1. Without a list the parameter reads as 0, so the row stays hidden.
    const bool procedencia = (tipo == QLatin1String("E") || tipo == QLatin1String("C")) &&
                             parametroLista("UTILIZA_TRANSF_PROD_RASTREADO").toInt() == 1;
    pnlProcedencia->setVisible(procedencia);
    Panel1->setFixedHeight(procedencia ? kAlturaCabecalhoProcedencia : kAlturaCabecalho);
    // 23
    if (formaEntrada() == QLatin1String("B") && recepcaoAberta()) {
        // In scale mode the invoice number and series can still be typed while the receiving is
        // open, so the locks set by earlier steps are lifted here. This must stay after those
        // steps.
        pnlNota->setEnabled(true);
        for (platform::TDBEdit* e : {DBEdit3, DBEdit4}) {
            // An empty style sheet removes the special look, so the field no longer appears
            // locked.
            e->setReadOnly(false);
            e->setStyleSheet(QString());
        }
    }
    // 24
    cbPaletizar->setChecked(false);
    // Called by hand because unticking the box in code sends no clicked signal.
    juntaCbPaletizarClick();
    // The pallet frame starts on the first product received, or on 0 when nothing has been
    // received yet. It depends on AbreItensRecepcao having run.
    const double produto =
        Q_Item_Recepcao_Produto->Active() && !Q_Item_Recepcao_Produto->IsEmpty()
            ? Q_Item_Recepcao_Produto->FieldByName(QStringLiteral("sequencial_produto")).AsFloat()
            : 0;
    F_FramePaletizar1->PrepararFrame(empresa.toDouble(), produto, 1, 0,
                                     campo(QStringLiteral("ID_RECEPCAO_PRODUTO")).AsFloat(),
                                     QStringLiteral("R"));
    // 25
    juntaAtualizaBotaoRecepcionaExp();
    // 26
    cbPortaImpressora->setCurrentIndex(
        qryParametroBalancaLeitor->IsEmpty()
            ? -1
            : cbPortaImpressora->findText(
                  qryParametroBalancaLeitor->FieldByName(QStringLiteral("PORTA_IMPRESSORA_1")).AsString()));
    // 27
    edtSif->SetValue(RetornaSifFornecedor(campo(QStringLiteral("Código Entidade")).AsString()).toDouble());
    // 28
    juntaLocalizaArmazenagem(false);
    // 29
    Q_PalletGRF->Close();
    // The pallet layout of the selected company; its id goes into the key 33 list below.
    Q_PalletGRF->ParamByName(QStringLiteral("codigo_empresa")).SetValue(empresa);
    Q_PalletGRF->Open();
    // Emptied before it is filled again; ids left from an earlier show would otherwise add their
    // packages to Q_GRF.
    LimpaClausulaIn(33);
    // Two ids go in, the list's carton-end layout and the pallet layout. A missing one goes in as
    // 0.
    InsereClausulaIn(33, parametroLista("ID_LAYOUT_TESTEIRA_RECEPCAO").toDouble());
    InsereClausulaIn(33, Q_PalletGRF->IsEmpty()
                             ? 0.0
                             : Q_PalletGRF->FieldByName(QStringLiteral("LAYOUT_PALLET_HOMOGENEO")).AsFloat());
    // Opened only after both ids are written, as its subquery reads them at that moment.
    Q_GRF->Close();
    Q_GRF->Open();
    // 30
    if (editando() && DBEditCategoria->isEnabled() && DBEditCategoria->isVisible())
        DBEditCategoriaExit();
}

// Reads the boxes of the current receiving again and rebuilds the grid's columns and footer. It
// runs at each show and after a reversal; calling it again is harmless, as everything it sets is
// set anew.
void TF_Recepcao_Produto_Detalhe::AbreItensRecepcao() {
    // isVisibleTo(this) asks whether the group would show once the form does. isVisible() would be
    // false while the form is still opening, and the grid would stay empty.
    if (!GroupBoxProdutos->isVisibleTo(this) || !MainTable)
        return;
    Q_Item_Recepcao_Produto->Close();
    Q_Item_Recepcao_Produto->ParamByName(QStringLiteral("id_recepcao_produto"))
        .SetValue(campo(QStringLiteral("ID_RECEPCAO_PRODUTO")).Value());
    Q_Item_Recepcao_Produto->Open();
    // Set after the query is open, when its fields can be looked up. The formats change only what
    // is shown, not the values used for the totals.
    for (const char* nome : kCamposPeso)
        Q_Item_Recepcao_Produto->FieldByName(QString::fromLatin1(nome))
            .SetDisplayFormat(QStringLiteral("0.000"));
    for (const char* nome : kCamposQuantidade)
        Q_Item_Recepcao_Produto->FieldByName(QString::fromLatin1(nome)).SetDisplayFormat(QStringLiteral("0"));
    // Everything is hidden first, so helper columns such as sequencial_produto and the totals stay
    // out of the grid while code can still read them.
    for (int i = 0; i < Q_Item_Recepcao_Produto->FieldCount(); ++i)
        Q_Item_Recepcao_Produto->Fields(i).SetVisible(false);
    for (const ColunaItens& c : kColunasItens) {
        platform::Field& f = Q_Item_Recepcao_Produto->FieldByName(QString::fromLatin1(c.campo));
        f.SetVisible(true);
        f.SetDisplayLabel(QString::fromUtf8(c.titulo));
    }
    // The grid takes the columns shown and their titles again.
    DS_Item_Recepcao_Produto->SetDataSet(nullptr);
    DS_Item_Recepcao_Produto->SetDataSet(Q_Item_Recepcao_Produto.get());
    // The columns in the grid's order with their widths.
    QHeaderView* titulos = cxGrid2->horizontalHeader();
    // Goes from left to right, so each move leaves the positions already filled alone. In query
    // order peso is the sixth shown column: it moves from position 5 to 2 and pushes
    // descricao_destino to 3. Then quantidade_caixa moves from 7 to 3, and quantidade_pc, now at
    // 7, to 4.
    for (int i = 0; i < static_cast<int>(std::size(kColunasItens)); ++i)
        for (int coluna = 0; coluna < itensModelo_->columnCount(); ++coluna)
            if (const platform::Field* f = itensModelo_->FieldOf(coluna);
                f && f->FieldName().compare(QString::fromLatin1(kColunasItens[i].campo),
                                            Qt::CaseInsensitive) == 0) {
                // moveSection expects positions on screen, so the column number is converted with
                // visualIndex; after the first move the two can differ.
                titulos->moveSection(titulos->visualIndex(coluna), i);
                cxGrid2->setColumnWidth(coluna, kColunasItens[i].largura);
            }
    // The footer: total weight, pieces and boxes of the receiving.
    const auto total = [this](const char* campo, const char* mascara) {
        // An empty query has no row to read the totals from, so zero is formatted instead.
        // Otherwise the current row will do, because each row carries the same totals.
        return Q_Item_Recepcao_Produto->IsEmpty()
                   ? platform::FormatFloat(QString::fromLatin1(mascara), 0)
                   : platform::FormatFloat(
                         QString::fromLatin1(mascara),
                         Q_Item_Recepcao_Produto->FieldByName(QString::fromLatin1(campo)).AsFloat());
    };
    lblTotais->setText(QStringLiteral("Peso: %1   Pcs: %2   Cx: %3")
                           .arg(total("peso_total", ",0.000"), total("quantidade_pc_total", ",0"),
                                total("quantidade_caixa_total", ",0")));
    // The receiving date can be changed only while nothing has been received; after that the boxes
    // already depend on it.
    AdrockDBDateTimeEdit1->setEnabled(Q_Item_Recepcao_Produto->IsEmpty());
}

// A character code of 0 means that the scale sends no such mark, and the string is left empty
// instead of holding a NUL character. Code 2, for instance, gives a string with the single
// character STX. Call it again whenever parametroPeriferico changes.
void TF_Recepcao_Produto_Detalhe::DefineDelimitadoresBalanca() {
    ComDataPacketBalanca->StartString = parametroPeriferico.CaracterInicio != 0
                                            ? QString(QChar(parametroPeriferico.CaracterInicio))
                                            : QString();
    ComDataPacketBalanca->StopString =
        parametroPeriferico.CaracterFim != 0 ? QString(QChar(parametroPeriferico.CaracterFim)) : QString();
}

// Type "S" is a scale on the serial port and "I" one reached through the socket. With any other
// value nothing is opened, so a station without a scale passes through quietly.
void TF_Recepcao_Produto_Detalhe::AbreBalanca() {
    if (parametroPeriferico.balancaComunicacao == QLatin1String("S")) {
        // The socket may still be open from a scale used before; it is closed so that two sources
        // don't deliver weights at once.
        FechaPorta(ssClientBalanca);
        AbrePortaBalanca(ComPortBalanca, parametroPeriferico);
        // Works on the port just opened, so it has to follow AbrePortaBalanca.
        DetectaPortaBalanca(parametroPeriferico, *ComPortBalanca);
    } else if (parametroPeriferico.balancaComunicacao == QLatin1String("I")) {
        juntaAtivaPesagem();
    }
}

void TF_Recepcao_Produto_Detalhe::AbreLeitor() {
    // The bar-code box needs both reader mode (item 0) and a keyboard-type reader; a serial reader
    // delivers its codes without it.
    pnlTopoCodBar->setVisible(rgFormaEntrada->ItemIndex() == 0 && leitorTeclado());
    if (parametroPeriferico.TipoLeitor == QLatin1String("S")) {
        // A code is complete when CR LF arrives. It is set before the port opens so that the first
        // reading is already split correctly.
        ComDataPacket1->StopString = QStringLiteral("\r\n");
        AbrePortaLeitor(ComPortLeitor, ComDataPacket1, parametroPeriferico);
    }
}

// The flag goes down first, so weighing no longer counts as active while the connection is being
// closed. Which connection to close depends on the same communication type that AbreBalanca used,
// so call this before loading other parameters.
void TF_Recepcao_Produto_Detalhe::FechaBalanca() {
    pesagemAtiva = false;
    if (parametroPeriferico.balancaComunicacao == QLatin1String("S")) {
        ComPortBalanca->Close();
    } else if (parametroPeriferico.balancaComunicacao == QLatin1String("I")) {
        ssClientBalanca->SetActive(false);
        ssClientBalanca->Close();
    }
}

// True when the number is found among the packing lists or in the receiving consistency records;
// either is enough. The named parameter stands in both halves of the UNION ALL and is set once.
// Duplicates don't matter, as only emptiness is tested.
bool TF_Recepcao_Produto_Detalhe::ExisteRomaneio(double seqRomaneio) {
    platform::Query q(kDataBase);
    linhas(q,
           {"SELECT /*PRG #315*/ r.sequencial_romaneio, 'ROMANEIO' tipo", "  FROM vorka_ven.romaneio r",
            " WHERE r.sequencial_romaneio = :seq_romaneio", "UNION ALL",
            "SELECT DISTINCT c.sequencial_romaneio, 'CONSITENCIA' tipo",
            "  FROM vorka_ven.consistencia_item_recepcao c", " WHERE c.sequencial_romaneio = :seq_romaneio"});
    q.ParamByName(QStringLiteral("seq_romaneio")).SetAsFloat(seqRomaneio);
    q.Open();
    return !q.IsEmpty();
}

void TF_Recepcao_Produto_Detalhe::FocaCodigoBarras() {
    // A keyboard-type reader writes to whichever field has the focus, so the box takes it back,
    // but only when scanning is the chosen mode and the box can be used.
    if (rgFormaEntrada->ItemIndex() != 0 || !leitorTeclado() || !pnlTopoCodBar->isVisible() ||
        !edtCodBar->isEnabled())
        return;
    ignoraErros([this] { edtCodBar->setFocus(Qt::OtherFocusReason); });
}

// Makes the serial reader ready for the next code. juntaEstorno relies on it to take the port back
// after the reversal screen, and an error here does not reach the user.
void TF_Recepcao_Produto_Detalhe::LiberaLeitor() {
    if (parametroPeriferico.TipoLeitor != QLatin1String("S"))
        return;
    ignoraErros([this] {
        // Opens the port only if it was let go; a port still in use is just emptied.
        if (!ComPortLeitor->Connected()) {
            ComDataPacket1->StopString = QStringLiteral("\r\n");
            ComPortLeitor->Open();
        }
        // Throws away what is waiting in both directions, so a code scanned for another screen is
        // not taken as a box for this receiving.
        ComPortLeitor->ClearBuffer(true, true);
        ComPortLeitor->SetDiscardNull(false);
    });
}

// ---- close ----

void TF_Recepcao_Produto_Detalhe::FormClose(platform::CloseAction& action) {
    // 1
    ativo = false;
    // The base form decides whether the close goes ahead. If it answers None the form stays open,
    // and the devices must be left running.
    TF_DetailGrid5::FormClose(action);
    if (action == platform::CloseAction::None)
        return;
    // 2
    ignoraErros([this] {
        // Errors are ignored so that a port that is already gone, such as an unplugged device,
        // can't keep the form from closing.
        FechaPorta(ComPortLeitor);
        FechaBalanca();
    });
    // 3
    if (DBEdit3->hasFocus() && DBEdit4->isEnabled())
        DBEdit4->setFocus(Qt::OtherFocusReason);
    // 4
    if (MainTable) {
        // Closing and opening reads the header rows again, so the list shows what was recorded
        // while the detail was open.
        MainTable->Close();
        MainTable->Open();
    }
    // 5
    ignoraErros([this] {
        // Uses the same file, section and key as FormShow. A folder that can't be written only
        // loses the preference.
        platform::IniFile ini(PastaTemporaria() + kArquivoPortaImpressora);
        ini.WriteString(objectName(), kChavePortaImpressora, cbPortaImpressora->currentText());
    });
    // 6
    if (terminal_utiliza_rfid)
        ignoraErros([this] { AtivaLeitorRFID(*ssClient, false); });
}

// ---- commands ----

void TF_Recepcao_Produto_Detalhe::B_NovoClick() {
    // The base form creates the new row first; the fields emptied below are not bound to it and
    // would keep the previous receiving's values.
    TF_DetailGrid5::B_NovoClick();
    // The minimum date shows as blank. Hidden fields are left as they are.
    if (cxDataAbate->isVisible())
        cxDataAbate->setDate(cxDataAbate->minimumDate());
    if (cxDataValidade->isVisible())
        cxDataValidade->setDate(cxDataValidade->minimumDate());
    if (EdtNumeroLote->isVisible())
        EdtNumeroLote->clear();
}

void TF_Recepcao_Produto_Detalhe::SpeedButton2Click() {
    juntaSelecionarBalanca();
}

void TF_Recepcao_Produto_Detalhe::SpeedButton3Click() {
    // Other reader types use no serial port of this form, so there is nothing to configure.
    if (parametroPeriferico.TipoLeitor != QLatin1String("S"))
        return;
    // The port is closed before its settings are changed, then opened again and emptied so that
    // scanning goes on with the new settings.
    if (ComPortLeitor->Connected())
        ComPortLeitor->Close();
    GravaConfiguracaoPorta(ComPortLeitor, QString(), QStringLiteral("PORT.INI"));
    ComPortLeitor->Open();
    ComPortLeitor->ClearBuffer(true, true);
}

void TF_Recepcao_Produto_Detalhe::btnEstornarClick() {
    // The last tag is forgotten before and after the reversal, so the same tag can be read again
    // instead of being taken as a repeat.
    UltimaTag = QString();
    // Clean-up in a destructor runs on each way out, including an exception from the reversal, so
    // the grid never keeps showing reversed boxes as received.
    struct Limpa {
        TF_Recepcao_Produto_Detalhe* form;
        ~Limpa() {
            form->UltimaTag = QString();
            if (form->Q_Item_Recepcao_Produto->Active()) {
                // An exception leaving a destructor ends the program, so a failing refresh has to
                // be caught here.
                ignoraErros([this] {
                    form->AbreItensRecepcao();
                    // Follows the refresh because reversing the last box can leave the receiving
                    // empty, and the invoice fields should be judged by the new contents.
                    form->HabilitaNotaEntrada();
                });
            }
        }
    } limpa{this};
    juntaEstorno();
}

void TF_Recepcao_Produto_Detalhe::Confirma1Click() {
    // F5 counts only while the cursor is in the weight field, and click() sends it through the
    // same handlers as the mouse.
    if (edPeso->hasFocus() && B_Pesagem->isEnabled())
        B_Pesagem->click();
}

// Keys pass through three stages: the bar-code routine first, then the F3 lookups, then the base
// form. A stage that uses a key sets it to 0 and the later ones don't see it.
void TF_Recepcao_Produto_Detalhe::FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) {
    teclasCodigoBarras(key, modifiers);
    if (key == 0)
        return;
    if (key == Qt::Key_F3) {
        // F3 in a field opens its lookup (when the button may be used).
        const struct {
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
        // The lookup is chosen by the field that has the focus, which is why the lookup buttons
        // don't take focus themselves.
        QWidget* foco = focusWidget();
        for (const auto& t : teclas)
            if (t.campo == foco && t.botao->isEnabled() && t.botao->isVisibleTo(this)) {
                // Cleared before the click, so the key is already marked as used even if the
                // lookup ends with an exception.
                key = 0;
                t.botao->click();
                return;
            }
    }
    // Also reached by F3 when the focused field has no lookup or its button is disabled or hidden.
    TF_DetailGrid5::FormKeyDown(key, modifiers);
}

// ---- joins ----
// The weighing, registration and dialog routines live in their own files and are joined here:
// until then each join does what the screen can do without them.

void TF_Recepcao_Produto_Detalhe::juntaArrumaPainelPesagem() {
    ArrumaPainelPesagem();
}
void TF_Recepcao_Produto_Detalhe::juntaAtivaPesagem() {
    AtivaPesagem();
}
void TF_Recepcao_Produto_Detalhe::juntaConfiguraBalanca() {
    ConfiguraBalanca();
}
void TF_Recepcao_Produto_Detalhe::juntaSelecionarBalanca() {
    SelecionaBalanca();
}
void TF_Recepcao_Produto_Detalhe::juntaEdProdutoExit() {
    edProdutoExit();
}
void TF_Recepcao_Produto_Detalhe::juntaEdtNumeroCaixaExit() {
    edtNumeroCaixaExit();
}
void TF_Recepcao_Produto_Detalhe::juntaEdtLayoutEtiquetaExit() {
    edtLayoutEtiquetaExit();
}
void TF_Recepcao_Produto_Detalhe::juntaCbImprimeEtqClick() {
    cbPaletizarClick();
}
void TF_Recepcao_Produto_Detalhe::juntaCbPaletizarClick() {
    cbPaletizarClick();
}
void TF_Recepcao_Produto_Detalhe::juntaLocalizaArmazenagem(bool abortar_processo) {
    localizaArmazenagem(abortar_processo);
}
void TF_Recepcao_Produto_Detalhe::juntaAtualizaBotaoRecepcionaExp() {
    AtualizaBotaoRecepcionaExp();
}
void TF_Recepcao_Produto_Detalhe::juntaEstorno() {
    // The reversal screen: owned by the application, modal, released.
    TDetalheRecepcaoEstorno detalhe;
    // The callbacks hold this form's address. That is sound because the reversal screen is modal
    // and local, so it is gone before the form can be.
    detalhe.DiminuiContadorCaixa = [this] { ContadorCaixa(); };
    // Copied once, as it does not change while the screen is open; the last tag goes through
    // functions instead, so the screen reads and clears the current value.
    detalhe.terminal_utiliza_rfid = terminal_utiliza_rfid;
    detalhe.UltimaTag = [this] { return UltimaTag.toString(); };
    detalhe.LimpaUltimaTag = [this] { UltimaTag = QString(); };
    // The reversal screen reads the station's serial reader itself: the detail lets go of the
    // port while the screen is open and takes it back afterwards, however the screen ends.
    struct Leitor {
        // Declared before the reversal screen and therefore destroyed after it: the port is taken
        // back only when that screen has finished with it.
        TF_Recepcao_Produto_Detalhe& f;
        ~Leitor() { f.LiberaLeitor(); }
    } retoma{*this};
    // A serial port can be held by one user at a time, so it must be free before the reversal
    // screen is created.
    if (parametroPeriferico.TipoLeitor == QLatin1String("S"))
        ignoraErros([this] { FechaPorta(ComPortLeitor); });
    // Has no parent widget and lives on the stack, so it is released at the end of this method,
    // after ShowModal returns.
    TF_Recepcao_Produto_Estornar estorno(nullptr, detalhe);
    estorno.ShowModal();
}
void TF_Recepcao_Produto_Detalhe::juntaCriaRastreabilidade() {
    // Owned through the global pointer, not by Qt; juntaLiberaRastreabilidade must delete it
    // before this form goes, because it works on a reference to the form.
    F_Recepcao_Produto_Sequencia = new TF_Recepcao_Produto_Sequencia(*this);
}
void TF_Recepcao_Produto_Detalhe::juntaLiberaRastreabilidade() {
    delete F_Recepcao_Produto_Sequencia;
    // Reset so that code testing the pointer after the form is closed does not reach a deleted
    // object. Deleting a null pointer does nothing, so a second call does no damage.
    F_Recepcao_Produto_Sequencia = nullptr;
}
// Passes on the result of the weighing, so the caller can tell whether it was carried out.
bool TF_Recepcao_Produto_Detalhe::juntaExecutaPesagemProduto() {
    return ExecutaPesagemProduto();
}

} // namespace plant
