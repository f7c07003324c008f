#pragma once

#include "core/ParametrizacaoPeriferico.h"
#include "devices/U_RFID.h"
#include "devices/U_RotinaBalanca.h"
#include "framework/C_DetailGrid5.h"
#include "platform/base/DateTime.h"
#include "platform/ui/DBControls.h"
#include "receiving/box/RegistraCaixa.h"
#include "receiving/detail/BalancaRecepcao.h"
#include "receiving/detail/HeaderLookup.h"
#include "receiving/detail/ReceivingList.h"

#include <QVariant>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableView;
class QVBoxLayout;

namespace platform {
class ClientSocket;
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
class TF_Recepcao_Produto_Sequencia;
struct EtiquetaFornecedor;

// The receiving detail: the screen on which one receiving of the list (its cached header row,
// MainTable) is edited and its boxes are entered by reader, scale, typed weight, standard
// weight or file. Created once by the list and shown again for every receiving; each show
// resets every per-receiving value, opens the station's scale, reader and RFID antenna, and
// lays the screen out for the receiving's type, document type and entry form. The header
// edits bind to the list's DS_MainTable; lookups pass every value they take from the header
// to the database as bound parameters. What it reads of the list (company, parameters, type,
// header rows) it reads through the ReceivingList it was created with; without one it falls
// back on the current company and its own header.
class TF_Recepcao_Produto_Detalhe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    // lista: the list that opened the form, or null for a form opened without one.
    explicit TF_Recepcao_Produto_Detalhe(QWidget* owner = nullptr, ReceivingList* lista = nullptr);
    ~TF_Recepcao_Produto_Detalhe() override;

    // ---- header (Panel1), bound to the list's DS_MainTable ----
    QWidget* Panel1;
    platform::TDBEdit* DBEdit1; // "Código Entidade"
    QToolButton* B_Entidade;
    platform::TDBText* DBText1;                   // "Nome Entidade"
    platform::TDBEdit* DBEdit2;                   // "Número Pedido"; hidden for every type
    platform::TDBDateEdit* AdrockDBDateTimeEdit1; // "Data Recepção"
    platform::TDBRadioGroup* rgFormaEntrada;      // L B M P A
    QWidget* pnlTipoDocumento;
    platform::TDBRadioGroup* rgTipoDocumento; // R N P
    QWidget* pnlNota;
    platform::TDBEdit* DBEdit3; // "Número Nota Entrada"
    platform::TDBEdit* DBEdit4; // "Série"
    QToolButton* btnNota;
    QWidget* pnlRomaneio;
    platform::TDBEdit* dbRomaneio;
    QToolButton* btnRomaneio;
    QWidget* pnlPedExportacao;
    platform::TDBEdit* dbPedExportacao;
    QWidget* pnlOvExportacao;
    platform::TDBEdit* dbOvExportacao;
    QToolButton* btnOvExportacao;
    QWidget* pnlPedLocalExportacao;
    platform::TDBEdit* dbPedLocal;
    QToolButton* btnPedLocal;
    QWidget* pnlOrdemCompra;
    platform::TDBEdit* DBEdit6; // "Ano Ordem Compra"
    platform::TDBEdit* DBEdit8; // "Número Ordem Compra"
    QToolButton* B_OrdemCompra;
    platform::TDBEdit* DBEdit5; // SEQUENCIAL_TRANSPORTADORA
    QToolButton* SpeedButton1;
    platform::TDBText* DBText7;
    platform::TDBEdit* DBEdit10; // PLACA_VEICULO
    platform::TDBEdit* edtPesagem;
    QToolButton* btnPesagem;
    QLabel* lblPesagem;
    platform::TDBEdit* dbDestino;
    QToolButton* b_Destino;
    platform::TDBText* DBText4;
    platform::TDBEdit* dbAlmoxarifado;
    QToolButton* B_Almoxarifado;
    platform::TDBText* DBText3;
    platform::TDBEdit* dbPecuarista;
    QToolButton* btnPecuarista;
    platform::TDBText* DBTextPecuarista;
    QLabel* Label33;
    QWidget* pnlProcedencia; // "Habilitação"
    platform::TDBEdit* dbProcedencia;
    QToolButton* btnProcedencia;
    platform::TDBText* dbtProcedencia;
    platform::TDBEdit* DBEdit7; // CERTIFICADO_SANITARIO
    platform::TDBMemo* DBMemo1;
    platform::TDBText* DBText6;         // ID_RECEPCAO_PRODUTO
    platform::TDBText* edtTipoRecepcao; // "Descrição Tipo Recepção"

    // ---- station and label controls (pnlControles) ----
    QWidget* pnlControles;
    QLabel* lblBalancaSelecionada;
    QCheckBox* cbPesoAutomatico;
    QCheckBox* cbGancheira;
    QSpinBox* SpinGancheira;
    QCheckBox* cbImprimeEtq;
    QCheckBox* cbPaletizar;
    QWidget* pnlSIF;
    platform::TNumEdit* edtSif;
    QWidget* pnlPortaImpressora;
    QComboBox* cbPortaImpressora;
    QLineEdit* edtIdioma;
    QToolButton* b_Psqidioma;
    QLabel* lblDescIdioma;
    QWidget* pnlLayoutIndustrializado;
    QLineEdit* edtLayoutEtiqueta;
    QToolButton* btnLayoutEtiqueta;
    QLabel* txtEtiqueta;

