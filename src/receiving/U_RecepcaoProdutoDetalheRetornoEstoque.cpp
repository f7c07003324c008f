/*
 * Runs the screen where the boxes of one receiving are entered, by code reader or by scale, and
 * where its header is filled in. The constructor builds queries, ports and widgets and wires them.
 * FormShow then borrows the list's MainTable, loads the station's device settings into
 * parametroPeriferico, opens the ports and fills the grid, in an order that matters because later
 * steps read what earlier ones loaded. Header fields are checked as they are left, while reader
 * and scale packets go to the junta... routines. The palletising frame follows the grid's current
 * product.
 */
#include "receiving/U_RecepcaoProdutoDetalheRetornoEstoque.h"

#include "core/RotinasBalanca.h"
#include "core/U_VORKA.h"
#include "devices/U_FramePaletizar.h"
#include "devices/U_Mensagem_Expedicao.h"
#include "framework/U_PesquisaGlobal5.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/base/IniFile.h"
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
#include "receiving/U_Recepcao_Produto.h"
#include "receiving/U_Recepcao_Produto_Detalhe_Item.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace plant {

// The destructor resets this pointer when it still refers to the form being destroyed, so
// destroying another instance leaves it alone.
TF_RecepcaoProdutoDetalheRetornoEstoque* F_RecepcaoProdutoDetalheRetornoEstoque = nullptr;

namespace U_RecepcaoProdutoDetalheRetornoEstoque {
// Filled by the last step of FormShow: company 7 gives "007" when the company's imprime_empresa is
// 1, and any other case leaves it empty.
QString PrefixoEmpresaEtiqueta;
}

namespace {

using Retorno = TF_RecepcaoProdutoDetalheRetornoEstoque;

const QString kDataBase = QStringLiteral("Data_Base");
const QString kArquivoPortaImpressora = QStringLiteral("PORTIMPRESSORA.INI");
const QString kChavePortaImpressora = QStringLiteral("PORTIMPRESSORA");
// The function keys of the screen (F2 product, F3 lookup or pallet close, F6 weight, F7 pallet
// address, F8 pallet label).
constexpr int kTeclaF2 = Qt::Key_F2;
constexpr int kTeclaF3 = Qt::Key_F3;
constexpr int kTeclaF6 = Qt::Key_F6;
constexpr int kTeclaF7 = Qt::Key_F7;
constexpr int kTeclaF8 = Qt::Key_F8;
// These two are positions in rgFormaEntrada and must follow the order in which criaCabecalho lists
// its options: position 0 stores "L" and position 1 stores "B". Reordering the options without
// changing these would swap the two screen layouts.
constexpr int kItemLeitor = 0;
constexpr int kItemBalanca = 1;
constexpr int kMaximoPacoteBalanca = 32;

// FormShow selects position 0, so the first entry is the starting port. cbPaletizarClick looks up
// the station's configured port by its text, so a port that is missing from this list ends up as
// no selection and an empty name.
const char* const kPortasImpressora[] = {"PRN", "TSPRN", "LPT1", "LPT2", "LPT3", "COM1", "COM2", "COM3"};

// The weighing fields' places inside pnlProduto: a label sits 6 pixels below its edit's top.
constexpr int kDesvioRotulo = 6;
// The rows are 25 pixels apart. A field on row 2 sits at y 44 and its caption at 50, which is 44
// plus kDesvioRotulo.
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
constexpr int kLarguraRotuloA = kEditA - kColunaA - 1; // a longer caption takes two lines
// The group's height once row 4 is empty: 130 less one row of 25 pixels.
constexpr int kAlturaPesagemReduzida = 105;
constexpr int kTopoGrupoReduzido = 74;

// The product grid: field, title, width; PESO_ITEM is kept but hidden.
struct ColunaItens {
    // Must name a column of kItensSql, because AbreItensRecepcao fetches it by this name and later
    // compares it with the grid's columns, ignoring case.
    const char* campo;
    const char* titulo;
    int largura;
};
// The array order is also the left to right order on screen: AbreItensRecepcao moves entry 0 to
// visual position 0, entry 1 to position 1, and so on. Query columns not listed here stay hidden.
constexpr ColunaItens kColunasItens[] = {
    {"codigo_produto", "Produto", 60},  {"descricao_produto", "Descrição Produto", 300},
    {"peso", "Peso (Kg)", 90},          {"quantidade_caixa", "Qtd Cx", 60},
    {"quantidade_pc", "Qtd Pcs", 60},   {"codigo_almoxarifado", "Almoxarifado", 95},
    {"nome_almoxarifado", "Nome", 160}, {"descricao_destino", "Destino", 160},
};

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

// The destinations of the station's chamber rule.
const QString kCamaraPermitida = QStringLiteral(" AND ID_CAMARA IS NOT NULL");
// The lookup and the exit check of the destination both append one of this pair, so a destination
// picked from the lookup also passes the check. The leading space matters, as the text is joined
// straight onto "ativo = 1".
const QString kCamaraProibida = QStringLiteral(" AND ID_CAMARA IS NULL");

// Adds one SQL line per string. The texts are decoded as UTF-8, so accented column names or
// captions survive.
void linhas(platform::Query& q, std::initializer_list<const char*> texto) {
    for (const char* linha : texto)
        q.SQL().Add(QString::fromUtf8(linha));
}

// Returns a query that is already open and owned by the caller; it closes with the pointer. Each
// key in valores has to be a parameter named in sql, since the values are bound by name before
// opening.
std::unique_ptr<platform::Query> consulta(const QString& sql, const QVariantMap& valores) {
    auto q = std::make_unique<platform::Query>(kDataBase);
    q->SQL().Add(sql);
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        q->ParamByName(it.key()).SetValue(it.value());
    q->Open();
    return q;
}

// Shows the message and then returns. A caller that must stop the operation follows it with
// aborta.
void erro(const QString& texto) {
    platform::MessageDlg(texto, platform::MsgDlgType::Error, platform::mbOK);
}

// Unwinds the running handler by exception, so nothing after the call is executed, neither in the
// routine nor in its callers. It carries no text, which is why callers display their message
// first.
[[noreturn]] void aborta() {
    throw platform::EAbort();
}

// Swallows exceptions of every type. It is meant for clean-up: the scope guards below call it from
// destructors, where an escaping exception would terminate the program, and FormClose uses it so
// that a device or file error cannot keep the form open.
void ignoraErros(const std::function<void()>& passo) {
    try {
        passo();
    } catch (...) {
    }
}

// Leaves a field that is already null alone. edtDestinoExit runs without checking for edit mode,
// so leaving an empty destination while merely browsing writes nothing to the header.
void limpa(platform::Field& field) {
    if (!field.IsNull())
        field.Clear();
}

QLabel* rotulo(const QString& texto, QWidget* parent, const char* nome = nullptr) {
    auto* l = new QLabel(texto, parent);
    if (nome)
        l->setObjectName(QString::fromLatin1(nome));
    return l;
}

QToolButton* botaoPesquisa(QWidget* parent, const char* nome) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(QStringLiteral("..."));
    b->setFixedSize(24, 22);
    // A click must not take the focus from the field beside the button; the lookup handlers place
    // the focus themselves.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QWidget* painel(QWidget* parent, const char* nome) {
    auto* p = new QWidget(parent);
    p->setObjectName(QString::fromLatin1(nome));
    return p;
}

// The layout belongs to host. With estica true the widgets keep to the left and the spare width
// stays empty; passing false lets a single widget fill the host, as the palletising frame does.
QHBoxLayout* linha(QWidget* host, std::initializer_list<QWidget*> widgets, bool estica = true) {
    auto* l = new QHBoxLayout(host);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(4);
    for (QWidget* w : widgets)
        l->addWidget(w);
    if (estica)
        l->addStretch(1);
    return l;
}

platform::TNumEdit* numero(QWidget* parent, const char* nome, int decimais, int largura) {
    auto* e = new platform::TNumEdit(parent, QString::fromLatin1(nome));
    e->SetDecimals(decimais);
    // Separators are off by default for these fields; edtSif switches its own back on after
    // creation.
    e->SetShowSeparator(false);
    e->setFixedWidth(largura);
    return e;
}

QDateEdit* campoData(QWidget* parent, const char* nome) {
    auto* d = new QDateEdit(parent);
    d->setObjectName(QString::fromLatin1(nome));
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    // Qt shows the special text while the date equals the minimum date, so the minimum date stands
    // for "no date" and the field looks blank. MostrarCamposPesagem empties a date by setting that
    // same value.
    d->setSpecialValueText(QStringLiteral(" "));
    d->setDate(d->minimumDate());
    d->setFixedWidth(110);
    return d;
}

void coloca(QWidget* w, int esquerda, int topo) {
    w->move(esquerda, topo);
}

} // namespace

TF_RecepcaoProdutoDetalheRetornoEstoque::TF_RecepcaoProdutoDetalheRetornoEstoque(QWidget* owner)
    : TF_DetailGrid5(owner, QStringLiteral("F_RecepcaoProdutoDetalheRetornoEstoque")) {
    // FormCreate: the base form's creation ran above.
    SetCaption(QStringLiteral("Detalhe Recepção Produto"));
    // The order counts: the controls refer to the data source and ports made first, and
    // criaComandos connects widgets that the three steps before it create. ligaEntrada comes last,
    // when the widgets and the scale parser both exist.
    criaDatasets();
    criaCabecalho();
    criaControles();
    criaAreaCaixas();
    criaComandos();
    resize(1240, 700);
    objBalanca = std::make_unique<TBalanca>();
    ligaEntrada();
}

