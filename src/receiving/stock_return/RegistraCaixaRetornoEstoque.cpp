// The writing half of the stock-return registration: box rows, hook rack, labels and pallets.
#include "core/U_VORKA.h"
#include "devices/U_FramePaletizar.h"
#include "devices/U_GeraEtiquetaProducao.h"
#include "devices/U_Mensagem_Expedicao.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/ui/Dialogs.h"
#include "receiving/box/PassosRegistroCaixa.h"
#include "receiving/box/PesagemProduto.h"
#include "receiving/box/RegistraCaixa.h"
#include "receiving/stock_return/RetornoEstoqueCaixa.h"

namespace plant {

namespace {

// The font sizes of the label refusals.
enum TamanhoMensagem { kFonteLayout = 19, kFonteSemLote = 23 };

// Zero stands for "no value" in the state and screen fields, so it is written as NULL: a rack id
// of 0 gives an empty ID_GANCHEIRA, while 57 is written as 57.
QVariant NuloSeZero(double valor) {
    return valor != 0 ? QVariant(valor) : QVariant();
}

} // namespace

// Leaves the product's tares in the shared state, where the decoding takes them when neither a lot
// nor the code supplies its own. The tare lookup gets the rack's box count, or 1 when no rack is
// in use.
void RetornoEstoqueCaixa::CalculaTara(const QString& codigo_produto) {
    const TaraProduto tara = BuscaTaraProduto(codigo_produto.trimmed(),
                                              tela_.gancheira ? tela_.spinGancheira : 1, tela_.codigoEmpresa);
    estado_.vTaraEmbalagem = tara.p_tara_embalagem;
    estado_.vTaraCaixa = tara.p_tara_caixa;
    estado_.vTaraTotalUnd = tara.p_tara_total_und;
}

// Opens the product's line and remembers in linhaAberta_ which product it belongs to. The two
// methods below compare against that mark, so they can share one open result instead of querying
// again.
void RetornoEstoqueCaixa::AbreLinhaProduto(double sequencial_produto) {
    if (Q_LinhaProduto.Text().isEmpty()) {
        Q_LinhaProduto.SQL().Add(QStringLiteral("SELECT --PRG #315"));
        Q_LinhaProduto.SQL().Add(
            QStringLiteral("       L.SEQUENCIAL_LINHA, L.ORIGEM, L.VALIDA_PALLETIZACAO_EXPEDICAO"));
        Q_LinhaProduto.SQL().Add(QStringLiteral("  FROM VORKA_VEN.PRODUTO P, VORKA_VEN.LINHA L"));
        Q_LinhaProduto.SQL().Add(QStringLiteral(" WHERE L.SEQUENCIAL_LINHA = P.SEQUENCIAL_LINHA"));
        Q_LinhaProduto.SQL().Add(QStringLiteral("   AND P.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO"));
    }
    // The SQL text is built once and kept; closing before the parameter changes makes Open read
    // the new product's row.
    Q_LinhaProduto.Close();
    Q_LinhaProduto.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).SetAsFloat(sequencial_produto);
    Q_LinhaProduto.Open();
    linhaAberta_ = sequencial_produto;
}

// Palletising without the operator needs three things together: the station's automatic setting, a
// pallet id on the screen and a product line that has VALIDA_PALLETIZACAO_EXPEDICAO set to 1.
bool RetornoEstoqueCaixa::PaletizaAutomaticamente(double sequencial_produto) {
    if (!Q_LinhaProduto.Active() || linhaAberta_ != sequencial_produto)
        AbreLinhaProduto(sequencial_produto);
    return tela_.palletizaAutomatico && !tela_.idPalletRecepcao.toString().trimmed().isEmpty() &&
           Q_LinhaProduto.FieldByName(QStringLiteral("VALIDA_PALLETIZACAO_EXPEDICAO")).AsInteger() == 1;
}

// Does two jobs: it stores the layout for the product's line in the state, and it answers whether
// a label can be printed at all.
bool RetornoEstoqueCaixa::DefineLayoutEtiqueta(double sequencial_produto) {
    if (!Q_LinhaProduto.Active() || linhaAberta_ != sequencial_produto)
        AbreLinhaProduto(sequencial_produto);
    // Origin "T" takes the tendal layout; any other origin takes the testeira one.
    const QVariant& layout =
        Q_LinhaProduto.FieldByName(QStringLiteral("ORIGEM")).AsString() != QLatin1String("T")
            ? tela_.idLayoutTesteira
            : tela_.idLayoutTendal;
    // Stored even when the answer below is false. An unset layout becomes 0 here, which
    // ImprimeEtiqueta tests for before it prints.
    estado_.vIdLayoutEtiqueta = layout.toDouble();
    return tela_.imprimeEtiqueta && !tela_.portaImpressora.trimmed().isEmpty() &&
           !layout.toString().trimmed().isEmpty();
}