    // ---- box entry (pnlClient) ----
    QWidget* pnlClient;
    QGroupBox* GroupBoxPesagem;
    QWidget* pnlCategoriaRecepcao;
    platform::TDBEdit* DBEditCategoria;
    QToolButton* SpeedButton4;
    platform::TDBText* DBText5;
    QWidget* pnlContainerPesagem;
    QWidget* pnlProduto;
    platform::TNumEdit* edProduto;
    QToolButton* B_Produto;
    QLabel* L_Produto;
    QLabel* lblDescricaoGrupo;
    QLabel* lblDescricaoFamilia;
    QLabel* lblGrupo;
    QLabel* lblFamilia;
    platform::TNumEdit* edPeso;
    QLineEdit* edtNumeroCaixa;
    QToolButton* btnNumeroCaixa;
    platform::TNumEdit* edtTara;
    platform::TNumEdit* edPecas;
    QLabel* lblDataAbate;
    QDateEdit* cxDataAbate;
    QLabel* lblDataValidade;
    QDateEdit* cxDataValidade;
    QLabel* lblNumeroLote;
    QLineEdit* EdtNumeroLote;
    platform::TLed* LedProduto;
    QLabel* lblPeso;
    QPushButton* B_Pesagem;
    QGroupBox* GroupBoxProdutos;
    QTableView* cxGrid2;
    QLabel* lblTotais; // the grid's footer sums
    QWidget* pnlContador;
    QLabel* txtContador;
    QPushButton* btnContador;
    QWidget* pnlTopoProdutos;
    QPushButton* btnRecepcionaExp;
    QWidget* pnlTopoCodBar;
    QLineEdit* edtCodBar;
    QWidget* pnlImportacaoProdutosArmazenagem;
    QPushButton* btnRecepcaoProdutoArmazenagem;
    QLabel* lbInformation;
    QProgressBar* ggProgresso;
    QWidget* pnlPedidoLocalVenda;
    platform::TDBEdit* edtPedidoVenda;
    QToolButton* btnPedidoVenda;
    platform::TDBText* DBText2;
    QCheckBox* ckbPedidoVenda;
    QLabel* pnlPesagemConfirmada;
    QWidget* pnlPaletizar;
    TF_FramePaletizar* F_FramePaletizar1;

    // ---- toolbar and menu ----
    QToolButton* b_Detalhe;
    QToolButton* SpeedButton2; // "&Balança"
    QToolButton* SpeedButton3; // "S&canner"
    QToolButton* btnEstornar;
    QToolButton* btnCarregarGRF;
    QAction* Detalhes1;
    QAction* Balanca1;
    QAction* Scanner1;
    QAction* Estornar1;
    QAction* Produto1;  // F2
    QAction* Peso1;     // F6
    QAction* Confirma1; // F5

    // ---- devices ----
    platform::ComPort* ComPortLeitor;
    platform::ComDataPacket* ComDataPacket1;
    platform::ComPort* ComPortBalanca;
    platform::ComDataPacket* ComDataPacketBalanca;
    platform::ClientSocket* ssClientBalanca;
    platform::ClientSocket* ssClient;
    // The success sound's file; the player is enabled at show only when it exists.
    QString PlayerOKFileName = QStringLiteral("C:\\Work\\Ok.wav");
    bool PlayerOKEnabled = false;
    // The file-import dialog's settings.
    QString OpenDialog1Title = QStringLiteral("Selecione o arquivo a ser importado");
    QString OpenDialog1Filter = QStringLiteral("Arquivos Texto (*.txt)|*.txt|Todos (*.*)|*.*");
    QString OpenDialog1DefaultExt = QStringLiteral("txt");

    // ---- datasets (alias "Data_Base"); those whose statements belong to the weighing,
    // registration, barcode and storage routines get them from those routines ----
    std::unique_ptr<platform::Query> Q_Item_Recepcao_Produto;
    platform::DataSource* DS_Item_Recepcao_Produto;
    std::unique_ptr<platform::Query> Q_Funcionario;
    std::unique_ptr<platform::Query> Q_Parametros;
    std::unique_ptr<platform::Query> qryParametroBalancaLeitor;
    std::unique_ptr<platform::Query> qryBalanca;
    std::unique_ptr<platform::Query> Q_PalletGRF;
    std::unique_ptr<platform::Query> Q_GRF;
    std::unique_ptr<platform::Query> Q_AddItemRecepcao;
    std::unique_ptr<platform::Query> Q_InserirGancheira;
    std::unique_ptr<platform::Query> Q_LocalizaCaixa;
    std::unique_ptr<platform::Query> Q_CaixaRecepcionada;
    std::unique_ptr<platform::Query> Q_Tara;
    std::unique_ptr<platform::Query> Q_PesoBruto;
    std::unique_ptr<platform::Query> Q_PesoEmbalagem;
    std::unique_ptr<platform::Query> Q_LinhaProduto;
    std::unique_ptr<platform::Query> Q_VerificaProdutoComposto;
    std::unique_ptr<platform::Query> Q_Produto_C_Osso;
    std::unique_ptr<platform::Query> Q_ProdutoTerceiro;
    std::unique_ptr<platform::Query> Q_EtqExpProdutoPeso;
    std::unique_ptr<platform::Query> Q_LocalizaProdutoPeso;
    std::unique_ptr<platform::Query> Q_BuscaPallet;
    std::unique_ptr<platform::Query> Q_Similar;
    std::unique_ptr<platform::Query> Q_CaixasRecepcionadas;
    std::unique_ptr<platform::Query> Q_PALLET;
    std::unique_ptr<platform::Query> Q_LocalizaProduto;
    std::unique_ptr<platform::Query> Q_ParametoCodigoBarras;
    std::unique_ptr<platform::Query> qryLocalizaMaterialFornecedor;
    std::unique_ptr<platform::Query> qryValidaEtqFornecedor;
    std::unique_ptr<platform::Query> qryParametrosCodigoBarraFornecedor;
    std::unique_ptr<platform::Query> Q_ValidaAlmoxarifadoNotaEntrada;
    std::unique_ptr<platform::Query> Q_Armazem;
    std::unique_ptr<platform::Query> Q_LayoutRetornoArmazenagem;

