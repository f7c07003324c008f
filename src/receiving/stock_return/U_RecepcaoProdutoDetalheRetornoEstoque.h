#pragma once

#include "core/ParametrizacaoPeriferico.h"
#include "devices/U_RotinaBalanca.h"
#include "framework/C_DetailGrid5.h"
#include "platform/base/DateTime.h"
#include "platform/ui/DBControls.h"
#include "receiving/detail/HeaderLookup.h"
#include "receiving/detail/ReceivingList.h"
#include "receiving/stock_return/RetornoEstoqueCaixa.h"

#include <QVariant>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableView;

namespace platform {
class ComDataPacket;
class ComPort;
class DataSetModel;
class DataSource;
class Field;
class Query;
class TLed;
class TNumEdit;
} // namespace platform

namespace plant {

class TF_FramePaletizar;

// The entity lookup's search: the entities of entity types 1 and 3 ("CPF/CNPJ", "Código",
// "Razão Social", "Fantasia", "Tipo").
QString TextoPesquisaEntidadeRetorno();

// The outgoing-document lookup's search: the authorised or denied ('I', 'R') NFe and coupon
// documents of entity :codigo_entidade ("Nota", "Série", "Data Saída", "Valor").
QString TextoPesquisaDocumentoRetorno();

// The check of a typed outgoing document: document :nota_saida of entity :codigo_entidade,
// authorised or denied when the receiving must follow them (exigeAutorizado), else cancelled
// ('C'); its series, date, value and sequential, newest first.
QString TextoDocumentoRetorno(bool exigeAutorizado);

// The stock-return detail: the receiving of type "N" in which boxes the plant shipped on one
// of its own outgoing invoices (or on a point-of-sale coupon tied to one) come back into
// stock. Created once by the list and shown again for every receiving of that type; each show
// resets the per-receiving values, loads the station's scale and reader and lays the screen
// out for the entry form (reader "L" or scale "B"). The header edits bind to the list's
// DS_MainTable; every value a lookup takes from the header or the operator reaches the
// database as a bound parameter. What it reads of the list it reads through the ReceivingList
// it was created with; without one it falls back on the current company and its own header.
class TF_RecepcaoProdutoDetalheRetornoEstoque : public TF_DetailGrid5 {
    Q_OBJECT
public:
    // lista: the list that opened the form, or null for a form opened without one.
    explicit TF_RecepcaoProdutoDetalheRetornoEstoque(QWidget* owner = nullptr,
                                                     ReceivingList* lista = nullptr);
    ~TF_RecepcaoProdutoDetalheRetornoEstoque() override;

    // ---- header (pnlDadosRecepcao), bound to the list's DS_MainTable ----
    QWidget* pnlDadosRecepcao;
    platform::TDBEdit* edtEntidade; // "Código Entidade"
    QToolButton* btnEntidade;
    platform::TDBText* txtEntidade;          // "Nome Entidade"
    platform::TDBDateEdit* edtDataRecepcao;  // "Data Recepção"
    platform::TDBRadioGroup* rgFormaEntrada; // Leitor "L", Balança "B"
    platform::TDBText* txtCodigoRecepcao;    // ID_RECEPCAO_PRODUTO
    platform::TDBText* txtTipoRecepcao;      // "Descrição Tipo Recepção"
    platform::TDBEdit* edtNumeroDocumento;   // NOTA_SAIDA
    QToolButton* btnNumeroDocumento;
    platform::TDBText* txtSerie; // SERIE_NOTA_SAIDA
    platform::TDBEdit* edtAlmoxarifado;
    QToolButton* btnAlmoxarifado;
    platform::TDBText* txtAlmoxarifado;
    platform::TDBEdit* edtDestino; // CODIGO_DESTINO
    QToolButton* btnDestino;
    platform::TDBText* txtDestino; // DESCRICAO_DESTINO_RECEPCAO
    platform::TDBMemo* edtObservacao;

    // ---- station panel (pnlControles) ----
    QWidget* pnlControles;
    QCheckBox* ckbPesoAutomatico;
    QCheckBox* ckbGancheira;
    QSpinBox* SpinGancheira;
    QCheckBox* ckbImprimeEtiqueta;
    QCheckBox* cbPaletizar;
    QWidget* pnlSIF;
    platform::TNumEdit* edtSif;
    QWidget* pnlPortaImpressora;
    QComboBox* cmbPortaImpressora;
    QLineEdit* edtIdioma;
    QToolButton* btnIdioma;
    QLabel* txtIdioma;
    QWidget* pnlModeloBalanca;
    // The station's scales: text DESCRICAO_BALANCA, item data ID_PARAMETRO_BALANCA_ITEM.
    QComboBox* cmbBalanca;