double RetornoEstoqueCaixa::ProximoNumeroCaixa() {
    return double(BuscaProximaSequenceCaixa());
}

// Inserts the rack record and returns its id, which the caller then writes on each box row of the
// rack. The record needs a production line and the warehouse address of the chosen destination.
double RetornoEstoqueCaixa::CriaGancheira(double sequencial_produto) {
    // A decoded lot may already have supplied the production line; 0 means it did not, and the
    // company's first rack line is used.
    if (estado_.vIdLinhaProducao == 0)
        estado_.vIdLinhaProducao = PrimeiraLinhaGancheira(tela_.codigoEmpresa);
    const QVariant endereco = BuscaValor(
        QStringLiteral("VORKA_VEN.DESTINO_RECEPCAO_PRODUTO"), QStringLiteral("ID_ENDERECO_ALMOXARIFADO"),
        QStringLiteral("ID_DESTINO_RECEPCAO_PRODUTO"), QString(), tela_.idDestinoRecepcao);
    if (endereco.isNull()) {
        platform::MessageDlg(QStringLiteral("Endereço Almoxarifado não localizado para o Destino Informado!"),
                             platform::MsgDlgType::Error, platform::mbOK);
        platform::Abort();
    }
    const double id = InsereGancheira(sequencial_produto, endereco, estado_.vIdLinhaProducao);
    // The line is used up by this rack. Without the reset the next rack could inherit the line of
    // an earlier box's lot.
    estado_.vIdLinhaProducao = 0;
    return id;
}

// Prints one label, for a rack when id_gancheira is not zero and otherwise for the box row. The
// two cases differ in layout and identification, and the settings after the branch apply to both.
// A missing layout or row shows a message and prints nothing; the rows already written are left as
// they are.
void RetornoEstoqueCaixa::ImprimeEtiqueta(double id_item_recepcao_produto, double id_gancheira) {
    TEtiqueta etq;
    if (id_gancheira != 0) {
        if (!(tela_.layoutGancheira > 0)) {
            MostraMensagemExpedicao(
                QStringLiteral("É necessário configurar o Layout de Gancheira no Cadastro de "
                               "\"Parâmetros da Produção\"!"),
                kFonteLayout);
            return;
        }
        etq.idLayoutImpressao = tela_.layoutGancheira;
        etq.idGancheira = id_gancheira;
    } else {
        // The entry lot, box number and language come from the stored row, not from the screen, so
        // the label shows what was registered.
        AbreCaixaRecepcionada(Q_CaixaRecepcionada, id_item_recepcao_produto);
        if (Q_CaixaRecepcionada.IsEmpty()) {
            MostraMensagemExpedicao(QStringLiteral("Etiqueta recém criada não localizada !!!"),
                                    kFonteSemLote);
            return;
        }
        if (estado_.vIdLayoutEtiqueta == 0) {
            MostraMensagemExpedicao(
                QStringLiteral("É necessário configurar o Layout de Etiqueta no Cadastro de "
                               "\"Parâmetros de Vendas\"!!!"),
                kFonteLayout);
            return;
        }
        etq.idLoteEntrada = Q_CaixaRecepcionada.FieldByName(QStringLiteral("ID_LOTE_ENTRADA")).Value();
        etq.numeroCaixa = Q_CaixaRecepcionada.FieldByName(QStringLiteral("NUMERO_CAIXA")).AsString();
        etq.idLayoutImpressao = estado_.vIdLayoutEtiqueta;
        etq.idIdioma = Q_CaixaRecepcionada.FieldByName(QStringLiteral("ID_IDIOMA")).Value();
    }
    etq.imprimeTesteira = true;
    etq.geraLoteEntrada = false;
    etq.validaTesteira = false;
    etq.atualizaPrateleira = false;
    etq.codigoEmpresa = tela_.codigoEmpresa;
    etq.portaImpressora = tela_.portaImpressora.trimmed();
    etq.usaSpoolImpressora = tela_.usaSpoolImpressora;
    etq.qtdEtiquetas = 1;
    TGeraEtiquetaTesteira::CriarEtq(etq, false);
}