    // ---- the scale side and the box registration's state; the instance fields below that
    // they hold are names for their members ----
    BalancaRecepcao balanca;
    // The registration's form fields (data_abate, RastrSequencia, peso_item, vIdLayoutEtiqueta ...).
    EstadoRegistroCaixa registro;

    // ---- instance fields ----
    QString nomeTerminal;
    // The connected database user, read at every show (empty before the first).
    QString usuarioBanco_;
    TParametrizacaoPeriferico& parametroPeriferico = balanca.parametroPeriferico;
    TBalanca& objBalanca = balanca.objBalanca;
    bool& pesagemAtiva = balanca.pesagemAtiva;
    bool& NovaPesagem = balanca.armacao.NovaPesagem;
    bool& vconfirmou_peso_transferencia = balanca.vconfirmou_peso_transferencia;
    bool& vUtilizaGancheira = registro.vUtilizaGancheira;
    int vQuantidadePecaGancheira = 1;
    int& vArredondaPesoGancheira = registro.vArredondaPesoGancheira;
    QString v_tara_recepcao;
    int vObrigatorioOC = 0;
    int permite_enderecar_camara = 0;
    bool vLoginManual = false;
    bool ativo = false;
    bool inicializando = false;
    bool informouCaixa = false;
    int vProdutoTerceiro = 0;
    int contador_caixas = 0;
    QVariant& UltimaTag = registro.UltimaTag;
    bool& terminal_utiliza_rfid = registro.terminal_utiliza_rfid;
    bool& produto_utiliza_rfid = registro.produto_utiliza_rfid;
    platform::TDateTime v_dataAbate = 0;
    bool v_gerada_automatico_ordem_transferencia = false;
    int& vNovoProdMaterial = balanca.vNovoProdMaterial;
    double codigoPesagemAntigo = 0;
    QString DadosEntrada;
    double& vIdLayoutEtiqueta = registro.vIdLayoutEtiqueta;
    double& v_id_linha_producao = registro.v_id_linha_producao;
    double& vSequencial_produto_composto = registro.vSequencial_produto_composto;
    bool& retornoFuncaoLDE = registro.retornoFuncaoLDE;
    double Peso_Gravar = 0;
    long double& peso_item = registro.peso_item;
    long double& peso_minimo = balanca.peso_minimo;
    long double& nPesoAnterior = balanca.armacao.nPesoAnterior;
    std::int16_t& contadorPesagens = balanca.armacao.contadorPesagens;
    long double& pesoGancheiraLancado = registro.pesoGancheiraLancado;
    double p_pesoCarretilha = 0;
    double p_pesoGancheira = 0;
    double p_tara_embalagem = 0;
    double p_tara_caixa = 0;
    double p_tara_total_und = 0;
    platform::TDateTime& data_abate = registro.data_abate;
    int& RastrSequencia = registro.RastrSequencia;
    int& RastrBanda = registro.RastrBanda;
    double& RastrID = registro.RastrID;
    int v_qtdEtiquetasT = 0;
    int v_tmh_NumeroCaixaT = 0;
    QString v_numero_caixaT;
    double v_sequencial_produtoT = 0;
    double v_quantidadeT = 0;
    double v_tara_totalT = 0;
    double v_tara_embalagemT = 0;
    double v_tara_caixaT = 0;
    platform::TDateTime v_data_producaoT = 0;
    double v_DestinoRecepcaoT = 0;
    double v_Id_IdiomaT = 0;
    bool v_ImprimirEtiquetaT = false;
    bool v_PalletizarAutomaticoT = false;

    // ---- show, close and the screen's own commands ----
    // Re-runs the show sequence; the base form's new-record handler calls it.
    void FormShow() override;
    void B_NovoClick() override;
    // Scale selection: closes the form after "Aplicando configurações! " when a scale was
    // chosen.
    void SpeedButton2Click();
    // Serial reader set-up: stores the port's settings in "PORT.INI" of the station folder and
    // reopens the port.
    void SpeedButton3Click();
    // The reversal screen, with the last tag emptied before and after it.
    void btnEstornarClick();
    void Confirma1Click();
    void btnContadorClick();
    // Reopens the product grid for the receiving.
    void AbreItensRecepcao();
    // Whenever the product grid's query opens, by whichever routine: its columns, titles,
    // order, widths and display formats, the footer sums of the receiving, and the receiving
    // date editable only while the grid is empty.
    void Q_Item_Recepcao_ProdutoAfterOpen();
    void AbreBalanca();
    void AbreLeitor();
    void FechaBalanca();
    // The station's scale packet framing from CaracterInicio and CaracterFim.
    void DefineDelimitadoresBalanca();

