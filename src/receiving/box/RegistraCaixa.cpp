/*
 * Registers received boxes in one pass per box: choose the box number, write the row, then do the
 * follow-up steps that need that row, such as tag link, pallet close and pallet entry. Registra
 * drives this through two callbacks given to GravaRegistroCaixa, one for the database work and one
 * for the labels, which are collected as ids during the first and requested in the second. The
 * screen values are read only, while the shared state carries the weight already written, the last
 * tag read and the production line from step to step. Steps that find a box by its row id must
 * come after GravaCaixa, which draws that id.
 */
#include "receiving/box/RegistraCaixa.h"

#include "core/DataBaseAlias.h"
#include "core/U_VORKA.h"
#include "devices/U_FramePaletizar.h"
#include "devices/U_GeraEtiquetaProducao.h"
#include "devices/U_RFID.h"
#include "framework/U_MensagemPadrao.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ModalResult.h"
#include "receiving/box/PassosRegistroCaixa.h"

#include <cmath>

namespace plant {

namespace {

// Large-font messages of the registration, without the error sound.
enum TamanhoMensagem {
    kFonteDuplicada = 28,
    kFonteSemLote = 23,
    kFonteLayout = 19,
    kFontePallet = 22,
};

// In the optional columns 0 stands for "none" and must reach the database as null, not as the
// number 0.
QVariant NuloSeZero(double valor) {
    return valor != 0 ? QVariant(valor) : QVariant();
}

// Only shows the message; the caller has to stop the registration itself.
void ErroRegistro(const QString& texto) {
    platform::MessageDlg(texto, platform::MsgDlgType::Error, platform::mbOK);
}

} // namespace

// Each call uses up a value: an Oracle sequence does not go back on a rollback, so gaps between
// box numbers are normal.
long double BuscaProximaSequenceCaixa() {
    platform::Query q(kDataBase);
    q.SQL().Add(QStringLiteral("select /*PRG #315*/ vorka_pcp.sq_numero_caixa.nextval caixa from dual"));
    q.Open();
    return q.FieldByName(QStringLiteral("caixa")).AsFloat();
}

// Both arguments are kept as references, so they must outlive this object. A screen structure
// refilled between calls is seen by the next call without building a new object.
RegistroCaixa::RegistroCaixa(const TelaRegistroCaixa& tela, EstadoRegistroCaixa& estado)
    : tela_(tela), estado_(estado) {}

// All the conditions must hold together: receiving type "C", entry form "B" or "M", and the rack
// box, label box and rack parameter all on. Registra asks this for the first box of a call only.
bool RegistroCaixa::UsaGancheira() const {
    return tela_.tipoRecepcao == QLatin1String("C") &&
           (tela_.formaEntrada == QLatin1String("B") || tela_.formaEntrada == QLatin1String("M")) &&
           tela_.gancheira && tela_.imprimeEtiqueta && estado_.vUtilizaGancheira;
}

// Creates the hook rack and answers its id, which every box of the call then shares. It needs the
// storage address of the header's destination; without one, it shows a message and ends the
// registration before a rack is inserted.
double RegistroCaixa::CriaGancheira(double sequencial_produto) {
    // 0 means no production line was chosen beforehand, so the company's first rack line is taken.
    // A line already set in the state wins.
    if (estado_.v_id_linha_producao == 0)
        estado_.v_id_linha_producao = PrimeiraLinhaGancheira(tela_.codigoEmpresa);
    platform::Query endereco(kDataBase);
    endereco.SQL().SetText(QStringLiteral(R"(SELECT /*PRG #315*/ V.ID_ENDERECO_ALMOXARIFADO
  FROM VORKA_VEN.V_DESTINO_RECEPCAO_PRODUTO_MAT V
 WHERE V.ID_DESTINO_RECEPCAO_PRODUTO = :ID_DESTINO_RECEPCAO_PRODUTO)"));
    endereco.ParamByName(QStringLiteral("ID_DESTINO_RECEPCAO_PRODUTO")).SetValue(tela_.idDestinoRecepcao);
    endereco.Open();
    // A destination that is not found and one found without an address both end up as null here,
    // so the single check below covers the two cases.
    const QVariant idEndereco =
        endereco.IsEmpty() ? QVariant()
                           : endereco.FieldByName(QStringLiteral("ID_ENDERECO_ALMOXARIFADO")).Value();
    if (idEndereco.isNull()) {
        ErroRegistro(QStringLiteral("Endereço Almoxarifado não localizado para o Destino Informado!"));
        platform::Abort();
    }
    const double id = InsereGancheira(sequencial_produto, idEndereco, estado_.v_id_linha_producao);
    // The chosen line serves one rack only. Left in place, it would also be used for the next rack
    // instead of looking the line up again.
    estado_.v_id_linha_producao = 0;
    return id;
}

// Links the last tag read to the box's lot, which it finds through the receiving item, so the item
// row must already be written. A box without a lot is left untagged without a message, even when
// no tag was read.
void RegistroCaixa::VinculaTagCaixa(double id_item_recepcao_produto) {
    platform::Query lote(kDataBase);
    lote.SQL().Add(QStringLiteral("SELECT LE.ID_LOTE_ENTRADA FROM VORKA_PCP.LOTE_ENTRADA LE WHERE "
                                  "LE.ID_ITEM_RECEPCAO_PRODUTO = :ID_ITEM_RECEPCAO_PRODUTO"));
    lote.ParamByName(QStringLiteral("ID_ITEM_RECEPCAO_PRODUTO")).SetAsFloat(id_item_recepcao_produto);
    lote.Open();
    const double idLote = lote.IsEmpty() ? 0 : lote.FieldByName(QStringLiteral("ID_LOTE_ENTRADA")).AsFloat();
    if (idLote == 0)
        return;
    const QString tag = estado_.UltimaTag.toString();
    // Both an empty value and "0" count as no reading. The exception makes the whole call fail, so
    // the boxes written before this one are rolled back too.
    if (tag.isEmpty() || tag == QLatin1String("0"))
        throw platform::Exception(QStringLiteral(
            "ATENÇÃO!  Não foi possível fazer a leitura da Tag. Verifique se a carretilha está "
            "próximo ao leitor  ou se a Tag não está danificada!"));
    ValidaTagRFID(estado_.UltimaTag);
    VinculaTagRFID(tag, tela_.codigoEmpresa.toDouble(), 0, idLote, 0, 0);
    // The tag is used up once linked, so it cannot go to a second box. In a call for several
    // boxes, each one with a lot needs its own reading in UltimaTag by the time it gets here.
    // Clearing comes after the link, so a failed link leaves the tag in the state.
    estado_.UltimaTag = QString();
    if (SomOK)
        SomOK();
}

// Requests one label. A rack id other than 0 selects the rack label, and the item id is then
// ignored; otherwise the box label is filled from the received box. A missing layout or box shows
// a message and returns normally, because Registra calls this when the rows are already committed
// and there is nothing left to undo.
void RegistroCaixa::ImprimeEtiquetaCaixa(double id_item_recepcao_produto, double id_gancheira) {
    TEtiqueta etq;
    if (id_gancheira != 0) {
        if (tela_.layoutGancheira == 0) {
            ExibeMensagemPadrao(QStringLiteral("É necessário configurar o Layout de Gancheira no Cadastro de "
                                               "\"Parâmetros da Produção\"!"),
                                kFonteLayout, false);
            return;
        }
        etq.idLayoutImpressao = tela_.layoutGancheira;
        etq.idGancheira = id_gancheira;
    } else {
        platform::Query caixa(kDataBase);
        AbreCaixaRecepcionada(caixa, id_item_recepcao_produto);
        if (caixa.IsEmpty()) {
            ExibeMensagemPadrao(
                QStringLiteral(
                    "Atenção! O Cadastro do produto está com a opção \"Sem Código de Barras\" marcada! "
                    "\rVerificar o cadastro de produto, aba informações complementares!!!"),
                kFonteSemLote, false);
            return;
        }
        if (estado_.vIdLayoutEtiqueta == 0) {
            ExibeMensagemPadrao(QStringLiteral("É necessário configurar o Layout de Etiqueta no Cadastro de "
                                               "\"Parâmetros de Vendas\"!!!"),
                                kFonteLayout, false);
            return;
        }
        etq.idLoteEntrada = caixa.FieldByName(QStringLiteral("ID_LOTE_ENTRADA")).Value();
        etq.numeroCaixa = caixa.FieldByName(QStringLiteral("NUMERO_CAIXA")).AsString();
        etq.idLayoutImpressao = estado_.vIdLayoutEtiqueta;
        etq.idIdioma = caixa.FieldByName(QStringLiteral("ID_IDIOMA")).Value();
    }
    etq.imprimeTesteira = tela_.imprimeEtiqueta;
    etq.geraLoteEntrada = false;
    etq.validaTesteira = false;
    etq.atualizaPrateleira = false;
    etq.usaSpoolImpressora = false;
    etq.qtdEtiquetas = 1;
    etq.codigoEmpresa = tela_.codigoEmpresa;
    etq.portaImpressora = tela_.portaImpressora.trimmed();
    // Each label replaces the pointer in the state, so after several labels it refers to the last
    // one.
    estado_.v_gera_etiqueta = TGeraEtiquetaTesteira::CriarEtq(etq, false);
}

// Puts a received box on the receiving's pallet. The box is checked first (found, not shipped, not
// cancelled), then the pallet's product and sales order. A refusal shows its message and returns
// without failing the call: the box stays registered and is just not on the pallet.
void RegistroCaixa::AdicionaCaixaPallet(double id_item_recepcao_produto) {
    // Adds the shared closing line to each refusal. It does not leave the method, so every use is
    // followed by a return.
    const auto recusa = [](const QString& texto) {
        ExibeMensagemPadrao(texto + QStringLiteral("\rPalletização não efetuada !"), kFontePallet, false);
    };
    platform::Query caixa(kDataBase);
    AbreCaixaRecepcionada(caixa, id_item_recepcao_produto);
    const QString numero =
        caixa.IsEmpty() ? QString() : caixa.FieldByName(QStringLiteral("NUMERO_CAIXA")).AsString();
    if (caixa.IsEmpty()) {
        recusa(QStringLiteral("Etiqueta recepcionada (") + numero + QStringLiteral(") não localizada!"));
        return;
    }
    // Either sign is enough: the shipped flag, or a link to an order item even while the flag is
    // not 1.
    if (caixa.FieldByName(QStringLiteral("EXPEDIDO")).AsInteger() == 1 ||
        !caixa.FieldByName(QStringLiteral("ID_ITEM_PEDIDO_LOTE")).IsNull()) {
        recusa(QStringLiteral("A etiqueta recepcionada (") + numero +
               QStringLiteral(") está expedida no sistema!"));
        return;
    }
    if (caixa.FieldByName(QStringLiteral("CANCELADO")).AsInteger() == 1) {
        recusa(QStringLiteral("A etiqueta recepcionada (") + numero +
               QStringLiteral(") está cancelada no sistema!"));
        return;
    }
    // Pallets that already have a storage address are filtered out, so such a pallet looks the
    // same as one that does not exist. The outer join keeps pallets that have no product of their
    // own.
    platform::Query pallet(kDataBase); // Q_BuscaPallet
    pallet.SQL().SetText(
        QStringLiteral(R"(SELECT /*PRG #315*/ P.ID_PALLET, P.TIPO, P.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO,
       P.CODIGO_CLIENTE, P.ID_ORDEM_VENDA, P.SITUACAO, P.ID_CAMARA,
       (SELECT COUNT(*) FROM VORKA_PCP.LOTE_ENTRADA L WHERE L.ID_PALLET = P.ID_PALLET) QTDE_CAIXAS,
       NVL(PR.QUANTIDADE_CAIXA_PALLET, 0) - (SELECT COUNT(*) FROM VORKA_PCP.LOTE_ENTRADA L
                                          WHERE L.ID_PALLET = P.ID_PALLET) RESTANTE
  FROM VORKA_PCP.PALLET P, VORKA_VEN.PRODUTO PR
 WHERE PR.SEQUENCIAL_PRODUTO(+) = P.SEQUENCIAL_PRODUTO
   AND P.ID_ENDERECO_ALMOXARIFADO IS NULL
   AND P.ID_PALLET = :ID_PALLET)"));
    // The id may be null. The parameter is typed for that case, and since a comparison with null
    // matches no row in SQL, the query then comes back empty.
    pallet.ParamByName(QStringLiteral("ID_PALLET"))
        .SetTypedValue(platform::FieldType::ftFloat, tela_.idPalletRecepcao);
    pallet.Open();
    // These values stay 0 and null when no pallet is found. The product and order checks are then
    // skipped, and the procedure below is called with 0 and a null chamber.
    double idPallet = 0;
    QVariant idCamara;
    if (!pallet.IsEmpty()) {
        idPallet = pallet.FieldByName(QStringLiteral("ID_PALLET")).AsFloat();
        idCamara = pallet.FieldByName(QStringLiteral("ID_CAMARA")).Value();
        const double produtoPallet = pallet.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).AsFloat();
        const double produtoCaixa = caixa.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).AsFloat();
        // Only a pallet of type "N" with a product set restricts what goes on it. Another product
        // is accepted when it is registered as similar.
        if (pallet.FieldByName(QStringLiteral("TIPO")).AsString() == QLatin1String("N") &&
            produtoPallet != 0 && produtoPallet != produtoCaixa) {
            platform::Query similar(kDataBase); // Q_Similar
            similar.SQL().SetText(QStringLiteral(R"(SELECT /*PRG #315*/ S.SEQUENCIAL_PRODUTO_SIMILAR
  FROM VORKA_VEN.PRODUTO_SIMILAR_PALLET S
 WHERE S.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO
   AND S.SEQUENCIAL_PRODUTO_SIMILAR = :SEQUENCIAL_PRODUTO_SIMILAR)"));
            // The direction matters: for a box of product 12 on a pallet of product 10, the row
            // must have 12 as the product and 10 as its similar. The pair entered only the other
            // way round does not count.
            similar.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).SetAsFloat(produtoCaixa);
            similar.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO_SIMILAR")).SetAsFloat(produtoPallet);
            similar.Open();
            if (similar.IsEmpty()) {
                recusa(QStringLiteral("Não é possível inserir este produto no pallet ") +
                       platform::FormatFloat(QStringLiteral("0"), idPallet) +
                       QStringLiteral("!\rPallet permite somente o Produto ") +
                       pallet.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString() + QStringLiteral("!"));
                return;
            }
        }
        // A pallet without a sales order takes boxes of any order. With one, say 500, the box must
        // carry order 500 as well.
        const QVariant ordemPallet = pallet.FieldByName(QStringLiteral("ID_ORDEM_VENDA")).Value();
        if (!ordemPallet.isNull() &&
            caixa.FieldByName(QStringLiteral("ID_ORDEM_VENDA")).AsFloat() != ordemPallet.toDouble()) {
            recusa(QStringLiteral("A etiqueta recepcionada ") + numero +
                   QStringLiteral(" não pertence ao contrato (Ordem Venda) nº ") +
                   pallet.FieldByName(QStringLiteral("ID_ORDEM_VENDA")).AsString() +
                   QStringLiteral(" do Pallet ") + platform::FormatFloat(QStringLiteral("0"), idPallet) +
                   QStringLiteral("!"));
            return;
        }
    }
    // The database package does the actual entry. Called from Registra, it runs inside the call's
    // transaction, so a later failure takes the box off the pallet again.
    platform::Query bloco(kDataBase);
    bloco.SQL().SetText(QStringLiteral(R"(BEGIN /*PRG #315*/
  vorka_pcp.pkg_pallet.adiciona_caixa_pallet(:id_pallet, :id_camara, :id_lote_entrada);
END;)"));
    bloco.ParamByName(QStringLiteral("id_pallet")).SetAsFloat(idPallet);
    bloco.ParamByName(QStringLiteral("id_camara")).SetTypedValue(platform::FieldType::ftFloat, idCamara);
    bloco.ParamByName(QStringLiteral("id_lote_entrada"))
        .SetAsFloat(caixa.FieldByName(QStringLiteral("ID_LOTE_ENTRADA")).AsFloat());
    bloco.ExecSQL();
}

// A number counts as a duplicate only within the same receiving and the same product; the same
// number under another product or receiving passes. The abort ends the whole call, including boxes
// already written in it.
void RegistroCaixa::RecusaCaixaDuplicada(const CaixaRegistrar& caixa, const QString& numero) {
    platform::Query duplicada(kDataBase); // Q_LocalizaCaixa
    duplicada.SQL().SetText(QStringLiteral(R"(SELECT /*PRG #315*/ I.ID_ITEM_RECEPCAO_PRODUTO
  FROM VORKA_VEN.ITEM_RECEPCAO_PRODUTO I
 WHERE I.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO
   AND I.ID_RECEPCAO_PRODUTO = :ID_RECEPCAO_PRODUTO
   AND I.NUMERO_CAIXA = :NUMERO_CAIXA)"));
    duplicada.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).SetAsFloat(caixa.sequencial_produto);
    duplicada.ParamByName(QStringLiteral("ID_RECEPCAO_PRODUTO")).SetAsFloat(tela_.idRecepcao);
    duplicada.ParamByName(QStringLiteral("NUMERO_CAIXA")).SetAsString(numero);
    duplicada.Open();
    if (!duplicada.IsEmpty()) {
        ExibeMensagemPadrao(QStringLiteral("Atenção!\rEsta etiqueta já foi recepcionada!"), kFonteDuplicada,
                            false);
        platform::Abort();
    }
}

// Builds the row without touching the database. Whole groups of columns depend on the kind of box:
// a supplier's label leaves out tracing, origin and slaughter date, and the tracing columns are
// filled only in a receiving of type "R".
std::vector<ColunaCaixa> RegistroCaixa::ColunasCaixa(const CaixaRegistrar& caixa, const QString& numero,
                                                     double id, double pesoGravado, double idGancheira,
                                                     double idPallet) const {
    // A supplier's label takes precedence over tracing: even in a type "R" receiving, such a box
    // is written without the traced piece.
    const bool fornecedor = !caixa.etiquetaFornecedor.isEmpty();
    const bool rastreado = tela_.tipoRecepcao == QLatin1String("R") && !fornecedor;
    using platform::FieldType;
    // The production date loses its time of day: 45000.75 is written as 45000. The slaughter date
    // needs a value above 0 plus either the list's parameter or a traced piece. For a traced
    // piece, sequence and band are written even when 0, while an id of 0 becomes null. The
    // validity date comes from the supplier's label when there is one, otherwise from the screen
    // if the list uses it.
    return {{"ID_ITEM_RECEPCAO_PRODUTO", FieldType::ftFloat, id},
            {"ID_RECEPCAO_PRODUTO", FieldType::ftFloat, tela_.idRecepcao},
            {"SEQUENCIAL_PRODUTO", FieldType::ftFloat, caixa.sequencial_produto},
            {"NUMERO_CAIXA", FieldType::ftString, numero},
            {"CODIGO_ALMOXARIFADO", FieldType::ftFloat, tela_.codigoAlmoxarifado},
            {"QUANTIDADE", FieldType::ftFloat, caixa.quantidade},
            {"PESO", FieldType::ftFloat, pesoGravado},
            {"FORMA_ENTRADA", FieldType::ftString, tela_.formaEntrada},
            {"USUARIO", FieldType::ftString, tela_.usuario.isEmpty() ? UsuarioBanco() : tela_.usuario},
            {"DATA_PRODUCAO", FieldType::ftDateTime, double(std::trunc(caixa.data_producao))},
            {"ID_DESTINO_RECEPCAO_PRODUTO", FieldType::ftFloat,
             caixa.DestinoRecepcao.isNull() ? QVariant() : QVariant(caixa.DestinoRecepcao.toDouble())},
            {"TARA_EMBALAGEM", FieldType::ftFloat, caixa.tara_embalagem},
            {"TARA_CAIXA", FieldType::ftFloat, caixa.tara_caixa},
            {"TARA_TOTAL", FieldType::ftFloat, caixa.tara_total},
            {"ID_IDIOMA", FieldType::ftFloat, NuloSeZero(caixa.Id_Idioma.toDouble())},
            {"SEQUENCIA_RASTREABILIDADE", FieldType::ftFloat,
             rastreado ? QVariant(estado_.RastrSequencia) : QVariant()},
            {"BANDA", FieldType::ftString,
             rastreado ? QVariant(QString::number(estado_.RastrBanda)) : QVariant()},
            {"ID_RECEPCAO_ITEM_RASTREADO", FieldType::ftFloat,
             rastreado ? NuloSeZero(estado_.RastrID) : QVariant()},
            {"SEQUENCIAL_PRODUTO_ORIGEM", FieldType::ftFloat,
             fornecedor ? QVariant() : NuloSeZero(estado_.vSequencial_produto_composto)},
            {"DATA_ABATE", FieldType::ftDateTime,
             !fornecedor && (tela_.utilizaDataAbate || rastreado) && estado_.data_abate > 0
                 ? QVariant(estado_.data_abate)
                 : QVariant()},
            {"DATA_VALIDADE", FieldType::ftDateTime,
             fornecedor                  ? caixa.dataValidadeEtiqueta
             : tela_.utilizaDataValidade ? tela_.dataValidade
                                         : QVariant()},
            {"NUMERO_LOTE", FieldType::ftString,
             tela_.utilizaNumeroLote && !tela_.numeroLote.trimmed().isEmpty() ? QVariant(tela_.numeroLote)
                                                                              : QVariant()},
            {"ID_GANCHEIRA", FieldType::ftFloat, NuloSeZero(idGancheira)},
            {"QUANTIDADE_GANCHEIRA", FieldType::ftFloat,
             idGancheira != 0 ? QVariant(tela_.pecasGancheira) : QVariant()},
            {"SIF", FieldType::ftFloat, NuloSeZero(tela_.sif)},
            {"ETIQUETA_FORNECEDOR", FieldType::ftString,
             fornecedor ? QVariant(caixa.etiquetaFornecedor) : QVariant()},
            {"ID_PALLET", FieldType::ftFloat, NuloSeZero(idPallet)},
            {"NUMERO_NOTA_ENTRADA", FieldType::ftFloat,
             tela_.formaEntrada == QLatin1String("L") ? tela_.numeroNotaEntrada : QVariant()},
            {"NOME_TERMINAL", FieldType::ftString, tela_.nomeTerminal}};
}

// Runs the checks that can stop the box before anything is drawn or written for its row, then
// works out the weight, the id and the pallet, and inserts. The weight and pallet actually written
// go back through the two reference parameters, because the caller needs them for the rack
// remainder and the pallet close.
double RegistroCaixa::GravaCaixa(const CaixaRegistrar& caixa, int i, const QString& numero,
                                 double idGancheira, double& pesoGravado, double& idPallet) {
    const bool fornecedor = !caixa.etiquetaFornecedor.isEmpty();
    // A supplier's box has just been given a new number by Registra, so there is no typed number
    // to check for a repeat.
    if (!fornecedor)
        RecusaCaixaDuplicada(caixa, numero);
    // With no function assigned, the box is accepted.
    if (ValidaGravacao && !ValidaGravacao())
        platform::Abort();

    // A hook rack split into boxes: the last box takes what is left of the rack's weight.
    pesoGravado = PesoCaixaRegistro(caixa.peso, i, caixa.qtdEtiquetas,
                                    estado_.vArredondaPesoGancheira == 0 && tela_.gancheira,
                                    estado_.peso_item, estado_.pesoGancheiraLancado, numero);

    // The id is drawn before the insert because the tag link, the pallet entry and the label all
    // find the box by it afterwards.
    const double id = ProximoSequencial(QStringLiteral("VORKA_VEN.SQ_ITEM_RECEPCAO_PRODUTO"));
    idPallet = 0;
    // The check box alone is not enough: with the panel hidden or no frame, the pallet stays 0 and
    // is written as null.
    if (tela_.paletizar && tela_.painelPaletizar && tela_.frame)
        idPallet = tela_.frame->RetornaPallet(caixa.sequencial_produto, tela_.codigoAlmoxarifado.toDouble(),
                                              tela_.idRecepcao, 0);

    InsereItemRecepcao(QStringLiteral("INSERT /*PRG #315*/ INTO VORKA_VEN.ITEM_RECEPCAO_PRODUTO"),
                       ColunasCaixa(caixa, numero, id, pesoGravado, idGancheira, idPallet));
    return id;
}

// Closes the pallet the box just went to if that box filled it, and notes it for a label. The
// frame must not be null, and its sequencial_produto must be set beforehand, since the grid is
// reloaded by it; Registra takes care of both.
void RegistroCaixa::FechaPalletCompleto(double idPallet, std::vector<double>& palletsFechados) {
    TF_FramePaletizar& frame = *tela_.frame;
    // Reloaded after the insert, so that the remaining count read below takes in the new box.
    frame.AtualizaGridPallet(frame.sequencial_produto, 1, 0, tela_.idRecepcao);
    platform::Query& grade = frame.Q_Pallet;
    // The pallet is closed only when nothing remains and its situation is still "I". With one box
    // still to come it stays open, and a box without a pallet gets no further than the reload.
    if (idPallet == 0 || !grade.Active() || grade.IsEmpty() ||
        grade.FieldByName(QStringLiteral("RESTANTE")).AsFloat() != 0 ||
        grade.FieldByName(QStringLiteral("SITUACAO")).AsString() != QLatin1String("I"))
        return;
    FechaPallet(idPallet);
    palletsFechados.push_back(idPallet);
    // A second reload, so that the grid shows the pallet as closed.
    frame.AtualizaGridPallet(frame.sequencial_produto, 1, 0, tela_.idRecepcao);
}

// Writes caixa.qtdEtiquetas boxes with the same product and tares. The first callback does the
// database work and fills the lists; the second reads those lists to request the labels. Both
// capture local variables by reference, so they are valid only while this call is running.
bool RegistroCaixa::Registra(const CaixaRegistrar& caixa) {
    // Both start again with each call: weight left over from an earlier rack would reduce the last
    // box of this one. After a failed call, the list of written boxes can still hold rows that
    // were rolled back, so it should be read only when the call answered true.
    estado_.pesoGancheiraLancado = 0;
    gravadas_.clear();
    // Kept outside the loop because the rack is created with the first box and reused by the rest:
    // for three boxes, one rack is created and all three rows carry its id.
    double idGancheira = 0;
    double ultimoId = 0;
    // Requested once the boxes are committed: box labels (row id) and full pallets.
    std::vector<double> etiquetasCaixa;
    std::vector<double> palletsFechados;
    const bool completo = GravaRegistroCaixa(
        [&] {
            for (int i = 1; i <= caixa.qtdEtiquetas; ++i) {
                QString numero = caixa.numero_caixa;
                const bool fornecedor = !caixa.etiquetaFornecedor.isEmpty();
                // Only the first box keeps the number passed in. For three boxes starting from a
                // typed number, the second and third draw new ones. A supplier's box draws a new
                // number even when it is the first, and thereby never reaches the creation of a
                // rack.
                if (i > 1 || fornecedor)
                    numero = NovoNumeroCaixa(tela_.prefixoEmpresaEtiqueta, caixa.tmh_NumeroCaixa);
                else if (UsaGancheira())
                    idGancheira = CriaGancheira(caixa.sequencial_produto);
                double pesoGravado = 0;
                double idPallet = 0;
                const double id = GravaCaixa(caixa, i, numero, idGancheira, pesoGravado, idPallet);
                ultimoId = id;
                // Records the weight as written, which can differ from the requested one for the
                // last box of a rack.
                gravadas_.push_back(
                    {caixa.sequencial_produto,
                     caixa.DestinoRecepcao.isNull() ? QVariant() : QVariant(caixa.DestinoRecepcao.toDouble()),
                     tela_.codigoAlmoxarifado, pesoGravado, caixa.quantidade});
                if (PesagemRealizada)
                    PesagemRealizada();
                // Both the terminal and the product must use tags. The link comes after the row is
                // written, as the lot is looked up by the row's id.
                if (estado_.terminal_utiliza_rfid && estado_.produto_utiliza_rfid)
                    VinculaTagCaixa(id);
                // Running total that GravaCaixa passes on for the next box, so the last one can
                // take the remainder: a rack of 100 kg in three boxes of 33.333 has 66.666 written
                // after two, which leaves 33.334 for the third.
                estado_.pesoGancheiraLancado += pesoGravado;
                if (tela_.painelPaletizar && tela_.frame) {
                    // Must be set before FechaPalletCompleto, which reloads the frame's grid by
                    // this product.
                    tela_.frame->sequencial_produto = caixa.sequencial_produto;
                    FechaPalletCompleto(idPallet, palletsFechados);
                }
                // Boxes on a rack get no label of their own; the rack's single label stands for
                // them.
                if (caixa.ImprimirEtiqueta && idGancheira == 0)
                    etiquetasCaixa.push_back(id);
                // Separate from the palletising panel: this uses the pallet set for the receiving
                // and depends only on the caller's request.
                if (caixa.PalletizarAutomatico)
                    AdicionaCaixaPallet(id);
                if (SomOK)
                    SomOK();
            }
        },
        [&] {
            for (double id : etiquetasCaixa)
                ImprimeEtiquetaCaixa(id, 0);
            // One label for the whole rack, however many boxes it was split into. The rack id
            // decides the label, so the item id passed here is not used.
            if (idGancheira != 0)
                ImprimeEtiquetaCaixa(ultimoId, idGancheira);
            // The frame is not checked again: a pallet is in this list only if the frame was there
            // when it was closed.
            for (double idPallet : palletsFechados)
                tela_.frame->ImprimeEtiquetaPallet(idPallet, tela_.codigoEmpresa.toDouble(),
                                                   tela_.portaImpressora);
        });
    if (AposRegistro)
        AposRegistro();
    // The flag is only ever set here. A failed run leaves its earlier value, so the answer of this
    // call is what tells whether these boxes were registered.
    if (completo)
        estado_.retornoFuncaoLDE = true;
    return completo;
}

} // namespace plant