// Lists the columns of one box row as name, type and value. Values that do not apply are passed as
// NULL instead of being left out, so the column list is the same for each insert. For a box
// outside a rack, for example, ID_GANCHEIRA and QUANTIDADE_GANCHEIRA are both NULL.
std::vector<ColunaCaixa> RetornoEstoqueCaixa::ColunasCaixa(const TelaRetornoEstoque& tela,
                                                           const EstadoRetornoEstoque& estado,
                                                           const Caixa& caixa, const QString& numero,
                                                           double id, double peso, const QString& usuario,
                                                           double idGancheira, double idPallet) {
    using platform::FieldType;
    return {{"ID_ITEM_RECEPCAO_PRODUTO", FieldType::ftFloat, id},
            {"ID_RECEPCAO_PRODUTO", FieldType::ftFloat, tela.idRecepcao},
            {"SEQUENCIAL_PRODUTO", FieldType::ftFloat, caixa.sequencialProduto},
            {"NUMERO_CAIXA", FieldType::ftString, numero},
            {"CODIGO_ALMOXARIFADO", FieldType::ftFloat, tela.codigoAlmoxarifado},
            {"QUANTIDADE", FieldType::ftFloat, caixa.quantidade},
            {"PESO", FieldType::ftFloat, peso},
            {"FORMA_ENTRADA", FieldType::ftString,
             tela.formaEntrada == TelaRetornoEstoque::feBalanca ? QStringLiteral("B") : QStringLiteral("L")},
            {"USUARIO", FieldType::ftString, usuario},
            {"DATA_PRODUCAO", FieldType::ftDateTime, caixa.dataProducao},
            {"ID_DESTINO_RECEPCAO_PRODUTO", FieldType::ftFloat, caixa.idDestino},
            {"TARA_EMBALAGEM", FieldType::ftFloat, caixa.taraEmbalagem},
            {"TARA_CAIXA", FieldType::ftFloat, caixa.taraCaixa},
            {"TARA_TOTAL", FieldType::ftFloat, caixa.taraTotal},
            {"ID_IDIOMA", FieldType::ftFloat, caixa.etiqueta ? caixa.idIdioma : QVariant()},
            {"SEQUENCIA_RASTREABILIDADE", FieldType::ftFloat, QVariant()},
            {"BANDA", FieldType::ftString, QVariant()},
            {"ID_RECEPCAO_ITEM_RASTREADO", FieldType::ftFloat, QVariant()},
            {"SEQUENCIAL_PRODUTO_ORIGEM", FieldType::ftFloat, NuloSeZero(estado.vSequencialProdutoComposto)},
            {"DATA_ABATE", FieldType::ftDateTime,
             estado.vDataAbate > 0 ? QVariant(estado.vDataAbate) : QVariant()},
            {"DATA_VALIDADE", FieldType::ftDateTime, tela.dataValidade},
            {"NUMERO_LOTE", FieldType::ftString,
             tela.numeroLote.trimmed().isEmpty() ? QVariant() : QVariant(tela.numeroLote)},
            {"ID_GANCHEIRA", FieldType::ftFloat, NuloSeZero(idGancheira)},
            {"SIF", FieldType::ftFloat, NuloSeZero(tela.sif)},
            {"QUANTIDADE_GANCHEIRA", FieldType::ftFloat,
             idGancheira != 0 ? QVariant(caixa.quantidadeCaixas) : QVariant()},
            {"ETIQUETA_FORNECEDOR", FieldType::ftString, QVariant()},
            {"ID_PALLET", FieldType::ftFloat, NuloSeZero(idPallet)}};
}