    // ---- modes ----
    void ConfiguraTipoRecepcao();
    void ConfiguraRetornoArmazenagem();
    void ConfiguraTransferenciaProduto();
    void ConfiguraFormaEntrada();
    void ConfiguraTipoDocumento();
    void HabilitaAlmoxarifadoDestino();
    void HabilitaNotaEntrada();
    void VerificaObrigaNumeroCaixa();
    void VerificarOrdemTransferencia(double id_recepcao_produto);
    void BloqueiaOrdemTransferencia();
    void habilitaPesagemBalancao();
    void rgFormaEntradaClick();
    void rgFormaEntradaPropertiesChange();
    void rgFormaEntradaExit();
    void rgTipoDocumentoClick();
    void rgTipoDocumentoPropertiesChange();
    void cbGancheiraClick();
    void SpinGancheiraExit();

    // ---- header lookups and exit checks ----
    void B_EntidadeClick();
    void DBEdit1Exit();
    QVariant RetornaSifFornecedor(const QString& codigoEntidade);
    void B_OrdemCompraClick();
    void btnNotaClick();
    void DBEdit3Exit();
    void btnRomaneioClick();
    void dbRomaneioExit();
    void btnOvExportacaoClick();
    void dbOvExportacaoExit();
    void btnPedLocalClick();
    void dbPedLocalExit();
    void ckbPedidoVendaClick();
    void btnPedidoVendaClick();
    void edtPedidoVendaExit();
    void SpeedButton1Click();
    void DBEdit5Exit();
    void b_DestinoClick();
    void dbDestinoExit();
    void B_AlmoxarifadoClick();
    void dbAlmoxarifadoExit();
    void btnPecuaristaClick();
    void dbPecuaristaExit();
    void btnProcedenciaClick();
    void dbProcedenciaExit();
    void SpeedButton4Click();
    void DBEditCategoriaExit();
    void b_PsqidiomaClick();
    void edtIdiomaExit();
    void btnLayoutEtiquetaClick();
    void B_ProdutoClick();
    void btnNumeroCaixaClick();

    // ---- reader routines the modes use ----
    // True when a loading list of that number exists, as a loading list or as expected boxes.
    bool ExisteRomaneio(double seqRomaneio);
    // Gives edtCodBar the focus when the keyboard-wedge reader is in use; failures ignored.
    void FocaCodigoBarras();
    // Serial reader: opens the port when closed, clears its buffers, takes packets again.
    void LiberaLeitor();

    // ---- barcode reading (DetailBarcode.cpp) ----
    // A code from the serial reader: taken whole (no read log, no "A" or blank stripping, no
    // extended-layout check, no invoice or traced-box check) to the supplier or own-label
    // interpreter; a length without a plant layout is refused (supplier labels excepted).
    void ComDataPacket1Packet(const QString& Str);
    // A code typed or sent by a keyboard-wedge reader into edtCodBar: logged when the module
    // asks for it, checked against the receiving's invoice and the traced boxes, interpreted,
    // and the edit emptied. A blank edit does nothing.
    void edtCodBarExit();
    // Interprets one code: an extended 38/41-character code is cut and its layout checked, a
    // final "A" and inner blanks go, and the code reaches the supplier interpreter (module
    // parameter) or, when its length has a plant layout, the own-label interpreter. The result
    // is the interpreter's, false after a refusal; the focus rules run however it ends.
    bool ProcessaCodigoBarras(const QString& CodigoBarras);
    // Reopens Q_ParametoCodigoBarras on the layout of the code length campo_chave: the field
    // coluna_relacionada, or every field when it is empty.
    void LocalizaParametros(double campo_chave, const QString& coluna_relacionada);
    // Entry form Leitor: refuses (error, EAbort) a code when boxes of the receiving were entered
    // under another invoice number than the header's.
    void ValidaNumeroNotaTransferencia();
    // Refuses (information, EAbort) a traced box still to be received when the module does
    // not allow traced transfers, or the header lacks its slaughter habilitation.
    void ValidaProdutoRastreado(const QString& CodigoBarras);
    // The serial reader drops null characters while a code is interpreted; failures ignored.
    void SuspendeLeitor();
    // The success sound, or the system beep without one; failures ignored.
    void TocaSomOK();
    // The text between cIni and cFim of the last complete pair in sS (an end marker before any
    // start is skipped); empty when there is none.
    static QString RetornaValor(const QString& cIni, const QString& cFim, const QString& sS);

    // The label interpreters that a reading hands its code (DadosEntrada) to: the own-label
    // road with its pallet labels (LeituraEtiquetaCaixa), and the supplier-label road
    // (LeituraEtiquetaFornecedor). Each answers whether a box was taken. A function set in
    // Leitura takes the code instead of its interpreter (the reading's tests record there).
    struct LeituraEtiquetas {
        std::function<bool(const QString& DadosEntrada)> EtiquetaCaixa;
        std::function<bool(const QString& DadosEntrada)> EtiquetaFornecedor;
    } Leitura;
    // The own-label interpreter of DadosEntrada: Leitura's when set, else LeituraEtiquetaCaixa.
    bool readOwnLabel();
    // The supplier-label interpreter of DadosEntrada: Leitura's when set, else
    // LeituraEtiquetaFornecedor.
    bool readSupplierLabel();