TF_RecepcaoProdutoDetalheRetornoEstoque::~TF_RecepcaoProdutoDetalheRetornoEstoque() {
    // FormDestroy
    objBalanca.reset();
    // The queries are members and are freed before Qt deletes the child widgets and the data
    // source. Detaching the grid's model and the data source here keeps those children from
    // holding a query that no longer exists.
    grdItens->setModel(nullptr);
    DS_ItemRecepcaoProduto->SetDataSet(nullptr);
    if (F_RecepcaoProdutoDetalheRetornoEstoque == this)
        F_RecepcaoProdutoDetalheRetornoEstoque = nullptr;
}

// ---- components ----

void Retorno::criaDatasets() {
    // Every query of the form is created here with its database and a name; opening them is left
    // to the routines that know the parameter values.
    const auto nova = [](const char* nome) {
        auto q = std::make_unique<platform::Query>(kDataBase);
        q->SetName(QString::fromLatin1(nome));
        return q;
    };
    Q_ItemRecepcaoProduto = nova("Q_ItemRecepcaoProduto");
    for (const char* l : kItensSql)
        Q_ItemRecepcaoProduto->SQL().Add(QString::fromUtf8(l));
    // The scales configured for this station and company, with the default one first: NVL counts a
    // missing padrao as 0, and descending order puts 1 ahead of it. FormShow relies on this by
    // taking the first row as the initial scale. The station name is compared without regard to
    // case.
    qryBalanca = nova("qryBalanca");
    linhas(*qryBalanca,
           {"SELECT /*PRG #000*/ b.nome_modelo_balanca descricao_balanca, b.id_balanca,",
            "       i.id_parametro_balanca_item, p.permite_enderecar_camara, p.porta_impressora_1",
            "  FROM vorka_pcp.parametro_balanca_item i, vorka_pcp.balanca b, vorka_pcp.parametro_balanca p",
            " WHERE b.id_balanca = i.id_balanca", "   AND p.id_parametro_balanca = i.id_parametro_balanca",
            "   AND p.codigo_empresa = :codigo_empresa", "   AND UPPER(p.estacao) = UPPER(:nome_estacao)",
            " ORDER BY NVL(i.padrao, 0) DESC, i.id_parametro_balanca_item"});
    Q_ParametrosProducao = nova("Q_ParametrosProducao");
    linhas(
        *Q_ParametrosProducao,
        {"SELECT /*PRG #000*/ p.tara_carretilha, p.tara_gancheira, p.mensagem_automatica, p.layout_gancheira",
         "  FROM vorka_pcp.parametros p", " WHERE p.codigo_empresa = :codigo_empresa"});
    // These queries get their name and database here but no SQL. The table holds pointers to the
    // member pointers so that one loop can fill them all.
    const struct {
        std::unique_ptr<platform::Query>* query;
        const char* nome;
    } outras[] = {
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
    for (const auto& o : outras)
        *o.query = nova(o.nome);
    // A child of the form, unlike the queries, so Qt deletes it after the members are gone. The
    // destructor detaches it for that reason.
    DS_ItemRecepcaoProduto = new platform::DataSource(this);
    DS_ItemRecepcaoProduto->setObjectName(QStringLiteral("DS_ItemRecepcaoProduto"));
    DS_ItemRecepcaoProduto->SetDataSet(Q_ItemRecepcaoProduto.get());

    // Starting values for both ports. The reader uses hardware flow control and the scale none;
    // both ports are later opened by helpers that also receive the station's settings.
    ComPortLeitor = new platform::ComPort(this);
    ComPortLeitor->setObjectName(QStringLiteral("ComPortLeitor"));
    ComPortLeitor->SetPort(QStringLiteral("COM2"));
    ComPortLeitor->SetBaudRate(9600);
    ComPortLeitor->SetDataBits(8);
    ComPortLeitor->SetParity(platform::Parity::None);
    ComPortLeitor->SetStopBits(platform::StopBits::One);
    ComPortLeitor->SetFlowControl(platform::FlowControl::Hardware);
    ComDataPacketLeitor = new platform::ComDataPacket(this);
    ComDataPacketLeitor->setObjectName(QStringLiteral("ComDataPacketLeitor"));
    ComDataPacketLeitor->SetComPort(ComPortLeitor);
    ComPortBalanca = new platform::ComPort(this);
    ComPortBalanca->setObjectName(QStringLiteral("ComPortBalanca"));
    ComPortBalanca->SetPort(QStringLiteral("COM1"));
    ComPortBalanca->SetBaudRate(9600);
    ComPortBalanca->SetDataBits(8);
    ComPortBalanca->SetParity(platform::Parity::None);
    ComPortBalanca->SetStopBits(platform::StopBits::One);
    ComPortBalanca->SetFlowControl(platform::FlowControl::None);
    ComDataPacketBalanca = new platform::ComDataPacket(this);
    ComDataPacketBalanca->setObjectName(QStringLiteral("ComDataPacketBalanca"));
    // The start and stop characters stay in the packet passed to the scale routine, so character
    // positions in it are counted with them included.
    ComDataPacketBalanca->IncludeStrings = true;
    ComDataPacketBalanca->MaxBufferSize = kMaximoPacoteBalanca;
    ComDataPacketBalanca->SetComPort(ComPortBalanca);
}

void Retorno::criaCabecalho() {
    auto* topo = painel(ClientArea(), "pnlTopo");
    auto* topoLayout = new QHBoxLayout(topo);
    topoLayout->setContentsMargins(0, 0, 0, 0);
    pnlDadosRecepcao = painel(topo, "pnlDadosRecepcao");
    topoLayout->addWidget(pnlDadosRecepcao, 1);
    ClientLayout()->addWidget(topo);
    // The data controls are first created on this panel and then moved into small row panels by
    // conjunto. They are not tied to any field yet; ligaCabecalho does that once the list's data
    // source is known.
    QWidget* p = pnlDadosRecepcao;
    const auto edit = [p](const char* nome, int largura) {
        auto* e = new platform::TDBEdit(p, QString::fromLatin1(nome));
        e->setFixedWidth(largura);
        return e;
    };
    const auto texto = [p](const char* nome, int largura) {
        auto* t = new platform::TDBText(p, QString::fromLatin1(nome));
        t->setMinimumWidth(largura);
        t->setFrameShape(QFrame::StyledPanel);
        return t;
    };
    const auto conjunto = [p](const char* nome, std::initializer_list<QWidget*> widgets) {
        QWidget* c = painel(p, nome);
        for (QWidget* w : widgets)
            w->setParent(c);
        linha(c, widgets);
        return c;
    };
    txtCodigoRecepcao = texto("txtCodigoRecepcao", 80);
    txtTipoRecepcao = texto("txtTipoRecepcao", 240);
    edtEntidade = edit("edtEntidade", 80);
    btnEntidade = botaoPesquisa(p, "btnEntidade");
    txtEntidade = texto("txtEntidade", 320);
    edtDataRecepcao = new platform::TDBDateEdit(p, QStringLiteral("edtDataRecepcao"));
    edtDataRecepcao->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // The second list holds the stored values: choosing the first option writes "L", which
    // b_DetalheClick tests, and the second writes "B". Both lists must keep the same order.
    rgFormaEntrada = new platform::TDBRadioGroup(
        p, QStringLiteral("rgFormaEntrada"), QStringLiteral("Forma Entrada"),
        {QStringLiteral("Leitor"), QStringLiteral("Balança")}, {QStringLiteral("L"), QStringLiteral("B")}, 4);
    edtNumeroDocumento = edit("edtNumeroDocumento", 100);
    btnNumeroDocumento = botaoPesquisa(p, "btnNumeroDocumento");
    txtSerie = texto("txtSerie", 50);
    edtAlmoxarifado = edit("edtAlmoxarifado", 80);
    btnAlmoxarifado = botaoPesquisa(p, "btnAlmoxarifado");
    txtAlmoxarifado = texto("txtAlmoxarifado", 240);
    edtDestino = edit("edtDestino", 80);
    btnDestino = botaoPesquisa(p, "btnDestino");
    txtDestino = texto("txtDestino", 240);
    edtObservacao = new platform::TDBMemo(p, QStringLiteral("edtObservacao"));
    edtObservacao->setFixedHeight(44);

    auto* g = new QGridLayout(p);
    g->setContentsMargins(6, 4, 6, 4);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(3);
    // Counts grid rows. A caption is added at row r and its field at r++, so both land on the same
    // row and the next pair moves down: caption and field at 0, then caption and field at 1.
    int r = 0;
    g->addWidget(rotulo(QStringLiteral("Código"), p), r, 0);
    g->addWidget(conjunto("pnlCodigo",
                          {txtCodigoRecepcao, rotulo(QStringLiteral("Tipo Recepção"), p), txtTipoRecepcao}),
                 r++, 1);
    g->addWidget(rotulo(QStringLiteral("Entidade"), p), r, 0);
    g->addWidget(conjunto("pnlEntidade", {edtEntidade, btnEntidade, txtEntidade}), r++, 1);
    g->addWidget(rotulo(QStringLiteral("Data Recepção"), p), r, 0);
    g->addWidget(conjunto("pnlData", {edtDataRecepcao}), r++, 1);
    // The caption in the left column already names the group, so its own title is blanked to avoid
    // showing it twice.
    rgFormaEntrada->setTitle(QString());
    g->addWidget(rotulo(QStringLiteral("Forma Entrada"), p), r, 0);
    g->addWidget(conjunto("pnlFormaEntrada", {rgFormaEntrada}), r++, 1);
    g->addWidget(rotulo(QStringLiteral("Documento"), p), r, 0);
    g->addWidget(conjunto("pnlDocumento", {edtNumeroDocumento, btnNumeroDocumento,
                                           rotulo(QStringLiteral("Série"), p), txtSerie}),
                 r++, 1);
    g->addWidget(rotulo(QStringLiteral("Almoxarifado"), p), r, 0);
    g->addWidget(conjunto("pnlAlmoxarifado", {edtAlmoxarifado, btnAlmoxarifado, txtAlmoxarifado}), r++, 1);
    g->addWidget(rotulo(QStringLiteral("Destino"), p), r, 0);
    g->addWidget(conjunto("pnlDestino", {edtDestino, btnDestino, txtDestino}), r++, 1);
    g->addWidget(rotulo(QStringLiteral("Observações"), p), r, 0, Qt::AlignTop);
    g->addWidget(edtObservacao, r++, 1);
    g->setColumnStretch(1, 1);

    pnlControles = painel(topo, "pnlControles");
    pnlControles->setFixedWidth(300);
    topoLayout->addWidget(pnlControles);
}

void Retorno::criaControles() {
    QWidget* p = pnlControles;
    auto* v = new QVBoxLayout(p);
    v->setContentsMargins(4, 4, 4, 4);
    v->setSpacing(3);
    ckbPesoAutomatico = new QCheckBox(QStringLiteral("Pesagem Automática"), p);
    ckbPesoAutomatico->setObjectName(QStringLiteral("ckbPesoAutomatico"));
    auto* gancheira = painel(p, "pnlGancheira");
    ckbGancheira = new QCheckBox(QStringLiteral("Gancheira"), gancheira);
    ckbGancheira->setObjectName(QStringLiteral("ckbGancheira"));
    SpinGancheira = new QSpinBox(gancheira);
    SpinGancheira->setObjectName(QStringLiteral("SpinGancheira"));
    SpinGancheira->setRange(1, 9999);
    SpinGancheira->setValue(1);
    linha(gancheira, {ckbGancheira, SpinGancheira});
    ckbImprimeEtiqueta = new QCheckBox(QStringLiteral("Imprimir Etiqueta"), p);
    ckbImprimeEtiqueta->setObjectName(QStringLiteral("ckbImprimeEtiqueta"));
    cbPaletizar = new QCheckBox(QStringLiteral("Paletizar"), p);
    cbPaletizar->setObjectName(QStringLiteral("cbPaletizar"));
    pnlSIF = painel(p, "pnlSIF");
    edtSif = numero(pnlSIF, "edtSif", 0, 90);
    // Overrides the setting made by numero, which turns the separator off.
    edtSif->SetShowSeparator(true);
    linha(pnlSIF, {rotulo(QStringLiteral("S.I.F"), pnlSIF), edtSif});

    pnlPortaImpressora = painel(p, "pnlPortaImpressora");
    cmbPortaImpressora = new QComboBox(pnlPortaImpressora);
    cmbPortaImpressora->setObjectName(QStringLiteral("cmbPortaImpressora"));
    for (const char* porta : kPortasImpressora)
        cmbPortaImpressora->addItem(QString::fromLatin1(porta));
    edtIdioma = new QLineEdit(pnlPortaImpressora);
    edtIdioma->setObjectName(QStringLiteral("edtIdioma"));
    edtIdioma->setFixedWidth(40);
    btnIdioma = botaoPesquisa(pnlPortaImpressora, "btnIdioma");
    txtIdioma = rotulo(QStringLiteral("< Nenhum >"), pnlPortaImpressora, "txtIdioma");
    auto* pg = new QGridLayout(pnlPortaImpressora);
    pg->setContentsMargins(0, 0, 0, 0);
    pg->addWidget(rotulo(QStringLiteral("Porta Impressora"), pnlPortaImpressora), 0, 0);
    pg->addWidget(cmbPortaImpressora, 0, 1, 1, 3);
    pg->addWidget(rotulo(QStringLiteral("Idioma"), pnlPortaImpressora), 1, 0);
    pg->addWidget(edtIdioma, 1, 1);
    pg->addWidget(btnIdioma, 1, 2);
    pg->addWidget(txtIdioma, 1, 3);
    pg->setColumnStretch(3, 1);
    // Starts hidden, because a printer port matters once labels or palletising are switched on;
    // FormShow and the two checkbox handlers decide from there.
    pnlPortaImpressora->setVisible(false);

    pnlModeloBalanca = painel(p, "pnlModeloBalanca");
    cmbBalanca = new QComboBox(pnlModeloBalanca);
    cmbBalanca->setObjectName(QStringLiteral("cmbBalanca"));
    cmbBalanca->setMinimumWidth(170);
    linha(pnlModeloBalanca, {rotulo(QStringLiteral("Modelo Balança"), pnlModeloBalanca), cmbBalanca});

    // The list order is the order from top to bottom in the side panel.
    for (QWidget* w :
         std::initializer_list<QWidget*>{ckbPesoAutomatico, gancheira, ckbImprimeEtiqueta, cbPaletizar,
                                         pnlSIF, pnlPortaImpressora, pnlModeloBalanca})
        v->addWidget(w);
    v->addStretch(1);
}

void Retorno::criaAreaCaixas() {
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
    F_FramePaletizar1 = new TF_FramePaletizar(pnlPaletizar);
    F_FramePaletizar1->setObjectName(QStringLiteral("F_FramePaletizar1"));
    // No stretch here, so the frame takes the whole fixed width of 300 pixels.
    linha(pnlPaletizar, {F_FramePaletizar1}, false);
    h->addWidget(pnlPaletizar);

    GroupBoxPesagem = new QGroupBox(QStringLiteral(" Pesagem "), esquerda);
    GroupBoxPesagem->setObjectName(QStringLiteral("GroupBoxPesagem"));
    GroupBoxPesagem->setFixedHeight(kAlturaPesagem);
    // The weighing fields sit at fixed places counted from the group's corner, as the layout
    // moves of MostrarCamposPesagem give them; their captions use the small font those places
    // are made for.
    pnlProduto = painel(GroupBoxPesagem, "pnlProduto");
    // The panel covers the whole group from its corner and has no layout manager. Its children
    // therefore stay exactly where coloca puts them, which MostrarCamposPesagem needs in order to
    // move them.
    pnlProduto->setGeometry(0, 0, kLarguraPesagem, kAlturaPesagem);
    QFont fonte = pnlProduto->font();
    fonte.setPointSizeF(kFontePesagem);
    pnlProduto->setFont(fonte);
    QWidget* pp = pnlProduto;
    lblNumeroCaixa = rotulo(QStringLiteral("Número Caixa"), pp, "lblNumeroCaixa");
    edtNumeroCaixa = new QLineEdit(pp);
    edtNumeroCaixa->setObjectName(QStringLiteral("edtNumeroCaixa"));
    edtNumeroCaixa->setFixedWidth(110);
    btnNumeroCaixa = botaoPesquisa(pp, "btnNumeroCaixa");
    auto* lblProduto = rotulo(QStringLiteral("Produto<F2>"), pp, "lblProduto");
    edtProduto = numero(pp, "edtProduto", 0, 80);
    btnProduto = botaoPesquisa(pp, "btnProduto");
    txtProduto = rotulo(QString(), pp, "txtProduto");
    txtProduto->setFixedWidth(420);
    lblTara = rotulo(QStringLiteral("Tara"), pp, "lblTara");
    edtTara = numero(pp, "edtTara", 3, 90);
    lblPesoBruto = rotulo(QStringLiteral("Peso <F6>"), pp, "lblPesoBruto");
    edtPesoBruto = numero(pp, "edtPesoBruto", 3, 90);
    // Read-only stops typing but not changes made by code. Those still raise textChanged, which
    // criaComandos connects to juntaPesoBruto, so a weight set by the program is noticed.
    edtPesoBruto->setReadOnly(true);
    LedProduto = new platform::TLed(pp, QStringLiteral("LedProduto"));
    LedProduto->setFixedSize(18, 18);
    auto* lblLiquido = rotulo(QStringLiteral("Líquido"), pp, "lblLiquido");
    txtPesoLiquido = rotulo(QStringLiteral("0.000"), pp, "txtPesoLiquido");
    txtPesoLiquido->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: bold;"));
    txtPesoLiquido->setFixedWidth(110);
    btnPesagem = new QPushButton(QStringLiteral("Confirma"), pp);
    btnPesagem->setObjectName(QStringLiteral("btnPesagem"));
    btnPesagem->setToolTip(QStringLiteral("Confirma pesagem"));
    btnPesagem->setEnabled(false);
    btnPesagem->setFixedWidth(90);
    lblDataAbate = rotulo(QStringLiteral("Data Abate"), pp, "lblDataAbate");
    edtDataAbate = campoData(pp, "edtDataAbate");
    lblDataValidade = rotulo(QStringLiteral("Data Validade"), pp, "lblDataValidade");
    edtDataValidade = campoData(pp, "edtDataValidade");
    lblPecas = rotulo(QStringLiteral("Peças"), pp, "lblPecas");
    edtPecas = numero(pp, "edtPecas", 0, 70);
    lblNumeroLote = rotulo(QStringLiteral("Número Lote"), pp, "lblNumeroLote");
    lblNumeroLote->setWordWrap(true);
    lblNumeroLote->setFixedWidth(kLarguraRotuloA);
    edtNumeroLote = new QLineEdit(pp);
    edtNumeroLote->setObjectName(QStringLiteral("edtNumeroLote"));
    edtNumeroLote->setMaxLength(30);
    // Comes to 203 - 83 - 4 = 116 pixels.
    edtNumeroLote->setFixedWidth(kColunaB - kEditA - 4); // clear of the column-B caption it may sit beside
    lblGrupo = rotulo(QStringLiteral("Grupo"), pp, "lblGrupo");
    lblDescricaoGrupo = rotulo(QString(), pp, "lblDescricaoGrupo");
    lblDescricaoGrupo->setFixedWidth(140);
    lblFamilia = rotulo(QStringLiteral("Família"), pp, "lblFamilia");
    lblDescricaoFamilia = rotulo(QString(), pp, "lblDescricaoFamilia");
    lblDescricaoFamilia->setFixedWidth(140);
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
    // Applies the left and top of each entry, in pixels within pnlProduto. The tare, for example,
    // gets its caption at 20, 50 and its edit at 83, 44.
    for (const auto& l : lugares)
        coloca(l.controle, l.esquerda, l.topo);
    v->addWidget(GroupBoxPesagem);

    pnlTopoCodBar = painel(esquerda, "pnlTopoCodBar");
    edtCodBar = new QLineEdit(pnlTopoCodBar);
    edtCodBar->setObjectName(QStringLiteral("edtCodBar"));
    edtCodBar->setMinimumWidth(420);
    linha(pnlTopoCodBar, {rotulo(QStringLiteral("CodBar"), pnlTopoCodBar), edtCodBar});
    v->addWidget(pnlTopoCodBar);

    GroupBoxProdutos = new QGroupBox(QStringLiteral(" Produtos "), esquerda);
    GroupBoxProdutos->setObjectName(QStringLiteral("GroupBoxProdutos"));
    auto* gv = new QVBoxLayout(GroupBoxProdutos);
    gv->setContentsMargins(2, 2, 2, 2);
    grdItens = new QTableView(GroupBoxProdutos);
    grdItens->setObjectName(QStringLiteral("grdItens"));
    grdItens->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdItens->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdItens->verticalHeader()->setVisible(false);
    grdItens->verticalHeader()->setDefaultSectionSize(20);
    grdItens->horizontalHeader()->setStretchLastSection(true);
    // The model reads through the data source rather than from the query itself, so
    // AbreItensRecepcao can detach and attach the query without rebuilding the model.
    itensModelo_ = new platform::DataSetModel(*DS_ItemRecepcaoProduto, grdItens);
    grdItens->setModel(itensModelo_);
    gv->addWidget(grdItens, 1);
    lblTotais = rotulo(QString(), GroupBoxProdutos, "lblTotais");
    lblTotais->setAlignment(Qt::AlignRight);
    gv->addWidget(lblTotais);
    v->addWidget(GroupBoxProdutos, 1);
}

void Retorno::criaComandos() {
    b_Detalhe = AddButton(QStringLiteral("b_Detalhe"), QStringLiteral("Detalhes"),
                          QStringLiteral("Caixas recebidas"));
    btnEstornar = AddButton(QStringLiteral("btnEstornar"), QStringLiteral("&Estornar"),
                            QStringLiteral("Estorna caixas recebidas"));
    Click(b_Detalhe, [this] { b_DetalheClick(); });
    Click(btnEstornar, [this] { btnEstornarClick(); });

    const struct {
        QToolButton* botao;
        void (Retorno::*clique)();
    } pesquisas[] = {
        {btnEntidade, &Retorno::btnEntidadeClick},
        {btnNumeroDocumento, &Retorno::btnNumeroDocumentoClick},
        {btnAlmoxarifado, &Retorno::btnAlmoxarifadoClick},
        {btnDestino, &Retorno::btnDestinoClick},
        {btnIdioma, &Retorno::btnIdiomaClick},
        {btnProduto, &Retorno::juntaBtnProdutoClick},
        {btnNumeroCaixa, &Retorno::juntaBtnNumeroCaixaClick},
    };
    // The member pointer is copied into the lambda because the table is local and is gone by the
    // time a button is clicked; capturing the entry by reference would leave it dangling.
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
    // These exit routines can throw through aborta after showing an error, hence the Guarded
    // wrapper around each callback.
    for (const auto& s : saidas)
        s.edit->OnExit = [this, f = s.saida] { platform::Guarded([this, f] { (this->*f)(); }); };
    platform::OnSignal(edtIdioma, &QLineEdit::editingFinished, this, [this] { edtIdiomaExit(); });
    // Qt emits activated when the user picks an entry, not when code changes the index. FormShow
    // can therefore fill the list without running TrocaBalanca for each step.
    platform::OnSignal(cmbBalanca, QOverload<int>::of(&QComboBox::activated), this,
                       [this] { cmbBalancaExit(); });
    rgFormaEntrada->OnChange = [this] { platform::Guarded([this] { rgFormaEntradaPropertiesChange(); }); };
    // clicked, unlike toggled, is not emitted by setChecked. Code that changes these boxes has to
    // call the handler itself, as FormShow does with cbPaletizarClick.
    platform::OnSignal(ckbImprimeEtiqueta, &QCheckBox::clicked, this, [this] { ckbImprimeEtiquetaClick(); });
    platform::OnSignal(cbPaletizar, &QCheckBox::clicked, this, [this] { cbPaletizarClick(); });
    // This signal also fires for changes made by code, so the frame's printer port follows the
    // combo box even when FormShow or cbPaletizarClick moves the selection.
    platform::OnSignal(cmbPortaImpressora, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                       [this] { cmbPortaImpressoraChange(); });
    // Moving to another grid row re-evaluates which header fields are locked and refreshes the
    // pallet list for the new product.
    platform::OnSignal(DS_ItemRecepcaoProduto, &platform::DataSource::scrolled, this,
                       [this] { Q_ItemRecepcaoProdutoAfterScroll(); });

    // The box entry's fields and devices hand over to the box entry routines.
    edtProduto->OnExit = [this](platform::TNumEdit*) {
        platform::Guarded([this] { juntaEdtProdutoExit(); });
    };
    platform::OnSignal(edtNumeroCaixa, &QLineEdit::editingFinished, this,
                       [this] { juntaEdtNumeroCaixaExit(); });
    platform::OnSignal(edtCodBar, &QLineEdit::editingFinished, this, [this] {
        const QString texto = platform::Trim(edtCodBar->text());
        if (texto.isEmpty())
            return;
        // Cleared before the code is processed. editingFinished fires on Enter and again when the
        // field loses the focus; the second time the text is empty and the handler returns, so one
        // reading is not handled twice.
        edtCodBar->clear();
        juntaLeituraCodigo(texto, false);
    });
    // juntaPesoBruto is called with 0 when the weight field gains the focus, with 1 when it is
    // left and with 2 when its text changes. The call with 0 comes from eventFilter.
    platform::OnSignal(edtPesoBruto, &QLineEdit::textChanged, this, [this] { juntaPesoBruto(2); });
    edtPesoBruto->OnExit = [this](platform::TNumEdit*) { platform::Guarded([this] { juntaPesoBruto(1); }); };
    platform::OnSignal(btnPesagem, &QPushButton::clicked, this, [this] { juntaBtnPesagemClick(); });
    // A line edit has no signal for gaining the focus or for a raw key press, so the form watches
    // these events itself.
    edtPesoBruto->installEventFilter(this);
    // A reader packet is trimmed and flagged true, whereas the typed code above passes false. The
    // scale packet below is handed over untrimmed, since removing leading blanks would shift the
    // positions at which its weight is read.
    ComDataPacketLeitor->OnPacket = [this](const QString& pacote) {
        juntaLeituraCodigo(platform::Trim(pacote), true);
    };
    ComDataPacketBalanca->OnPacket = [this](const QString& pacote) { juntaLeituraBalanca(pacote); };
}

// ---- what the form reads of the list ----

void Retorno::ligaCabecalho() {
    // Prefers the list that created this form and falls back to the global one, so the header can
    // be bound even with a different owner.
    auto* lista = qobject_cast<TF_Recepcao_Produto*>(parent());
    if (!lista)
        lista = F_Recepcao_Produto;
    platform::DataSource* ds = lista ? lista->DS_MainTable : nullptr;
    // FormShow calls this on each show; an unchanged source means the controls are already bound.
    if (ds == dsCabecalho_)
        return;
    dsCabecalho_ = ds;
    const struct {
        QObject* controle;
        const char* campo;
    } ligacoes[] = {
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
    // Each kind of control has a Bind of its own, so the casts find the concrete type. A new kind
    // of control in the table needs a branch here as well, otherwise it would be skipped silently.
    for (const auto& l : ligacoes) {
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

platform::Query& Retorno::cabecalho() const {
    // Turns a missing header into a readable exception. As campo goes through here, field access
    // on a null MainTable raises it rather than dereferencing the pointer.
    if (!MainTable)
        throw platform::Exception(QStringLiteral("Recepção não informada."));
    return *MainTable;
}

platform::Field& Retorno::campo(const QString& nome) const {
    return cabecalho().FieldByName(nome);
}

// True while the header can take field values, that is, in edit or insert state. Exit routines use
// it so that tabbing through a record being browsed does not write to it.
bool Retorno::editando() const {
    return MainTable && (MainTable->State() == platform::DataSetState::dsEdit ||
                         MainTable->State() == platform::DataSetState::dsInsert);
}

// Gives an invalid value when the list is absent, its parameter query is closed or empty, or the
// column is unknown. Callers convert the result, and an invalid QVariant becomes 0 or an empty
// text, so a missing parameter behaves like one that is switched off.
QVariant Retorno::parametroLista(const char* coluna) const {
    if (!F_Recepcao_Produto || !F_Recepcao_Produto->Q_Parametros->Active() ||
        F_Recepcao_Produto->Q_Parametros->IsEmpty())
        return {};
    const platform::Field* f = F_Recepcao_Produto->Q_Parametros->FindField(QString::fromLatin1(coluna));
    return f ? f->Value() : QVariant();
}

// The company selected in the list decides, and the current company stands in when no list is
// open.
QVariant Retorno::empresaLista() const {
    return F_Recepcao_Produto ? F_Recepcao_Produto->EmpresaSelecionada() : EmpresaAtual();
}

// "L" here is a reader type that delivers its codes through the edtCodBar field, while type "S"
// uses the serial port. It is a different setting from the "L" stored in the header's entry form.
bool Retorno::leitorTeclado() const {
    return parametroPeriferico.TipoLeitor == QLatin1String("L");
}

// Wraps the shared lookup dialog. Callers read a null result as nothing chosen and leave the field
// as it was. They pass 2 for resultado where the wanted code is the second selected column, and 1
// for the document number, which is the first.
QVariant Retorno::pesquisa(const QString& sql, const QVariantMap& valores, int resultado, int campoPadrao,
                           int operador) {
    return F_PesquisaGlobal5()->Open(sql, valores, resultado, campoPadrao, operador, pgStyle::pgWordSearch,
                                     QString());
}

// ---- show ----

void Retorno::FormShow() {
    // The table is borrowed from the list, which keeps ownership; it must outlive this form's use
    // of it.
    if (!MainTable && F_Recepcao_Produto)
        MainTable = F_Recepcao_Produto->MainTable.get();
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
    estado.vQuantidadePecaGancheira = 1;
    estado.vUtilizaGancheira = false;
    // FormaEntrada returns at once while this is false. A change of the radio group caused by
    // binding above is therefore ignored until the state it needs has been reset.
    vAtivo = true;
    estado.vPesagemLiberada = false;
    // 4
    pnlPortaImpressora->setVisible(ckbImprimeEtiqueta->isChecked());
    cmbPortaImpressora->setCurrentIndex(0);
    // 5
    Q_ParametrosProducao->Close();
    Q_ParametrosProducao->ParamByName(QStringLiteral("codigo_empresa")).SetValue(empresa);
    Q_ParametrosProducao->Open();
    // 6
    vTaraRecepcao = parametroLista("TARA_RECEPCAO").toString();
    vArredondaPesoGancheira = parametroLista("ARREDONDA_PESO_GANCHEIRA").toDouble();
    // 7
    const QString estacao = NomeTerminal();
    qryBalanca->Close();
    qryBalanca->ParamByName(QStringLiteral("nome_estacao")).SetAsString(estacao);
    qryBalanca->ParamByName(QStringLiteral("codigo_empresa")).SetValue(empresa);
    qryBalanca->Open();
    qryBalanca->First();
    // Taken from the first scale row; without a row it is false, and the destination queries then
    // use the rule for destinations without a chamber.
    vPermiteEnderecarCamara =
        !qryBalanca->IsEmpty() &&
        qryBalanca->FieldByName(QStringLiteral("PERMITE_ENDERECAR_CAMARA")).AsInteger() == 1;
    // 8
    cmbBalanca->clear();
    // Each entry carries the item's id as its data. TrocaBalanca uses that id, not the
    // description, to find the row again, so two scales with the same name stay distinct.
    for (qryBalanca->First(); !qryBalanca->Eof(); qryBalanca->Next())
        cmbBalanca->addItem(qryBalanca->FieldByName(QStringLiteral("DESCRICAO_BALANCA")).AsString(),
                            qryBalanca->FieldByName(QStringLiteral("ID_PARAMETRO_BALANCA_ITEM")).Value());
    // The loop left the cursor at the end. It goes back to the first row so that it matches index
    // 0 of the combo box and so that the item id read next comes from that row.
    qryBalanca->First();
    cmbBalanca->setCurrentIndex(qryBalanca->IsEmpty() ? -1 : 0);
    cmbBalanca->setEnabled(qryBalanca->RecordCount() > 1);
    // 9
    const int item =
        qryBalanca->IsEmpty()
            ? 0
            : static_cast<int>(
                  qryBalanca->FieldByName(QStringLiteral("ID_PARAMETRO_BALANCA_ITEM")).AsInteger());
    // Fills the settings that all the device steps below depend on, from the port helpers to the
    // packet delimiters; it has to come first. Item 0 is passed when the station has no scale.
    CarregaParametrizacaoPeriferico(empresa.toInt(), estacao, item, parametroPeriferico);
    // 10
    if (parametroPeriferico.TipoRotinaBalanca == QLatin1String("G"))
        ConfiguraBalanca();
    // 11 and 12
    AbreLeitor();
    AbreBalanca();
    // 13
    DefineDelimitadoresBalanca();
    // 14
    PlayerOKEnabled = QFileInfo::exists(PlayerOKFileName);
    // 15
    estado.vDadosEntrada.clear();
    // Called directly, since a change of the radio group during binding was ignored. The grid is
    // opened before the pallet frame is prepared, because the frame takes the current product from
    // it.
    FormaEntrada();
    AbreItensRecepcao();
    cbPaletizar->setChecked(false);
    // setChecked does not emit clicked, so the handler is called by hand. With the box unticked it
    // hides the pallet panel and returns early, which is why preparaFrame follows as a separate
    // call.
    cbPaletizarClick();
    preparaFrame();
    // 16
    {
        platform::Query q(kDataBase);
        linhas(q, {"SELECT /*PRG #315*/ imprime_empresa", "  FROM vorka_pcp.parametro_numero_etiqueta",
                   " WHERE codigo_empresa = :codigo_empresa"});
        // The label prefix follows the current company, whereas the steps above use the one
        // selected in the list. The mask turns 7 into "007" and 12 into "012".
        const QVariant atual = EmpresaAtual();
        q.ParamByName(QStringLiteral("codigo_empresa")).SetValue(atual);
        q.Open();
        U_RecepcaoProdutoDetalheRetornoEstoque::PrefixoEmpresaEtiqueta =
            !q.IsEmpty() && q.Fields(0).AsInteger() == 1
                ? platform::FormatFloat(QStringLiteral("000"), atual.toDouble())
                : QString();
    }
}

// ---- entry form ----

void Retorno::FormaEntrada() {
    // Ignores changes that arrive before FormShow has reset the state or after FormClose has
    // begun.
    if (!vAtivo)
        return;
    // Reader entry hides the weighing group and switches off the options that belong to weighing.
    // If neither option is selected, the layout stays as it is.
    if (rgFormaEntrada->ItemIndex() == kItemLeitor) {
        // The code field is needed only by the reader type that writes into it; a serial reader
        // delivers packets without it.
        pnlTopoCodBar->setVisible(leitorTeclado());
        GroupBoxPesagem->setVisible(false);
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
        MostrarCamposPesagem();
    }
}

void Retorno::MostrarCamposPesagem() {
    estado.vNovoProduto = 0;
    // A parameter that is missing reads as 0, so its field is hidden rather than shown.
    const auto usa = [this](const char* parametro) { return parametroLista(parametro).toInt() == 1; };
    const bool abate = usa("UTILIZA_DATA_ABATE_RECEPCAO");
    const bool validade = usa("UTILIZA_DATA_VALIDADE_RECEPCAO");
    const bool lote = usa("UTILIZA_NUMERO_LOTE_RECEPCAO");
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
    // A hidden field is also emptied, so no value from an earlier entry remains where the operator
    // cannot see it.
    if (!abate)
        edtDataAbate->setDate(edtDataAbate->minimumDate());
    if (!validade)
        edtDataValidade->setDate(edtDataValidade->minimumDate());
    if (!lote)
        edtNumeroLote->clear();
    if (vTaraRecepcao == QLatin1String("B")) {
        lblTara->setVisible(false);
        edtTara->setVisible(false);
        edtTara->clear();
        // The pieces take the tare's row and the slaughter date the pieces' row.
        coloca(lblPecas, lblTara->x(), lblTara->y());
        coloca(edtPecas, edtTara->x(), edtTara->y());
        coloca(lblDataAbate, kColunaC, kLinha3 + kDesvioRotulo);
        coloca(edtDataAbate, kEditC, kLinha3);
    }
    // isHidden reports whether the field itself was hidden, whereas isVisible would also be false
    // while the form is not yet on screen. This move overrides the one above: without a tare and
    // without a validity date, the slaughter date ends in column B at 285, 69, the place the
    // validity date left free.
    if (!validade && !edtPecas->isHidden()) {
        coloca(lblDataAbate, kColunaB, kLinha3 + kDesvioRotulo);
        coloca(edtDataAbate, kEditB, kLinha3);
    }
    // Column A of row 3 is free now, because the slaughter date is either not used or was moved to
    // column B by the step above. The lot number goes up into it; the caption's 75 is row 3 at 69
    // plus the usual 6.
    if (!abate || !validade) {
        coloca(lblNumeroLote, kColunaA, 75);
        coloca(edtNumeroLote, kEditA, kLinha3);
    }
    // With no lot number either, row 4 holds just the group and family captions. They rise from
    // 100 to 74 and the box shrinks from 130 to 105 pixels, which leaves the difference to the
    // product grid.
    if (!lote && (!abate || !validade)) {
        GroupBoxPesagem->setFixedHeight(kAlturaPesagemReduzida);
        for (QWidget* w :
             std::initializer_list<QWidget*>{lblGrupo, lblDescricaoGrupo, lblFamilia, lblDescricaoFamilia})
            coloca(w, w->x(), kTopoGrupoReduzido);
    }
}

void Retorno::rgFormaEntradaPropertiesChange() {
    FormaEntrada();
}

// ---- entity ----

void Retorno::btnEntidadeClick() {
    // The button is disabled once the receiving holds boxes, and the handler respects that even if
    // it is called in some other way than by a click.
    if (!btnEntidade->isEnabled())
        return;
    edtEntidade->setFocus(Qt::OtherFocusReason);
    const QVariant codigo = pesquisa(
        QStringLiteral("SELECT /*PRG #0000*/ e.cpf_cnpj \"CPF/CNPJ\", e.codigo_entidade \"Código\",\n"
                       "       e.nome \"Razão Social\", e.fantasia \"Fantasia\", t.descricao \"Tipo\"\n"
                       "  FROM vorka_ven.entidade e, vorka_ven.relacionamento_entidade r,\n"
                       "       vorka_ven.tipo_entidade t\n"
                       " WHERE r.id_entidade = e.id_entidade\n"
                       "   AND t.id_tipo_entidade = r.id_tipo_entidade\n"
                       "   AND t.codigo_tipo_entidade IN (1, 3)"),
        {}, 2, 1, 3);
    // Nothing was chosen, so the entity already in the header is kept.
    if (codigo.isNull())
        return;
    campo(QStringLiteral("Código Entidade")).SetValue(codigo);
    // The focus is still in the field, so its exit event has not happened yet. Calling the routine
    // here fills in the name right away.
    edtEntidadeExit();
}

void Retorno::edtEntidadeExit() {
    if (!editando())
        return;
    // The name is rewritten from the code each time the field is left, so the two cannot drift
    // apart after the code is edited.
    campo(QStringLiteral("Nome Entidade"))
        .SetValue(BuscaValor(QStringLiteral("VORKA_VEN.ENTIDADE"), QStringLiteral("NOME"),
                             QStringLiteral("CODIGO_ENTIDADE"), QString(),
                             campo(QStringLiteral("Código Entidade")).Value()));
}

// ---- outgoing document ----

void Retorno::btnNumeroDocumentoClick() {
    if (!btnNumeroDocumento->isEnabled())
        return;
    edtNumeroDocumento->setFocus(Qt::OtherFocusReason);
    const platform::Field& entidade = campo(QStringLiteral("Código Entidade"));
    // The document list is filtered by entity, so without one there is nothing sensible to search.
    // The focus is sent to the entity field before aborta ends the handler.
    if (platform::Trim(entidade.AsString()).isEmpty()) {
        erro(QStringLiteral("Atenção! É necessário infiormar uma Entidade. Por favor verifique."));
        edtEntidade->setFocus(Qt::OtherFocusReason);
        aborta();
    }
    const QVariant nota =
        pesquisa(QStringLiteral("SELECT /*PRG #000*/ n.nota_saida \"Nota\", n.serie \"Série\",\n"
                                "       n.data_saida \"Data Saída\", n.valor_total \"Valor\"\n") +
                     kDocumentoEntidade + QStringLiteral("   AND n.situacao IN ('I', 'R')"),
                 {{QStringLiteral("codigo_entidade"), entidade.Value()}}, 1, 1, 1);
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
    // The same flag selects the accepted status and the wording of the error message, so the two
    // have to be changed together.
    const bool exigeAutorizado = parametroLista("EXIGE_RECEPCAO_CANCELAMENTO").toInt() == 1;
    auto q =
        consulta(QStringLiteral("SELECT /*PRG #000*/ n.nota_saida, n.serie, n.data_saida, n.valor_total,\n"
                                "       n.sequencial_nota_saida\n") +
                     kDocumentoEntidade + QStringLiteral("   AND n.nota_saida = :nota_saida\n") +
                     (exigeAutorizado ? QStringLiteral("   AND n.situacao IN ('I', 'R')\n")
                                      : QStringLiteral("   AND n.situacao = 'C'\n")) +
                     QStringLiteral(" ORDER BY n.data_saida DESC"),
                 {{QStringLiteral("codigo_entidade"), campo(QStringLiteral("Código Entidade")).Value()},
                  {QStringLiteral("nota_saida"), numero.Value()}});
    // The document is checked even when the header is not being edited; the edit test comes
    // afterwards and guards just the writing. Several documents can share a number, and the
    // descending date order means the latest one supplies the values below.
    if (q->IsEmpty()) {
        erro(QStringLiteral("Documento Fiscal ") + numero.AsString() +
             (exigeAutorizado
                  ? QStringLiteral(", não localizado. O Documento deverá estar Autorizado ou Denegado.")
                  : QStringLiteral(", não localizado. O Documento deverá estar Cancelado.")));
        edtNumeroDocumento->setFocus(Qt::OtherFocusReason);
        aborta();
    }
    if (!editando())
        return;
    // The header keeps the document twice: the series goes to SERIE_NOTA_SAIDA and Série, and the
    // number also goes to the entry note and DOCUMENTO. The sequential number identifies the exact
    // document, which its number alone does not.
    const QVariant serie = q->FieldByName(QStringLiteral("serie")).Value();
    campo(QStringLiteral("SERIE_NOTA_SAIDA")).SetValue(serie);
    campo(QStringLiteral("Série")).SetValue(serie);
    campo(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))
        .SetValue(q->FieldByName(QStringLiteral("sequencial_nota_saida")).Value());
    const QVariant documento = numero.Value();
    campo(QStringLiteral("Número Nota Entrada")).SetValue(documento);
    campo(QStringLiteral("DOCUMENTO")).SetValue(documento);
}

// ---- store ----

void Retorno::btnAlmoxarifadoClick() {
    if (!btnAlmoxarifado->isEnabled())
        return;
    edtAlmoxarifado->setFocus(Qt::OtherFocusReason);
    const QVariant codigo =
        pesquisa(QStringLiteral("SELECT /*PRG #000*/ a.nome \"Nome\", a.codigo_almoxarifado \"Código\"\n"
                                "  FROM vorka_mat.v_almoxarifado a\n"
                                " WHERE a.codigo_empresa = :codigo_empresa"),
                 {{QStringLiteral("codigo_empresa"), empresaLista()}}, 2, 1, 1);
    if (codigo.isNull())
        return;
    // Written first and then checked by the exit routine, so a picked code takes the same path as
    // a typed one.
    campo(QStringLiteral("Código Almoxarifado")).SetValue(codigo);
    edtAlmoxarifadoExit();
}

void Retorno::edtAlmoxarifadoExit() {
    if (!editando())
        return;
    platform::Field& codigo = campo(QStringLiteral("Código Almoxarifado"));
    // An emptied code is valid input: it removes the old description and skips the lookup.
    if (platform::Trim(codigo.AsString()).isEmpty()) {
        limpa(campo(QStringLiteral("Descrição Almoxarifado")));
        return;
    }
    // The company is the list's own number, never operator text.
    const QVariant nome = BuscaValor(
        QStringLiteral("vorka_mat.v_almoxarifado"), QStringLiteral("Nome"),
        QStringLiteral("Codigo_Almoxarifado"),
        QStringLiteral("CODIGO_EMPRESA = ") + QString::number(empresaLista().toLongLong()), codigo.Value());
    // An unknown code is removed together with its description before the handler stops, so the
    // header never keeps a store that was refused.
    if (nome.isNull()) {
        erro(QStringLiteral("Atenção! Almoxarifado não cadastrado ou inativo no sistema! "));
        limpa(codigo);
        limpa(campo(QStringLiteral("Descrição Almoxarifado")));
        aborta();
    }
    campo(QStringLiteral("Descrição Almoxarifado")).SetValue(nome);
}

// ---- destination ----

void Retorno::btnDestinoClick() {
    if (!btnDestino->isEnabled())
        return;
    edtDestino->setFocus(Qt::OtherFocusReason);
    // Lists active destinations, with or without a chamber according to the station's flag.
    const QVariant codigo =
        pesquisa(QStringLiteral("SELECT /*PRG #000*/ descricao \"Descrição\", codigo_destino "
                                "\"Código\"\n"
                                "  FROM vorka_ven.destino_recepcao_produto\n"
                                " WHERE ativo = 1") +
                     (vPermiteEnderecarCamara ? kCamaraPermitida : kCamaraProibida),
                 {}, 2, 1, 1);
    if (codigo.isNull())
        return;
    campo(QStringLiteral("CODIGO_DESTINO")).SetValue(codigo);
    edtDestinoExit();
}

void Retorno::edtDestinoExit() {
    if (!MainTable)
        return;
    platform::Field& codigo = campo(QStringLiteral("CODIGO_DESTINO"));
    // Zero counts as no destination. The description and internal id are cleared with it, so that
    // no id of a former destination stays behind an empty code.
    if (codigo.AsFloat() == 0) {
        limpa(campo(QStringLiteral("DESCRICAO_DESTINO_RECEPCAO")));
        limpa(campo(QStringLiteral("ID_DESTINO_RECEPCAO_PRODUTO")));
        return;
    }
    // Repeats the conditions of the lookup, because a code can also be typed. A destination that
    // is inactive, or that has a chamber on a station not set up for chambers, is treated as not
    // found.
    auto q =
        consulta(QStringLiteral("SELECT /*PRG #000*/ id_destino_recepcao_produto, codigo_destino, descricao\n"
                                "  FROM vorka_ven.destino_recepcao_produto\n"
                                " WHERE codigo_destino = :codigo_destino\n"
                                "   AND ativo = 1") +
                     (vPermiteEnderecarCamara ? kCamaraPermitida : kCamaraProibida),
                 {{QStringLiteral("codigo_destino"), codigo.Value()}});
    if (q->IsEmpty()) {
        erro(QStringLiteral("ATENÇÃO! Destino não localizado. Por favor verifique."));
        // All three fields go together, since a code without its id, or an id without its code,
        // would describe different destinations.
        for (const char* nome :
             {"DESCRICAO_DESTINO_RECEPCAO", "CODIGO_DESTINO", "ID_DESTINO_RECEPCAO_PRODUTO"})
            limpa(campo(QString::fromLatin1(nome)));
        edtDestino->setFocus(Qt::OtherFocusReason);
        aborta();
    }
    campo(QStringLiteral("DESCRICAO_DESTINO_RECEPCAO"))
        .SetValue(q->FieldByName(QStringLiteral("descricao")).Value());
    codigo.SetValue(q->FieldByName(QStringLiteral("codigo_destino")).Value());
    // The id ties the receiving to the destination's row, while the code is what the operator sees
    // and types.
    campo(QStringLiteral("ID_DESTINO_RECEPCAO_PRODUTO"))
        .SetValue(q->FieldByName(QStringLiteral("id_destino_recepcao_produto")).Value());
}

// ---- label language ----

void Retorno::btnIdiomaClick() {
    if (!btnIdioma->isEnabled())
        return;
    edtIdioma->setFocus(Qt::OtherFocusReason);
    const QVariant id =
        pesquisa(QStringLiteral("SELECT /*PRG #000*/ descricao \"Descrição\", id_idioma \"Código\"\n"
                                "  FROM vorka_pcp.idioma"),
                 {}, 2, 1, 1);
    if (id.isNull())
        return;
    edtIdioma->setText(id.toString());
    edtIdiomaExit();
}

void Retorno::edtIdiomaExit() {
    const QString texto = platform::Trim(edtIdioma->text());
    if (texto.isEmpty()) {
        txtIdioma->setText(QStringLiteral("< Nenhum >"));
        return;
    }
    // A text such as "abc" fails this conversion, so no lookup is made; the description stays null
    // and ends in the same message as an unknown number.
    bool numero = false;
    const double id = texto.toDouble(&numero);
    const QVariant descricao =
        numero ? BuscaValor(QStringLiteral("VORKA_PCP.IDIOMA"), QStringLiteral("DESCRICAO"),
                            QStringLiteral("ID_IDIOMA"), QString(), id)
               : QVariant();
    txtIdioma->setText(descricao.toString());
    if (descricao.isNull() || descricao.toString().isEmpty())
        MostraMensagemExpedicao(QStringLiteral("Idioma informado não encontrado!"), 25);
}

// ---- scale and devices ----

void Retorno::cmbBalancaExit() {
    TrocaBalanca();
}

void Retorno::TrocaBalanca() {
    // With no selection, or an id that is not in the query, the present scale stays in use.
    // Otherwise Locate moves the cursor to the chosen row, and cbPaletizarClick later reads the
    // printer port from that row.
    const QVariant item = cmbBalanca->currentData();
    if (item.isNull() || !qryBalanca->Locate(QStringLiteral("ID_PARAMETRO_BALANCA_ITEM"), {item}))
        return;
    // The settings are replaced first, because the parser, the port and the delimiters set below
    // are all taken from them.
    CarregaParametrizacaoPeriferico(empresaLista().toInt(), NomeTerminal(), item.toInt(),
                                    parametroPeriferico);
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
        // The parser's numeric settings are 16-bit, so each one is narrowed explicitly. A value
        // above 32767 would not survive the cast.
        balanca->PosicaoCaracterEstabilizacao = std::int16_t(p.PosicoesInicioEstab);
        balanca->CaracterPesoEstavel = p.CaracterEstab;
        balanca->PosicaoInicioPeso = std::int16_t(p.PosicoesInicioPeso);
        balanca->TamanhoPeso = std::int16_t(p.TamanhoString);
        balanca->CasasDecimaisPeso = std::int16_t(p.NumeroDecimais);
        balanca->UtilizaEstabilizacaoBalanca = std::int16_t(p.UtilizaEstabilizacaoBalanca);
        balanca->QuantidadeVerificacoesPeso = std::int16_t(p.QuantidadeVerificacaoPeso);
    }
    // The waiting time belongs to the box entry alone; the parsers have no such setting.
    entrada.tempoEspera = p.TempoEspera;
}

void Retorno::DefineDelimitadoresBalanca() {
    // A character code of 0 means that the scale sends no such delimiter, and the packet component
    // then gets an empty string. Code 2, for instance, gives a string of that single character.
    ComDataPacketBalanca->StartString = parametroPeriferico.CaracterInicio != 0
                                            ? QString(QChar(parametroPeriferico.CaracterInicio))
                                            : QString();
    ComDataPacketBalanca->StopString =
        parametroPeriferico.CaracterFim != 0 ? QString(QChar(parametroPeriferico.CaracterFim)) : QString();
}

void Retorno::AbreBalanca() {
    AbrePortaBalanca(ComPortBalanca, parametroPeriferico);
}

void Retorno::AbreLeitor() {
    pnlTopoCodBar->setVisible(rgFormaEntrada->ItemIndex() == kItemLeitor && leitorTeclado());
    // A serial port is opened for type "S" alone; a reader that works through the code field needs
    // none.
    if (parametroPeriferico.TipoLeitor == QLatin1String("S"))
        AbrePortaLeitor(ComPortLeitor, ComDataPacketLeitor, parametroPeriferico);
}

void Retorno::FechaBalanca() {
    ComPortBalanca->Close();
}

void Retorno::SuspendeLeitor() {
    ignoraErros([this] { ComPortLeitor->SetDiscardNull(true); });
}

void Retorno::RetomaLeitor() {
    // For other reader types no port was opened by AbreLeitor, so there is nothing to resume.
    if (parametroPeriferico.TipoLeitor != QLatin1String("S"))
        return;
    ignoraErros([this] {
        if (!ComPortLeitor->Connected())
            ComPortLeitor->Open();
        // Both buffers are emptied before reading goes on, so codes scanned while the detail
        // dialog was open are dropped rather than booked afterwards.
        ComPortLeitor->ClearBuffer(true, true);
        ComPortLeitor->SetDiscardNull(false);
    });
}

// ---- label and palletising ----

void Retorno::ckbImprimeEtiquetaClick() {
    pnlPortaImpressora->setVisible(ckbImprimeEtiqueta->isChecked());
}

void Retorno::cbPaletizarClick() {
    // Comes from the scale row on which the query currently stands, so it can change when another
    // scale is selected.
    const QString porta = qryBalanca->Active() && !qryBalanca->IsEmpty()
                              ? qryBalanca->FieldByName(QStringLiteral("PORTA_IMPRESSORA_1")).AsString()
                              : QString();
    // Palletising needs a printer configured for the station. The box is unticked before the
    // handler stops; since setChecked emits no clicked, this does not call the handler again.
    if (cbPaletizar->isChecked() && porta.isEmpty()) {
        erro(QStringLiteral("Atenção! É para realizar Paletização é necessário configurar a Impressora nos "
                            "Parametros de Produto/Estação de Trabalho/Impressoras. Por favor, verifique!"));
        cbPaletizar->setChecked(false);
        aborta();
    }
    pnlPaletizar->setVisible(cbPaletizar->isChecked());
    pnlPortaImpressora->setVisible(cbPaletizar->isChecked() || ckbImprimeEtiqueta->isChecked());
    // isVisibleTo tells whether the panel would be visible once the form is. That gives the right
    // answer during FormShow as well, where isVisible could still be false.
    if (!pnlPaletizar->isVisibleTo(this))
        return;
    cmbPortaImpressora->setCurrentIndex(cmbPortaImpressora->findText(porta));
    preparaFrame();
    // The frame works on the product of the current grid row, and 0 stands for an empty grid.
    F_FramePaletizar1->sequencial_produto =
        Q_ItemRecepcaoProduto->Active() && !Q_ItemRecepcaoProduto->IsEmpty()
            ? Q_ItemRecepcaoProduto->FieldByName(QStringLiteral("sequencial_produto")).AsFloat()
            : 0;
    // Set explicitly because the combo box signals nothing when the configured port was already
    // selected.
    F_FramePaletizar1->porta_impressora = cmbPortaImpressora->currentText();
}

void Retorno::cmbPortaImpressoraChange() {
    F_FramePaletizar1->porta_impressora = cmbPortaImpressora->currentText();
}

void Retorno::preparaFrame() {
    // Sets the frame up for the current receiving; atualizaFrame later refreshes just its pallet
    // list. Both pass product 0 when the grid has no row.
    const double produto =
        Q_ItemRecepcaoProduto->Active() && !Q_ItemRecepcaoProduto->IsEmpty()
            ? Q_ItemRecepcaoProduto->FieldByName(QStringLiteral("sequencial_produto")).AsFloat()
            : 0;
    F_FramePaletizar1->PrepararFrame(empresaLista().toDouble(), produto, 1, 0,
                                     campo(QStringLiteral("ID_RECEPCAO_PRODUTO")).AsFloat(),
                                     QStringLiteral("R"));
}

void Retorno::atualizaFrame() {
    const double produto =
        Q_ItemRecepcaoProduto->Active() && !Q_ItemRecepcaoProduto->IsEmpty()
            ? Q_ItemRecepcaoProduto->FieldByName(QStringLiteral("sequencial_produto")).AsFloat()
            : 0;
    F_FramePaletizar1->AtualizaGridPallet(produto, 1, 0,
                                          campo(QStringLiteral("ID_RECEPCAO_PRODUTO")).AsFloat());
}

// ---- item grid ----

void Retorno::AbreItensRecepcao() {
    if (!MainTable)
        return;
    Q_ItemRecepcaoProduto->Close();
    Q_ItemRecepcaoProduto->ParamByName(QStringLiteral("id_recepcao_produto"))
        .SetValue(campo(QStringLiteral("ID_RECEPCAO_PRODUTO")).Value());
    Q_ItemRecepcaoProduto->Open();
    // Formats, labels and visibility are set again after each opening, since this routine also
    // reopens the query after box changes.
    for (const char* nome : {"PESO", "PESO_ITEM"})
        Q_ItemRecepcaoProduto->FieldByName(QString::fromLatin1(nome))
            .SetDisplayFormat(QStringLiteral(",#0.000"));
    // Hides everything first and then shows the listed columns, so internal columns such as
    // sequencial_produto can be selected in the SQL without appearing in the grid.
    for (int i = 0; i < Q_ItemRecepcaoProduto->FieldCount(); ++i)
        Q_ItemRecepcaoProduto->Fields(i).SetVisible(false);
    for (const ColunaItens& c : kColunasItens) {
        platform::Field& f = Q_ItemRecepcaoProduto->FieldByName(QString::fromLatin1(c.campo));
        f.SetVisible(true);
        f.SetDisplayLabel(QString::fromUtf8(c.titulo));
    }
    // Detached and attached once the fields are ready, so the grid's model is given the final set
    // of visible columns and captions.
    DS_ItemRecepcaoProduto->SetDataSet(nullptr);
    DS_ItemRecepcaoProduto->SetDataSet(Q_ItemRecepcaoProduto.get());
    QHeaderView* titulos = grdItens->horizontalHeader();
    for (int i = 0; i < static_cast<int>(std::size(kColunasItens)); ++i)
        for (int coluna = 0; coluna < itensModelo_->columnCount(); ++coluna)
            if (const platform::Field* f = itensModelo_->FieldOf(coluna);
                f && f->FieldName().compare(QString::fromLatin1(kColunasItens[i].campo),
                                            Qt::CaseInsensitive) == 0) {
                // Each field is taken from visual position i or further right and put at i, so the
                // positions already filled on the left do not shift. moveSection works with visual
                // positions, while the width below is set by the model's own column number.
                titulos->moveSection(titulos->visualIndex(coluna), i);
                grdItens->setColumnWidth(coluna, kColunasItens[i].largura);
            }
    // Reads one row only, because the query repeats the grand totals on each of them. An empty
    // grid has no row to read and shows zeros.
    const auto total = [this](const char* nome, const char* mascara) {
        return platform::FormatFloat(
            QString::fromLatin1(mascara),
            Q_ItemRecepcaoProduto->IsEmpty()
                ? 0.0
                : Q_ItemRecepcaoProduto->FieldByName(QString::fromLatin1(nome)).AsFloat());
    };
    lblTotais->setText(QStringLiteral("Peso: %1   Pcs: %2   Cx: %3")
                           .arg(total("peso_total", ",#0.000"), total("quantidade_pc_total", ",#0"),
                                total("quantidade_caixa_total", ",#0")));
    // Run explicitly so that the header locks and the pallet list are right even when the new
    // result is empty.
    Q_ItemRecepcaoProdutoAfterScroll();
}

void Retorno::Q_ItemRecepcaoProdutoAfterScroll() {
    if (!MainTable || !Q_ItemRecepcaoProduto->Active())
        return;
    // The date, entity and document can be changed only while no box has been received. After the
    // first box they are locked, since the boxes were booked against them; removing the last box
    // opens them again. The store and destination are not locked here.
    const bool livre = Q_ItemRecepcaoProduto->IsEmpty();
    edtDataRecepcao->setReadOnly(!livre);
    for (platform::TDBEdit* e : {edtEntidade, edtNumeroDocumento})
        e->setReadOnly(!livre);
    for (QToolButton* b : {btnEntidade, btnNumeroDocumento})
        b->setEnabled(livre);
    atualizaFrame();
}

void Retorno::posicionaProduto(const QVariant& sequencialProduto) {
    AbreItensRecepcao();
    // Reopening puts the cursor back at the start, so the product is searched again. With a null
    // product the first row stays current.
    if (!sequencialProduto.isNull())
        Q_ItemRecepcaoProduto->Locate(QStringLiteral("SEQUENCIAL_PRODUTO"), {sequencialProduto});
}

// Reads the closing date from the database rather than from the header in memory, so a receiving
// closed at another station in the meantime is noticed.
bool Retorno::RecepcaoEncerrada() {
    platform::Query q(kDataBase);
    linhas(q, {"SELECT /*PRG #000*/ DATA_ENCERRAMENTO", "  FROM VORKA_VEN.RECEPCAO_PRODUTO",
               " WHERE ID_RECEPCAO_PRODUTO = :ID_RECEPCAO_PRODUTO"});
    q.ParamByName(QStringLiteral("ID_RECEPCAO_PRODUTO"))
        .SetValue(campo(QStringLiteral("ID_RECEPCAO_PRODUTO")).Value());
    q.Open();
    return !q.IsEmpty() && !q.Fields(0).IsNull();
}

void Retorno::b_DetalheClick() {
    const bool leitor = campo(QStringLiteral("Forma Entrada")).AsString() == QLatin1String("L");
    if (leitor)
        SuspendeLeitor();
    // Resumes the reader when the function is left, whether by a normal end, the early return
    // below or an exception; without it the reader could stay suspended.
    struct Retoma {
        Retorno* form;
        bool leitor;
        ~Retoma() {
            if (leitor)
                form->RetomaLeitor();
        }
    } retoma{this, leitor};
    const bool encerrada = RecepcaoEncerrada();
    if (!GroupBoxProdutos->isVisible() || !Q_ItemRecepcaoProduto->Active())
        return;
    // An empty grid has no current product: the dialog then lists no box.
    const bool vazio = Q_ItemRecepcaoProduto->IsEmpty();
    const QVariant produto =
        vazio ? QVariant() : Q_ItemRecepcaoProduto->FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).Value();
    // Reopens the grid on the same product after the dialog, which may have changed boxes. Locals
    // are destroyed in reverse order: first the dialog, then this guard, then the one that resumes
    // the reader, so scanning goes on only after the grid is current. The product is copied
    // because reopening moves the cursor.
    struct Reabre {
        Retorno* form;
        QVariant produto;
        ~Reabre() {
            ignoraErros([this] { form->posicionaProduto(produto); });
        }
    } reabre{this, produto};
    TF_Recepcao_Produto_Detalhe_Item dialogo(this);
    if (!vazio)
        dialogo.CODIGO_DESCRICAO_PRODUTO =
            Q_ItemRecepcaoProduto->FieldByName(QStringLiteral("CODIGO_DESCRICAO_PRODUTO")).AsString();
    // A null product converts to 0 here.
    dialogo.AbreItens(campo(QStringLiteral("ID_RECEPCAO_PRODUTO")).AsFloat(), produto.toDouble());
    // A closed receiving can still be looked at, but its boxes can be neither deleted nor changed.
    dialogo.B_Exclui->setEnabled(!encerrada);
    dialogo.B_Altera->setEnabled(!encerrada);
    dialogo.ShowModal();
}

void Retorno::btnEstornarClick() {
    struct Reabre {
        Retorno* form;
        ~Reabre() {
            // The grid is refreshed even when the reversal is aborted, because part of it may have
            // been carried out by then. A query that is not open is left closed.
            if (form->Q_ItemRecepcaoProduto->Active())
                ignoraErros([this] { form->AbreItensRecepcao(); });
        }
    } reabre{this};
    juntaEstorno();
}

// ---- keys, close ----

void Retorno::FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) {
    // F3 has two uses, and the lookup of the focused field goes first. Only when none of these
    // fields has the focus can the key reach the pallet button further down.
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
                // The key is passed by reference, and zero marks it as used. This happens even if
                // the button is disabled, in which case click does nothing and F3 does not go on
                // to close a pallet.
                key = 0;
                t.botao->click();
                return;
            }
    }
    if (pnlProduto->isVisible()) {
        const struct {
            int tecla;
            QWidget* campo;
        } focos[] = {{kTeclaF2, edtProduto}, {kTeclaF6, edtPesoBruto}};
        // F2 and F6 apply just while the weighing fields are on screen. Focusing the weight field
        // has an effect of its own: eventFilter reports it as juntaPesoBruto(0).
        for (const auto& f : focos)
            if (key == f.tecla && f.campo->isVisible() && f.campo->isEnabled()) {
                key = 0;
                f.campo->setFocus(Qt::ShortcutFocusReason);
                return;
            }
    }
    if (pnlPaletizar->isVisible()) {
        if (key == kTeclaF3 && F_FramePaletizar1->btnEncerrarPallet->isEnabled()) {
            key = 0;
            F_FramePaletizar1->btnEncerrarPallet->click();
            // The pallet list is read again at once, because closing a pallet changes what it
            // shows.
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
    // Keys not used above go to the base form, which has shortcuts of its own.
    TF_DetailGrid5::FormKeyDown(key, modifiers);
}

// Only observes the weight field: the event is always passed on to the base form, so the field
// still gets its focus and its keys.
bool Retorno::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edtPesoBruto && event->type() == QEvent::FocusIn)
        platform::Guarded([this] { juntaPesoBruto(0); });
    else if (watched == edtPesoBruto && event->type() == QEvent::KeyPress)
        platform::Guarded(
            [this, key = static_cast<QKeyEvent*>(event)->key()] { juntaEdtPesoBrutoKeyDown(key); });
    return TF_DetailGrid5::eventFilter(watched, event);
}

void Retorno::FormClose(platform::CloseAction& action) {
    // Switched off first, so that the header's reopening below cannot set off another layout
    // change through the radio group.
    vAtivo = false;
    TF_DetailGrid5::FormClose(action);
    // The base form can refuse to close, and then the ports and the header have to stay as they
    // are.
    if (action == platform::CloseAction::None)
        return;
    ignoraErros([this] {
        FechaPorta(ComPortLeitor);
        FechaBalanca();
    });
    if (MainTable) {
        // Reopening reads the header again, so the list shows what was saved here.
        MainTable->Close();
        MainTable->Open();
    }
    // Cleared for weighing entry, so the next show does not begin with the previous box number,
    // product and pieces.
    if (rgFormaEntrada->ItemIndex() == kItemBalanca) {
        edtNumeroCaixa->clear();
        edtProduto->clear();
        edtPecas->clear();
    }
    // Saves the printer port in the temporary folder under this form's object name. Failing to
    // write it is ignored, since a lost preference should not stop the form from closing.
    ignoraErros([this] {
        platform::IniFile ini(PastaTemporaria() + kArquivoPortaImpressora);
        ini.WriteString(objectName(), kChavePortaImpressora, cmbPortaImpressora->currentText());
    });
}

} // namespace plant