    // ---- box entry (pnlClient) ----
    QWidget* pnlClient;
    QGroupBox* GroupBoxPesagem;
    QWidget* pnlProduto;
    platform::TNumEdit* edtProduto;
    QToolButton* btnProduto;
    QLabel* txtProduto;
    QLabel* lblGrupo;
    QLabel* lblDescricaoGrupo;
    QLabel* lblFamilia;
    QLabel* lblDescricaoFamilia;
    QLabel* lblPesoBruto;
    platform::TNumEdit* edtPesoBruto;
    QLabel* lblTara;
    platform::TNumEdit* edtTara;
    QLabel* lblPecas;
    platform::TNumEdit* edtPecas;
    QLabel* lblDataAbate;
    QDateEdit* edtDataAbate;
    QLabel* lblDataValidade;
    QDateEdit* edtDataValidade;
    QLabel* lblNumeroLote;
    QLineEdit* edtNumeroLote;
    QLabel* lblNumeroCaixa;
    QLineEdit* edtNumeroCaixa;
    QToolButton* btnNumeroCaixa;
    platform::TLed* LedProduto;
    QLabel* txtPesoLiquido;
    QPushButton* btnPesagem;
    QWidget* pnlTopoCodBar;
    QLineEdit* edtCodBar;
    QGroupBox* GroupBoxProdutos;
    QTableView* grdItens;
    QLabel* lblTotais; // the grid's footer sums
    QWidget* pnlPaletizar;
    TF_FramePaletizar* F_FramePaletizar1;

    // ---- toolbar ----
    QToolButton* b_Detalhe;
    QToolButton* btnEstornar;

    // ---- devices ----
    platform::ComPort* ComPortLeitor;
    platform::ComDataPacket* ComDataPacketLeitor;
    platform::ComPort* ComPortBalanca;
    platform::ComDataPacket* ComDataPacketBalanca;
    // The success sound's file; the player is enabled at show only when it exists.
    QString PlayerOKFileName = QStringLiteral("C:\\Work\\Ok.wav");
    bool PlayerOKEnabled = false;

    // ---- datasets (alias "Data_Base") ----
    std::unique_ptr<platform::Query> Q_ItemRecepcaoProduto;
    platform::DataSource* DS_ItemRecepcaoProduto;
    std::unique_ptr<platform::Query> qryBalanca;
    std::unique_ptr<platform::Query> Q_ParametrosProducao;
    // Empty until the box entry and registration routines give them their statements.
    std::unique_ptr<platform::Query> Q_ParametoCodigoBarras;
    std::unique_ptr<platform::Query> Q_LocalizaCaixa;
    std::unique_ptr<platform::Query> Q_LocalizaProduto;
    std::unique_ptr<platform::Query> Q_ProdutoComOsso;
    std::unique_ptr<platform::Query> Q_VerificaProdutoComposto;
    std::unique_ptr<platform::Query> Q_AddItemRecepcao;
    std::unique_ptr<platform::Query> Q_Tara;
    std::unique_ptr<platform::Query> Q_LinhaProduto;
    std::unique_ptr<platform::Query> Q_InserirGancheira;
    std::unique_ptr<platform::Query> Q_CaixaRecepcionada;
    // Shipped entry lots of a product with a given weight; nothing opens it.
    std::unique_ptr<platform::Query> Q_EtqExpProdutoPeso;

    // ---- instance fields ----
    TParametrizacaoPeriferico parametroPeriferico;
    // False while the list hands the form a row; True from the show's reset to the close. The
    // entry-form routines do nothing while it is False.
    bool vAtivo = false;
    bool vPermiteEnderecarCamara = false;
    QString vTaraRecepcao;
    double vArredondaPesoGancheira = 0;
    // The generic scale-frame parser, owned by the form from its creation to its destruction.
    std::unique_ptr<TBalanca> objBalanca;
    // The screen's values and the fields the box entry keeps between events (vNovaPesagem,
    // vPesagemLiberada, vNovoProduto, vCodigoPesagemAntigo, vDadosEntrada, the weights, tares,
    // line, layout and slaughter date of the box being registered).
    TelaRetornoEstoque tela;
    EstadoRetornoEstoque estado;
    // The box entry and registration on this form's screen: tela is filled from the controls
    // before each call and shown back after it.
    RetornoEstoqueCaixa entrada{tela, estado};

    // ---- public operations ----
    // Lays the screen out for the entry form of rgFormaEntrada (item 0 reader, item 1 scale);
    // nothing while vAtivo is False.
    void FormaEntrada();
    // Shows the slaughter date, validity date and lot number by the list's parameters (a
    // hidden one is cleared), hides the tare under tare rule "B" and closes the gaps left.
    void MostrarCamposPesagem();
    // Runs the show sequence; the base form calls it each time the form is shown.
    void FormShow() override;

    // ---- header lookups (F3 in each edit runs its button) ----
    void btnEntidadeClick();
    void edtEntidadeExit();
    void btnNumeroDocumentoClick();
    // Checks the typed document against the entity's invoices and coupons (cancelled, or
    // printed or refused when the list asks cancellations to be received) and fills the
    // header's series, document sequence, entry-invoice number and document.
    void edtNumeroDocumentoExit();
    void btnAlmoxarifadoClick();
    void edtAlmoxarifadoExit();
    void btnDestinoClick();
    // Accepts an active destination whose chamber matches the station's chamber rule.
    void edtDestinoExit();
    void btnIdiomaClick();
    void edtIdiomaExit();