    // The traceability dialog ("Rastreabilidade"), created and released with the form.
    TF_Recepcao_Produto_Sequencia* F_Recepcao_Produto_Sequencia = nullptr;

    // ---- dialogs and whole-file receiving (DetailDialogs.cpp) ----
    // The received boxes of the product grid's current product; the reader is held while the
    // dialog is open and the product grid reopened on the same product afterwards.
    void b_DetalheClick();
    // The label-quantity dialog for several standard-weight boxes: each label is one weighing
    // of this form, "&Detalhe" is b_DetalheClick. Created, shown modally and released.
    void MostraQuantidadeEtiqueta();
    // Storage return: the warehouse check for the header's entity (aborting on request).
    void localizaArmazenagem(bool abortar_processo);
    // Storage return: the warehouse's return file, every box code through the barcode path.
    void btnRecepcaoProdutoArmazenagemClick();
    // Triangular export: receives (or undoes) the local export order's boxes in one step.
    void btnRecepcionaExpClick();
    void AtualizaBotaoRecepcionaExp();
    // ---- Box registration and truck-scale weighing (RegistraCaixaDetalhe.cpp,
    // PesagemBalancaoDetalhe.cpp) ----
public:
    // The next value of the box-number sequence.
    long double BuscaProximaSequenceCaixa();
    // One decimal with halves rounded up.
    double Redonda(double valor);
    // One box less on the read-boxes counter (never below 0).
    void ContadorCaixa();
    // The GRF button: the receiving's four label layouts listed, then the GRF dialog.
    void btnCarregarGRFClick();
    // Chooses the box-label layout for a product's line (registro.vIdLayoutEtiqueta, the layout
    // edit, the industrialised-layout panel); true when a box label will print. Id_destino is
    // not used.
    bool DefineLayoutEtiqueta(double sequencial_produto, double id_destino);
    // The green banner "Pesagem Realizada!": at the top of the weighing group, centred, shown
    // exactly on the scale entry form.
    void exibirMensagemPesagemRealizada();
    // The palletising frame's printer port follows the combo.
    void cbPortaImpressoraChange();

    // Truck-scale weighing of the header: the lookup (F3 on edtPesagem) and the check on exit.
    void btnPesagemClick();
    void edtPesagemExit();

    // Registers QtdEtiquetas boxes of one product in one transaction (see RegistroCaixa);
    // the item grid then shows them (SomaCaixasItens). True after a complete run.
    bool RegistraCaixa(int qtdEtiquetas, int tmh_NumeroCaixa, const QString& numero_caixa, double peso,
                       double sequencial_produto, double quantidade, double tara_total, double tara_embalagem,
                       double tara_caixa, platform::TDateTime data_producao, const QVariant& DestinoRecepcao,
                       const QVariant& Id_Idioma, bool ImprimirEtiqueta, bool PalletizarAutomatico);
    // Runs one registration call on the values of this screen (RegistroCaixa), with the store
    // check to ask before each box row when given; the item grid then shows the boxes written
    // (SomaCaixasItens) and the invoice fields are locked as the items ask.
    bool registraCaixas(const CaixaRegistrar& caixa, const std::function<bool()>& validaGravacao);
    // The item grid after a registration call that wrote Caixas (Completo: all committed): the
    // rows, sums and footer as reopening the grid shows them, added from the boxes when the grid
    // knows their rows and read again otherwise; then positioned on the product.
    void SomaCaixasItens(const std::vector<ItemGridBox>& caixas, bool completo, double sequencial_produto);
    // What a registration reads of this screen now: the header row, the list's parameters and
    // the controls.
    TelaRegistroCaixa TelaRegistro() const;

    // ---- Own box labels and supplier labels (DetailOwnBoxLabel.cpp,
    // DetailSupplierLabel.cpp). Both read the code in DadosEntrada. ----
public:
    // A code with a layout of the plant: a pallet label "P" + pallet number on a transfer or
    // purchase list (every expected box of the pallet not yet received, until one is not
    // registered), else one box label. True when the last box was registered.
    bool LeituraEtiquetaCaixa();
    // One own box label: the checks and values of the box, then RegistraCaixa, or the hold of a
    // transfer box whose weight must be confirmed. True only when RegistraCaixa completed.
    bool ProcessaEtiquetaCaixa();
    // The steps of one own box label's reading and what they hand each other (OwnBoxLabelSteps.h).
    struct LeituraCaixaPropria;
    // Reopens Q_LinhaProduto for the product's line.
    void AbreLinhaProduto(double sequencial_produto);
    // True when the list palletises received boxes automatically into its pallet and the
    // product's line asks for it.
    bool PaletizaAutomatico(double sequencial_produto);
    // A supplier's label: the layout's fields, the dialog when a field is asked, the checks and
    // the box written with its RFID link, pallet, label and palletising in one transaction.
    // True after the write (and for an empty code).
    bool LeituraEtiquetaFornecedor();
    // Reopens qryParametrosCodigoBarraFornecedor for a supplier, a code length and a field
    // (every field when campo is empty).
    void LocalizaParametrosFornecedores(double codEntidade, double Tamanho, const QString& campo);
    // A date text "day/month/year" from a value and its mask (see FormataDataMascara).
    QString FormataDataMascara(const QString& valor, const QString& mascara);
    // The header's store against the stores of the entry invoice's items of the material of
    // the product in edProduto; false (after the message, with dbAlmoxarifado emptied) when an
    // item of that material is booked to another store.
    bool ValidaAlmoxarifadoNota();
    // The same for a product by its sequential.
    bool ValidaAlmoxarifadoNota(double sequencial_produto);

