#pragma once

#include "devices/U_RotinaBalanca.h"
#include "platform/base/DateTime.h"
#include "platform/data/Query.h"
#include "receiving/box/PassosRegistroCaixa.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

namespace plant {

class TF_FramePaletizar;

// What the stock-return box entry reads of its screen: the header row, the list's receiving
// parameters, the company's production parameters, the station and the controls. The
// stock-return detail fills it before each action; tests fill it directly. The routines write
// back what they change on the screen (product, pieces, weight, the header's store).
struct TelaRetornoEstoque {
    // Entry-form items of rgFormaEntrada.
    enum FormaEntrada { feLeitor = 0, feBalanca = 1 };

    // The header row.
    double idRecepcao = 0;        // ID_RECEPCAO_PRODUTO
    QVariant sequencialNotaSaida; // SEQUENCIAL_NOTA_SAIDA
    QString notaSaida;            // NOTA_SAIDA
    QVariant codigoAlmoxarifado;  // "Código Almoxarifado"
    QVariant codigoDestino;       // CODIGO_DESTINO
    QVariant idDestinoRecepcao;   // ID_DESTINO_RECEPCAO_PRODUTO
    QVariant codigoEmpresa;       // the list's company (Q_Empresa.CODIGO_EMPRESA)
    platform::TDateTime dataRecepcao = 0;
    QVariant dataEncerramento; // "Data Encerramento", null while open
    // The list's receiving parameters.
    bool obrigaDataValidade = false;
    bool obrigaNumeroLote = false;
    bool palletizaAutomatico = false; // PALLETIZA_AUTOMATICO_RECEPCAO = 1
    QVariant idPalletRecepcao;        // ID_PALLET_RECEPCAO_PRODUTO
    QVariant idLayoutTesteira;        // ID_LAYOUT_TESTEIRA_RECEPCAO
    QVariant idLayoutTendal;          // ID_LAYOUT_TENDAL_RECEPCAO
    int arredondaPesoGancheira = 0;   // ARREDONDA_PESO_GANCHEIRA (vArredondaPesoGancheira)
    // The company's production parameters (Q_ParametrosProducao.LAYOUT_GANCHEIRA).
    double layoutGancheira = 0;
    // The station.
    bool permiteEnderecarCamara = false; // vPermiteEnderecarCamara
    bool usaSpoolImpressora = false;     // UsaSpoolImpressaoEtiqueta
    QString prefixoEmpresaEtiqueta;      // PrefixoEmpresaEtiqueta
    // The controls.
    int formaEntrada = feLeitor; // rgFormaEntrada
    bool dataValidadeVisivel = false;
    QVariant dataValidade; // edtDataValidade, null when empty
    QVariant dataAbate;    // edtDataAbate, null when empty
    bool numeroLoteVisivel = false;
    QString numeroLote; // edtNumeroLote
    bool pecasVisivel = false;
    QString pecas;                      // edtPecas
    bool gancheira = false;             // ckbGancheira
    int spinGancheira = 1;              // SpinGancheira
    bool imprimeEtiqueta = false;       // ckbImprimeEtiqueta
    QString portaImpressora;            // cmbPortaImpressora (trimmed when used)
    QString idioma;                     // edtIdioma
    bool paletizar = false;             // cbPaletizar checked
    bool painelPaletizar = false;       // pnlPaletizar visible
    double sif = 0;                     // edtSif, 0 when none
    QString codigoProduto;              // edtProduto
    QString numeroCaixa;                // edtNumeroCaixa
    double pesoBruto = 0;               // edtPesoBruto (the net weight the scale shows)
    double tara = 0;                    // edtTara
    bool pesoAutomatico = false;        // ckbPesoAutomatico
    bool painelProdutoVisivel = true;   // pnlProduto
    TF_FramePaletizar* frame = nullptr; // F_FramePaletizar1; required with the panel shown
};

// The form fields the box entry and registration keep between events.
struct EstadoRetornoEstoque {
    QString vDadosEntrada;         // the code being registered
    bool vNovaPesagem = false;     // a new weighing is armed
    bool vPesagemLiberada = false; // the weight field has the focus
    double vNovoProduto = 0;
    QVariant vCodigoPesagemAntigo; // the product last accepted
    double vPesoMinimoProduto = 0;
    bool vUtilizaGancheira = false;
    double vQuantidadePecaGancheira = 1;
    long double vPesoGravar = 0; // net weight of the last stable reading (0 outside 1..300 kg)
    long double vPesoItem = 0;   // the rack's (or box's) weight of the weighing being registered
    double vSequencialProdutoComposto = 0;
    double vIdLinhaProducao = 0;
    double vIdLayoutEtiqueta = 0;
    double vTaraEmbalagem = 0, vTaraCaixa = 0, vTaraTotalUnd = 0;
    platform::TDateTime vDataAbate = 0;
    long double vPesoGancheiraLancado = 0;
    // The box weight and the number of boxes of the weighing being registered (set by
    // ConfirmaPesagem for its own code only; 0 otherwise).
    double pesoCaixaPesada = 0;
    int caixasPesadas = 0;
    // The lamp and the confirm button of the weighing panel.
    bool lampada = false;
    bool botaoConfirma = false;
};

// What the product field's check found (edtProdutoExit).
struct ProdutoRetorno {
    bool aceito = false;
    double sequencialProduto = 0;
    QString descricao;
    double taraTotal = 0;
    QString grupo, familia;
    int decimaisPeso = 3;  // edtPesoBruto's decimals
    int spinGancheira = 1; // the proposed SpinGancheira
};

// The text of the document check (Q_ValidaCaixa): box :numero_caixa among the lots of the order
// items of outgoing invoice :sequencial_nota_saida, and among the items of its coupon, with the
// product code, weight, pieces and CAIXAJALIDA (1 when receiving :id_recepcao_produto holds it).
QString TextoCaixaDocumentoRetorno();

// The box entry and registration of the stock-return detail: a returned box is read by its code
// (serial or keyboard-wedge reader) or weighed after its product and number are typed; either
// way its code is decoded by the station's barcode layouts, the box is checked against the
// outgoing document of the header, its entry lots and the header's store and destination, and
// written as one or more box rows of the receiving (a hook rack splits a weighing), with labels,
// a hook rack and a pallet.
//
// One registration is one transaction on "Data_Base": the rows, the rack, a new pallet and the
// close of a full pallet commit together or not at all; box, rack and pallet labels are
// requested only after the commit, none after a failure. No box row has a weight of 0 or less.
// Large-font refusals are shown with MostraMensagemExpedicao (with the error sound).
class RetornoEstoqueCaixa {
public:
    RetornoEstoqueCaixa(TelaRetornoEstoque& tela, EstadoRetornoEstoque& estado);
    ~RetornoEstoqueCaixa();
    RetornoEstoqueCaixa(const RetornoEstoqueCaixa&) = delete;
    RetornoEstoqueCaixa& operator=(const RetornoEstoqueCaixa&) = delete;