// Writes one row per box in the first function given to GravaRegistroCaixa and prints in the
// second, so labels are asked for from ids gathered while writing. One code normally gives one
// row; a rack of 4 boxes gives 4 rows that share a rack id and one rack label.
bool RetornoEstoqueCaixa::GravaCaixas(const Caixa& caixa) {
    double idGancheira = 0;
    double ultimoId = 0;
    // Requested once everything is committed: box labels (row ids) and full pallets.
    std::vector<double> etiquetasCaixa;
    std::vector<double> palletsFechados;
    // The weight and the rack of this call's weighing; a reading never outlives its code.
    const double pesoPesado =
        tela_.formaEntrada == TelaRetornoEstoque::feBalanca ? estado_.pesoCaixaPesada : 0;
    const long double pesoGancheira = estado_.vPesoItem;
    // Both readings are copied or used up before the writing starts. The next scanned code then
    // finds zero and cannot take over this weight.
    estado_.pesoCaixaPesada = 0;
    estado_.caixasPesadas = 0;
    const bool completo = GravaRegistroCaixa(
        [&] {
            // The running total of weight given to this rack's boxes has to start at zero, or the
            // shares of an earlier rack would count in this one.
            estado_.vPesoGancheiraLancado = 0;
            for (int i = 1; i <= caixa.quantidadeCaixas; ++i) {
                QString numero = caixa.numero;
                // The first box keeps the number of the code that was read; the others get new
                // numbers of the same digit count. The rack is created with the first box, so its
                // id is known before any row is inserted.
                if (i > 1)
                    numero = NovoNumeroCaixa(tela_.prefixoEmpresaEtiqueta, caixa.digitosNumero);
                else if (caixa.gancheira)
                    idGancheira = CriaGancheira(caixa.sequencialProduto);
                // A weight from the scale goes before the decoded one. The box's position, the
                // rack's total and the weight already handed out go along with it, so the share of
                // each box can depend on what came before.
                const double peso =
                    PesoCaixaRegistro(pesoPesado > 0 ? pesoPesado : caixa.peso, i, caixa.quantidadeCaixas,
                                      pesoPesado > 0 && tela_.arredondaPesoGancheira == 0, pesoGancheira,
                                      estado_.vPesoGancheiraLancado, numero);
                const double id = ProximoSequencial(QStringLiteral("VORKA_VEN.SQ_ITEM_RECEPCAO_PRODUTO"));
                double idPallet = 0;
                // A pallet is looked up per box, because an earlier box of the same rack may just
                // have filled and closed the previous one. The id stays 0, and the column NULL,
                // when palletising is off.
                if (tela_.paletizar && tela_.painelPaletizar && tela_.frame)
                    idPallet = tela_.frame->RetornaPallet(
                        caixa.sequencialProduto, tela_.codigoAlmoxarifado.toDouble(), tela_.idRecepcao, 0);
                InsereItemRecepcao(QStringLiteral("INSERT INTO /*PRG #000*/ VORKA_VEN.ITEM_RECEPCAO_PRODUTO"),
                                   ColunasCaixa(tela_, estado_, caixa, numero, id, peso, UsuarioBanco(),
                                                idGancheira, idPallet));
                ultimoId = id;
                // Added after the insert, so each box sees the sum of those before it: with three
                // boxes of 10 kg the totals passed are 0, 10 and 20.
                estado_.vPesoGancheiraLancado += peso;
                // Boxes on a rack get no label of their own; the rack's single label is printed at
                // the end.
                if (caixa.etiqueta && idGancheira == 0)
                    etiquetasCaixa.push_back(id);
                if (caixa.paletizaAutomatico && ReiniciaFormaEntrada)
                    ReiniciaFormaEntrada();
                if (tela_.painelPaletizar && tela_.frame) {
                    TF_FramePaletizar& frame = *tela_.frame;
                    frame.AtualizaGridPallet(caixa.sequencialProduto, 1, 0, tela_.idRecepcao);
                    platform::Query& grade = frame.Q_Pallet;
                    // The grid refreshed above tells whether this box filled the pallet. A pallet
                    // with nothing remaining and a status other than "C" is closed now, and its
                    // label waits until the writing is over.
                    if (idPallet != 0 && grade.Active() && !grade.IsEmpty() &&
                        grade.FieldByName(QStringLiteral("RESTANTE")).AsFloat() == 0 &&
                        grade.FieldByName(QStringLiteral("SITUACAO")).AsString() != QLatin1String("C")) {
                        FechaPallet(idPallet);
                        palletsFechados.push_back(idPallet);
                        // The second refresh shows the pallet's state after closing.
                        frame.AtualizaGridPallet(caixa.sequencialProduto, 1, 0, tela_.idRecepcao);
                    }
                }
                if (TocaSomOk)
                    TocaSomOk();
            }
        },
        [&] {
            for (double id : etiquetasCaixa)
                ImprimeEtiqueta(id, 0);
            // With a rack id the label is built from the rack alone, so the row id passed here
            // only fills the parameter.
            if (idGancheira != 0)
                ImprimeEtiqueta(ultimoId, idGancheira);
            for (double idPallet : palletsFechados)
                tela_.frame->ImprimeEtiquetaPallet(idPallet, tela_.codigoEmpresa.toDouble(),
                                                   tela_.portaImpressora);
        });
    // Called whether or not the registration completed, so the screen can refresh either way; the
    // outcome is carried by the returned value.
    if (AposRegistro)
        AposRegistro(caixa.sequencialProduto);
    return completo;
}

} // namespace plant