    // The piece the traceability dialog gave: slaughter sequence, side, slaughter date and the
    // date as the dialog shows it.
    struct PecaRastreada {
        int sequencia = 0;
        int banda = 0;
        platform::TDateTime dataAbate = 0;
        QString textoData;
    };
    PecaRastreada pecaRastreada;

private:
    // The traceability dialog shown modally; true when it ended with OK (pecaRastreada then holds
    // its piece).
    bool askTracedPiece();
    // The large-font refusal of a reading: the message without the error sound; the code is
    // emptied unless MantemCodigo. Always false.
    bool recusaLeitura(const QString& mensagem, int tamanhoFonte, bool mantemCodigo = false);
    // The header's storage of the company, else the product's default storage written into the
    // header; null when neither.
    QVariant almoxarifadoRecepcao(const QString& codigo_produto);
    // The destination of the header's destination code under the chamber rule; null when none.
    QVariant destinoRecepcao();
    // The label language of edtIdioma; false after its message.
    bool idiomaEtiqueta(QVariant& idioma);
    // The inspection-number obligation of purchases; false after its warning.
    bool sifInformado();
    // A control that could take the focus now (shown on the form and enabled).
    bool controleFocavel(const QWidget* controle) const;
    // The supplier-label write of one box (the write steps of a box registration).
    bool gravaEtiquetaFornecedor(const EtiquetaFornecedor& etiqueta, const QVariant& destino,
                                 const QVariant& idioma, bool imprime, bool paletiza);

public:
    // ---- Product weighing, the scale and RFID events, the label check boxes
    // (DetailWeighing.cpp) ----
    // Product entry: the product's description, minimum, tare (on a new code), group and family,
    // hook-rack pieces and label layout; refused for a purchase of an automatic standard-weight
    // product outside that entry form, for a product outside a traced receiving's map, for a
    // standard weight the product does not allow, for an RFID product on a station without
    // antenna and for a blocked material (the panel cleared, EAbort).
    void edProdutoExit();
    // The weight edits (edPeso and edPecas).
    void edPesoEnter();
    void edPesoExit();
    void edPesoChange();
    void edPesoKeyDown(int key);
    // F2 and F6.
    void Produto1Click();
    void Peso1Click();
    // A box number typed on the weighing panel: logged when the company asks, checked against
    // the document, and weighed at once when the expected box filled the weight.
    void edtNumeroCaixaExit();
    // Confirms a product weighing (the button, F5 and the scale's automatic confirmation;
    // Sender is the scale's packet object when the scale answered under the confirm protocol).
    // A weight-band category chooses the product by the weight of the reading confirmed.
    void B_PesagemClick(QObject* Sender);
    // Registers a held transfer box with the weight, or hands each part's box code to the
    // barcode reading; the result of the last part (false when it stopped).
    bool ExecutaPesagemProduto();
    // Shows and enables the weighing panel's controls for the entry form and receiving type.
    void ArrumaPainelPesagem();
    // True when the product is an automatic standard-weight one and the entry form is not
    // standard weight.
    bool ProdutoPesoPadraoAutomatico(double codigo_produto);
    // The product's tare into the p_ fields; the result is the tare to show.
    double BuscaTaraProduto(const QString& codigo_produto);
    // The company's reel tare alone (the other p_ fields 0).
    double BuscaTaraCarretilha();
    // The category chooses products by weight bands.
    bool CategoriaPorFaixaPeso(double codigo_categoria);
    // The scale side's set-up and activation (see BalancaRecepcao).
    void ConfiguraBalanca();
    void AtivaPesagem();
    // The scale choice: after a choice "Aplicando configurações! " and the form closes.
    void SelecionaBalanca();
    // The RFID antenna: a tag of 2 to 128 characters that differs from the last becomes
    // UltimaTag; the station identifies itself once connected; errors are shown and abort.
    void ssClientRead(platform::ClientSocket& socket);
    void ssClientWrite(platform::ClientSocket& socket);
    void ssClientError(platform::ClientSocket& socket, int ErrorCode);
    // Both label check boxes: palletising needs the station's label printer; the panels follow
    // the boxes, the layout is chosen again and the palletising frame prepared.
    void cbPaletizarClick();
    // The typed label layout's description, or "< Nenhum >" for none.
    void edtLayoutEtiquetaExit();
    // The document check of a box number by the entry-form index; for manual entry the expected
    // box fills product, weight and pieces (and locks them) or the panel is opened again.
    bool ValidaCaixaDocumento(int FormaEntrada, const QString& numero_caixa);