    // What the routines ask of the form; each may be left empty.
    std::function<void()> Grava;                                // save a header being inserted or edited
    std::function<void(const QString& controle)> Foca;          // give a control the focus (by name)
    std::function<void()> ProdutoInformado;                     // edtProdutoExit after validaCaixa set it
    std::function<void()> AlmoxarifadoInformado;                // the store's exit after step 11 set it
    std::function<void()> SuspendeLeitor, RetomaLeitor;         // the serial reader's pause and resume
    std::function<void()> TocaSomOk;                            // the success sound (or a beep)
    std::function<void()> ReiniciaFormaEntrada;                 // the screen reset after auto palletising
    std::function<void(double sequencialProduto)> AposRegistro; // reopen the item grid on the box's product

    // The generic scale parser (objBalanca) and the wait before each reading (TempoEspera).
    TBalanca objBalanca;
    int tempoEspera = 0;

    // --- box entry ---
    // Serial reader packet: the code is registered when its length has a layout.
    void ComDataPacketLeitorPacket(const QString& Str);
    // Keyboard-wedge reader: a non-empty code goes to ProcessaCodigoBarras; true when registered.
    bool edtCodBarExit(const QString& texto);
    bool ProcessaCodigoBarras(const QString& codigo);
    // The box on the header's document (invoice order lots or the coupon's items) and not read
    // yet in this receiving; in the scale entry form its product and pieces go to the screen.
    bool validaCaixa(int FormaEntrada, const QString& NumeroCaixa);
    // A hook rack is weighed: scale entry form, rack and labels checked, a product that uses racks.
    bool verificaGancheira() const;
    // The product typed in the scale entry form must have been shipped on the document.
    ProdutoRetorno edtProdutoExit();
    // The box-number field: a typed number is checked with validaCaixa (its result unused).
    void edtNumeroCaixaExit();
    // The searches of the box-number and product fields (values bound): the boxes of the
    // document's order lots not read yet in this receiving (only the accepted product's while
    // the product field holds it), and the products of the document's order items; a chosen
    // row goes to the field and runs its exit.
    void btnNumeroCaixaClick();
    void btnProdutoClick();