    // ---- station panel ----
    void cmbBalancaExit();
    void rgFormaEntradaPropertiesChange();
    void ckbImprimeEtiquetaClick();
    // Refuses palletising while the station has no first printer port.
    void cbPaletizarClick();
    void cmbPortaImpressoraChange();

    // ---- item grid and commands ----
    // Locks the receiving date, entity and document once a box exists; refreshes the frame.
    void Q_ItemRecepcaoProdutoAfterScroll();
    // The received boxes of the current product in the item dialog; the grid reopened after.
    void b_DetalheClick();
    void btnEstornarClick();

    // ---- box entry ----
    // The box on the header's document and not read yet in this receiving (in the scale entry
    // form its product and pieces go to the screen).
    bool validaCaixa(int FormaEntrada, const QString& NumeroCaixa);
    // A hook rack is weighed: scale entry form, rack and labels checked, a product using racks.
    bool verificaGancheira();
    // The screen reset after a box written under automatic palletising; nothing while vAtivo is
    // False.
    void ReiniciaFormaEntrada();
    // Reopens the scale port in the scale entry form and, outside it without automatic weighing,
    // arms a new weighing; a port that does not open is reported with Complemento after its name.
    void AtivaPesagem(const QString& Complemento = QString());

protected:
    void FormClose(platform::CloseAction& action) override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) override;
    // The weight field's entering and key presses go to the weighing routines.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void criaDatasets();
    void criaCabecalho();
    void criaControles();
    void criaAreaCaixas();
    // The weighing fields of pnlProduto, made in their tab order.
    void criaCamposPesagem();
    // The weighing fields at their design-time places (MostrarCamposPesagem moves some of them).
    void colocaCamposPesagem();
    void criaComandos();
    void ligaCabecalho();
    platform::Query& cabecalho() const;
    platform::Field& campo(const QString& nome) const;
    bool editando() const;
    QVariant parametroLista(const char* coluna) const;
    QVariant empresaLista() const;
    bool leitorTeclado() const;
    QVariant pesquisa(const QString& sql, const QVariantMap& valores, int resultado, int campoPadrao,
                      int operador);

    void AbreBalanca();
    void AbreLeitor();
    void ConfiguraBalanca();
    void TrocaBalanca();
    void AbreItensRecepcao();
    bool RecepcaoEncerrada();
    void FechaBalanca();
    void DefineDelimitadoresBalanca();
    void SuspendeLeitor();
    void RetomaLeitor();
    void preparaFrame();
    void atualizaFrame();
    void posicionaProduto(const QVariant& sequencialProduto);

    // ---- the box entry's events (nothing while vAtivo is False) ----
    // A code of the serial reader, trimmed; a code typed or sent by a wedge reader (the edit
    // emptied); a packet of the serial scale.
    void ComDataPacketLeitorPacket(const QString& Str);
    void edtCodBarExit();
    void ComDataPacketBalancaPacket(const QString& Str);
    // The product field left and its search; the box-number field left and its search.
    void edtProdutoExit();
    void btnProdutoClick();
    void edtNumeroCaixaExit();
    void btnNumeroCaixaClick();
    // The weight field entered (the weighing released), left (a weight above 0 confirmed),
    // changed (the net weight shown), a key pressed in it; a weighing confirmed.
    void edtPesoBrutoEnter();
    void edtPesoBrutoExit();
    void edtPesoBrutoChange();
    void edtPesoBrutoKeyDown(int key);
    void btnPesagemClick();

    // The box entry's hand-over: ligaEntrada sets the routine's callbacks once; leTela fills
    // tela from the header, the list's parameters and the controls; mostraTela shows back what
    // the routine changed. naEntrada runs a routine between the two; a routine reached from
    // inside another (a focus change, a callback) works on the tela already read.
    void ligaEntrada();
    void leTela();
    void mostraTela();
    void mostraProduto(const ProdutoRetorno& produto);
    void focaControle(const QString& nome);
    void naEntrada(const std::function<void()>& rotina);
    void ReabreBalanca(const QString& complemento);
    int profundidadeEntrada_ = 0;

    platform::DataSetModel* itensModelo_ = nullptr;
    platform::DataSource* dsCabecalho_ = nullptr;
    // The list that created the form (null: none).
    ReceivingList* lista_ = nullptr;
    // The header lookups this form shares with the receiving detail, under its own rules.
    HeaderLookup headerLookup_{kStockReturnHeaderLookup, MainTable, lista_};
};

namespace U_RecepcaoProdutoDetalheRetornoEstoque {
// Three characters put after box numbers generated by the stock-return detail: empty, or the
// current company's code as "000" when the company's label-number parameter asks for it. Set
// by every show of the form; the receiving detail keeps its own.
extern QString PrefixoEmpresaEtiqueta;
} // namespace U_RecepcaoProdutoDetalheRetornoEstoque

// The stock-return detail of the list most recently created.
extern TF_RecepcaoProdutoDetalheRetornoEstoque* F_RecepcaoProdutoDetalheRetornoEstoque;

} // namespace plant