    // The traced piece of the dialog on the receiving's map and not received yet (each refusal
    // with its message, the weight edit re-armed); stores RastrSequencia, RastrBanda, RastrID and
    // data_abate.
    bool ConfirmaPecaRastreada(int sequencia, int banda, platform::TDateTime dataAbate);

private:
    // Binds the weighing's handlers and hands the scale side its controls and devices.
    void ligaPesagem();
    // The traceability dialog is showing.
    bool traceabilityDialogShowing() const;
    // Empties the product part of the panel (box number, product, tare, weight and pieces).
    void limpaPesagem();

protected:
    void FormClose(platform::CloseAction& action) override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) override;

private:
    // The header: its fields in their creation order, then laid out in the grid.
    void criaCabecalho();
    // Code, receiving type, entity, date and the entry-form and document-type choices.
    void criaIdentificacao();
    // The invoice, packing-list and export-order document panels (all but the invoice hidden).
    void criaDocumentos();
    // Purchase order, carrier, vehicle plate and weighing.
    void criaTransporte();
    // Destination, store, cattle farmer, origin, health certificate and observation.
    void criaDestinoEOrigem();
    // The header grid's rows, caption beside each row panel.
    void dispoeCabecalho(QGridLayout& grade);
    void criaControles();
    // The box area: weighing group, entry panels and product grid, in this order.
    void criaAreaCaixas();
    // The weighing group with its category row and the product panel's container.
    void criaGrupoPesagem(QWidget* esquerda);
    // The product panel's fields in their tab order.
    void criaCamposPesagem();
    // The product panel's rows: box and product, group and family, weight, dates and lot.
    void dispoePesagem();
    // The "Pesagem Realizada!" banner over the weighing group, hidden.
    void criaBannerPesagem();
    // Export receiving, barcode, storage import and sales-order panels.
    void criaPaineisEntrada(QWidget* esquerda, QVBoxLayout& coluna);
    // The product grid with its labels-read counter.
    void criaGrupoProdutos(QVBoxLayout& coluna);
    // The commands: toolbar, pop-up menu and the bindings of the form's handlers.
    void criaComandos();
    // The toolbar's buttons and the entry panels' buttons.
    void criaBotoes();
    // The pop-up menu with its function keys.
    void criaMenu();
    // The radio groups', hook rack's, sales order's, counter's and language's handlers.
    void ligaEscolhas();
    // Each lookup button's search.
    void ligaPesquisas();
    // Each header edit's exit check.
    void ligaSaidas();
    // Moving in the product grid lists that product's pallets.
    void ligaGradeProdutos();
    void criaDatasets();

    // ---- the show's steps, run in this order by FormShow; those that need it read the company
    // of the list's combo ----
    using PassoMostra = void (TF_Recepcao_Produto_Detalhe::*)();
    // Binds the header edits to the list's header row when the list's source changed.
    void ligaCabecalhoALista();
    // The transfer weight counts as confirmed; the confirmation banner hidden.
    void mostraPesoAConfirmar();
    // The station name and database user read; every control enabled.
    void habilitaEstacao();
    // Product, hook-rack, box and RFID state back to its start; the labels-read counter at 0.
    void zeraContadores();
    // The printer port and label layout panels shown as the label check box is checked.
    void mostraPainelEtiqueta();
    // The employee's rights and the company's production parameters reopened.
    void abreFuncionarioEParametros();
    // The show sequence starts: product, box, tare, weight and pieces emptied.
    void limpaProdutoMostrado();
    // The form is active, the entity code focused when it can be; the base show runs.
    void ativaFormulario();
    // The station's scale and reader row opened; the chamber-addressing rule read from it.
    void abreParametroBalancaLeitor();
    // The station's default scale shown and its peripheral settings loaded.
    void carregaBalancaEstacao();
    // Scale packet delimiters set; scale and reader opened.
    void abreBalancaELeitor();
    // Whether the station reads RFID tags, with its antenna loaded.
    void carregaLeitorRFID();
    // The confirmation sound where its file exists; entry data emptied; hook rack as checked.
    void preparaSomEGancheira();
    // The company prefix of generated box numbers.
    void carregaPrefixoEmpresa();
    // The company's receiving tare, purchase-order and rounding rules; then the receiving type's
    // configuration.
    void carregaParametrosEmpresa();
    // The product grid reopened for the receiving.
    void reabreItens();
    // A manual receiving being edited comes back on the manual entry form (not under version 2).
    void retomaFormaManual();
    // Store, destination and export-order editability; the show sequence ends.
    void encerraInicializacao();
    // Automatic weighing shown and checked only with the employee's permission.
    void mostraPesoAutomatico();
    // The printer port kept in the station file selected; the label check box's rule applied.
    void lePortaImpressoraGuardada();
    // Entry-form configuration, box-number rule and scale delimiters; dates and lot cleared.
    void configuraEntrada();
    // The view-only rule of receivings generated from a transfer order.
    void aplicaOrdemTransferencia();
    // The origin panel and the header height it needs.
    void mostraProcedencia();
    // An open scale receiving keeps its invoice number and series editable.
    void liberaNotaDaBalanca();
    // Palletising unchecked and the palletising frame prepared for the receiving.
    void preparaPaletizacao();
    // The export-receiving button set up.
    void preparaRecepcaoExportacao();
    // The station's printer port wins; a port outside the list selects none.
    void selecionaPortaEstacao();
    // The supplier's S.I.F number shown.
    void mostraSifFornecedor();
    // The storage-return search of the header.
    void localizaArmazenagemMostrada();
    // The label graphics of the receiving's layouts listed for the printer.
    void preparaGraficosEtiqueta();
    // While editing, the category is checked again when its edit can take the focus.
    void confereCategoria();
    platform::DataSource* dsMainTable() const;
    platform::Query& cabecalho() const;
    platform::Field& campo(const QString& nome) const;
    // Clears a header field that holds a value (a null one stays untouched).
    static void limpa(platform::Field& field);
    bool editando() const;
    bool inserindo() const;
    QString tipoRecepcao() const;
    QString formaEntrada() const;
    bool recepcaoAberta() const;
    QVariant parametroLista(const char* coluna) const;
    int versaoControleEstoque() const;
    bool leitorTeclado() const;
    // ---- the receiving type's steps, run in this order by ConfiguraTipoRecepcao; each reads the
    // header's receiving type ----
    // The export-receiving button only for "X"; the storage search for "A"; the entry form
    // offered for every type but "X".
    void tipoMostraExportacao();
    // The entry form a new (or triangular) receiving starts with, and the standard weight offered.
    void tipoFormaEntradaPadrao();
    // The header fields every type may edit enabled.
    void tipoHabilitaCabecalho();
    // The document panels of the document type.
    void tipoPaineisDocumento();
    // Group and family captions shown, S.I.F hidden, the big-scale weighing rule.
    void tipoAreaProduto();
    // The type's own purchase order, store, document and invoice rules (ModoTipo).
    void tipoConfiguracaoPropria();
    // The traced-product receiving: header locked, scale weighing with printed labels.
    void configuraProdutoRastreado();
    // The local export order for "X", the sales order for "A".
    void tipoPedidos();
    // Printer port and label layout only for "C", "E" and "X" with labels printed.
    void tipoPainelEtiqueta();
    // The invoice item offered for every type but "X"; the document type stored.
    void tipoItemNota();
    // The weighing layout and the product grid.
    void tipoReabreAreas();
    // Slaughter date, validity date and lot number shown by parameter (never for "R").
    void tipoDatasELote();
    // The invoice-field rule.
    void tipoNotaEntrada();
    // The cattle farmer asked only for purchases when the company asks for it.
    void tipoPecuarista();

    // ---- the entry form's steps, run by ConfiguraFormaEntrada for the form's item ----
    // What every entry form sets first: lamp off, confirmation disabled, reader panel.
    void formaComum(int forma);
    // Reader and file: no weighing (but the confirmed transfer weight), hook rack off.
    void formaLeitor(int forma);
    // What the scale and the standard weight share: no typed weight, the weighing area shown and
    // enabled, hook rack as checked, reader port closed, weight edit read-only and 0.
    void formaPesoDaBalanca();
    // Scale: weighing shown, weight read from the scale.
    void formaBalanca();
    // Manual: the weight typed, once the employee is authorised.
    void formaManual();
    // The login re-entry and the employee's permission for typed weights; refused, back to the reader.
    void autorizaPesoManual();
    // Standard weight: weighing shown, the product's weight, product emptied.
    void formaPesoPadrao();
    // The hook-rack check box enabled and its spin edit as checked.
    void gancheiraComoMarcada();

    void defineArmazemPadrao();
    void blocoTipoDocumento();
    void painelProduto(bool visivel, bool habilitado);
    void campoPesoEditavel(bool editavel);
    void alinhaGradeProdutos();
    void produtoHabilitado(bool habilitado);
    // A lookup of the search dialog with the statement's bound values; null when cancelled.
    QVariant pesquisa(const QString& sql, const QVariantMap& valores, int resultado, int campo, int operador);

    // The reversal screen, modal and released, with this form's box counter, RFID tag and list;
    // the serial reader is let go while it is open and taken back however it ends.
    void showReversalScreen();
    // Palletising and manual-code keys; the other keys are left to the form.
    void teclasCodigoBarras(int& key, Qt::KeyboardModifiers modifiers);
    void ligaCodigoBarras();
    // Whether a reading is being interpreted (codes are not queued).
    bool lendoCodigo_ = false;

    platform::DataSetModel* itensModelo_ = nullptr;
    // The item grid's sums kept from the boxes registered.
    ItemGridTotals itensTotais_;
    // The product code last entered in edProduto and its internal key (0 when not found), read
    // by the entry and used by the weighings of that product.
    struct ProdutoEntrado {
        double codigo = 0;
        double sequencial = 0;
    } produtoEntrado_;
    platform::DataSource* dsCabecalho_ = nullptr;
    // The list that created the form (null: none).
    ReceivingList* lista_ = nullptr;
    // The header lookups this form shares with the stock-return detail, under its own rules.
    HeaderLookup headerLookup_{kReceivingHeaderLookup, MainTable, lista_};
};

// Three characters put after generated box numbers: empty, or the current company's code as
// "000" when the company's label-number parameter asks for it. Set by every show.
extern QString PrefixoEmpresaEtiqueta;
// The station's RFID antenna and its model, loaded by every show.
extern TReaderRFID LeitorRFIDRecepcao;
extern quint8 ModeloLeitorRFIDRecepcao;

// The receiving detail of the list most recently created.
extern TF_Recepcao_Produto_Detalhe* F_Recepcao_Produto_Detalhe;

} // namespace plant