    // --- scale ---
    // One generic frame while the product panel is shown: the weight field, lamp and confirm
    // button follow the reading; automatic weighing confirms an armed stable reading.
    void LeituraGenerica(const QString& vString);
    void ConfirmaPesagemArmada();
    // The confirm button: ConfirmaPesagem, then the box-number field is cleared and focused.
    void btnPesagemClick();
    // Re-arms the scale after a weighing (AtivaPesagem: the form reopens its port).
    std::function<void()> AtivaPesagem;
    // Turns the confirmed weighing into a box code (37 or 40 characters) and registers it. A
    // net weight not strictly between 1 and 300 kg is refused before any code is built.
    bool ConfirmaPesagem();
    // The box code of a weighing: the box number ("00000000000" with the company prefix, else
    // "00000000"), the EAN, the box weight in grams ("0000000"), "3", the receiving date
    // "YYMMDD", "01".
    QString CodigoPesagem(double numeroCaixa, const QString& ean, double pesoCaixa) const;

    // --- registration ---
    // Decodes vDadosEntrada, checks the box and writes it; true when written (or no code).
    bool RegistraCaixa();

    // The registration's routines, as the form's members of the same names.
    void CalculaTara(const QString& codigo_produto);
    void AbreLinhaProduto(double sequencial_produto);
    bool PaletizaAutomaticamente(double sequencial_produto);
    bool DefineLayoutEtiqueta(double sequencial_produto);
    double ProximoNumeroCaixa();
    double CriaGancheira(double sequencial_produto);
    void ImprimeEtiqueta(double id_item_recepcao_produto, double id_gancheira);

    // The values the checks prepare for the writing of one code.
    struct Caixa {
        QString numero;
        int digitosNumero = 0; // QTD_DIGITOS of the layout's NUMERO_CAIXA
        double sequencialProduto = 0;
        QString codigoProduto;
        double peso = 0;
        double quantidade = 1;
        int quantidadeCaixas = 1;
        double taraEmbalagem = 0, taraCaixa = 0, taraTotal = 0;
        platform::TDateTime dataProducao = 0;
        QVariant idDestino;
        QVariant idIdioma;               // null when no label prints
        bool etiqueta = false;           // DefineLayoutEtiqueta
        bool paletizaAutomatico = false; // PaletizaAutomaticamente
        bool gancheira = false;          // verificaGancheira
    };
    // The columns of the box row written for box Numero of Caixa (its id, weight and rack, the
    // connected user, its pallet; 0 for no rack or pallet), in the order of the INSERT, each with
    // its value.
    static std::vector<ColunaCaixa> ColunasCaixa(const TelaRetornoEstoque& tela,
                                                 const EstadoRetornoEstoque& estado, const Caixa& caixa,
                                                 const QString& numero, double id, double peso,
                                                 const QString& usuario, double idGancheira, double idPallet);

private:
    // One field of the layout of the code being decoded (POSICAO, QTD_DIGITOS; both 0 when
    // the layout has no such field).
    struct CampoCodigo {
        int posicao = 0;
        int digitos = 0;
    };
    bool Recusa(const QString& mensagem, int tamanho, const QString& foco = {});
    // The steps of Decodifica and what they hand on to each other.
    struct Decoding;
    // Reads vDadosEntrada into Caixa and checks the box against the document, its lots, the
    // store, the destination and the label language, in that order; false once a refusal was
    // shown. Writes nothing to the database; the screen and the state take what the steps find
    // (the product's own store, tares, line, slaughter date).
    bool Decodifica(Caixa& caixa);
    bool GravaCaixas(const Caixa& caixa);
    CampoCodigo Campo(const QString& coluna);
    QString LeCampo(const CampoCodigo& campo) const;
    bool TemLayout(const QString& codigo);

    TelaRetornoEstoque& tela_;
    EstadoRetornoEstoque& estado_;
    platform::Query Q_ParametoCodigoBarras, Q_LocalizaCaixa, Q_ValidaCaixa, Q_LinhaProduto, Q_Tara,
        Q_CaixaRecepcionada;
    double linhaAberta_ = -1; // the product Q_LinhaProduto is open for
};

} // namespace plant
