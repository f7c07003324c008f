/*
 * Registers weighed boxes of a receiving as database rows and then prints their labels. Registra
 * drives the work: inside one transaction it numbers each box, creates a hook rack when the screen
 * calls for one, inserts the row through GravaCaixa, and does the RFID and pallet steps. Labels
 * are collected during the loop and printed after the commit, so a rolled-back box gets no label.
 * The screen's settings come in through tela_, while estado_ carries values from step to step,
 * such as the rack weight already booked and the last tag read. The lot, tag and pallet steps find
 * a box through its row id, so the insert must come first.
 */
#include "receiving/RegistraCaixa.h"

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

#include <cmath>

namespace plant {

namespace {

const QString kBanco = QStringLiteral("Data_Base");

// Large-font messages of the registration, without the error sound.
enum TamanhoMensagem {
    kFonteDuplicada = 28,
    kFonteSemLote = 23,
    kFonteLayout = 19,
    kFontePallet = 22,
};

// Ids and similar numbers use 0 for "none" in memory; this writes them as null, so the database
// does not receive a reference to a row 0.
QVariant NuloSeZero(double valor) {
    return valor != 0 ? QVariant(valor) : QVariant();
}

// The platform's exception carries its text as a QString, so it is tried first; what() serves the
// other exceptions and is read as UTF-8.
QString MensagemDe(const std::exception& erro) {
    if (const auto* e = dynamic_cast<const platform::Exception*>(&erro))
        return e->message();
    return QString::fromUtf8(erro.what());
}

void ErroRegistro(const QString& texto) {
    platform::MessageDlg(texto, platform::MsgDlgType::Error, platform::mbOK);
}

// The columns of a box row, in the order of the insert, with the parameter of each.
const char* const kColunasCaixa[] = {"ID_ITEM_RECEPCAO_PRODUTO",
                                     "ID_RECEPCAO_PRODUTO",
                                     "SEQUENCIAL_PRODUTO",
                                     "NUMERO_CAIXA",
                                     "CODIGO_ALMOXARIFADO",
                                     "QUANTIDADE",
                                     "PESO",
                                     "FORMA_ENTRADA",
                                     "USUARIO",
                                     "DATA_PRODUCAO",
                                     "ID_DESTINO_RECEPCAO_PRODUTO",
                                     "TARA_EMBALAGEM",
                                     "TARA_CAIXA",
                                     "TARA_TOTAL",
                                     "ID_IDIOMA",
                                     "SEQUENCIA_RASTREABILIDADE",
                                     "BANDA",
                                     "ID_RECEPCAO_ITEM_RASTREADO",
                                     "SEQUENCIAL_PRODUTO_ORIGEM",
                                     "DATA_ABATE",
                                     "DATA_VALIDADE",
                                     "NUMERO_LOTE",
                                     "ID_GANCHEIRA",
                                     "QUANTIDADE_GANCHEIRA",
                                     "SIF",
                                     "ETIQUETA_FORNECEDOR",
                                     "ID_PALLET",
                                     "NUMERO_NOTA_ENTRADA",
                                     "NOME_TERMINAL"};

// Builds the column list and the parameter list from the same array, so the two cannot drift
// apart: "PESO" yields column PESO and parameter :PESO. A name added to the array also needs a
// value bound in GravaCaixa.
QString InsertCaixa() {
    QStringList colunas, parametros;
    for (const char* coluna : kColunasCaixa) {
        colunas << QString::fromLatin1(coluna);
        parametros << QStringLiteral(":") + QString::fromLatin1(coluna);
    }
    return QStringLiteral("INSERT /*PRG #315*/ INTO VORKA_VEN.ITEM_RECEPCAO_PRODUTO (") +
           colunas.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
           parametros.join(QStringLiteral(", ")) + QStringLiteral(")");
}

// The entry lot the database keeps for a box row (Q_CaixaRecepcionada).
void AbreCaixaRecepcionada(platform::Query& q, double idItem) {
    // The query belongs to the caller and is left open on the result, which may be empty; both
    // callers test for that before reading the fields they need. A null cancel flag is read as 0,
    // meaning not cancelled.
    q.SQL().Add(
        QStringLiteral("SELECT /*PRG #315*/ LE.ID_LOTE_ENTRADA, LE.NUMERO_CAIXA, LE.PESO, LE.QUANTIDADE,"));
    q.SQL().Add(
        QStringLiteral("       LE.DATA_PRODUCAO, LE.SEQUENCIAL_PRODUTO, NVL(LE.CANCELADO, 0) CANCELADO,"));
    q.SQL().Add(
        QStringLiteral("       LE.ID_ITEM_PEDIDO_LOTE, LE.EXPEDIDO, LE.ID_ORDEM_VENDA, LE.ID_IDIOMA"));
    q.SQL().Add(QStringLiteral("  FROM VORKA_PCP.LOTE_ENTRADA LE"));
    q.SQL().Add(QStringLiteral(" WHERE LE.ID_ITEM_RECEPCAO_PRODUTO = :ID_ITEM_RECEPCAO_PRODUTO"));
    q.ParamByName(QStringLiteral("ID_ITEM_RECEPCAO_PRODUTO")).SetAsFloat(idItem);
    q.Open();
}

} // namespace

// Each call uses up a sequence number, and a rollback does not give it back. Gaps in the box
// numbers are therefore normal after a failed registration.
long double BuscaProximaSequenceCaixa() {
    platform::Query q(kBanco);
    q.SQL().Add(QStringLiteral("select /*PRG #315*/ vorka_pcp.sq_numero_caixa.nextval caixa from dual"));
    q.Open();
    return q.FieldByName(QStringLiteral("caixa")).AsFloat();
}

RegistroCaixa::RegistroCaixa(const TelaRegistroCaixa& tela, EstadoRegistroCaixa& estado)
    : tela_(tela), estado_(estado) {}

// A rack is created when every condition holds: receiving type "C", entry form "B" or "M", the
// screen's rack and label options, and the rack setting in the shared state. Registra asks this on
// the first box alone.
bool RegistroCaixa::UsaGancheira() const {
    return tela_.tipoRecepcao == QLatin1String("C") &&
           (tela_.formaEntrada == QLatin1String("B") || tela_.formaEntrada == QLatin1String("M")) &&
           tela_.gancheira && tela_.imprimeEtiqueta && estado_.vUtilizaGancheira;
}

// Inserts one rack for the product and returns its id, which Registra then writes on each box row
// of the run. It resolves the production line and the warehouse address before inserting, and
// leaves through Abort when the destination has no address. The insert belongs to the transaction
// Registra holds, so a rollback removes the rack together with its boxes.
double RegistroCaixa::CriaGancheira(double sequencial_produto) {
    // A line already set in the shared state is kept; otherwise the lowest line id of the company
    // with process type 'T' is used. MIN returns a row even when no line matches, so there is no
    // test for an empty result.
    if (estado_.v_id_linha_producao == 0) {
        platform::Query linha(kBanco);
        linha.SQL().Add(QStringLiteral("SELECT /*PRG #315*/ MIN(L.ID_LINHA_PRODUCAO) ID_LINHA_PRODUCAO"));
        linha.SQL().Add(QStringLiteral("  FROM VORKA_PCP.LINHA_PRODUCAO L"));
        linha.SQL().Add(
            QStringLiteral(" WHERE L.CODIGO_EMPRESA = :CODIGO_EMPRESA AND L.TIPO_PROCESSO = 'T'"));
        linha.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(tela_.codigoEmpresa);
        linha.Open();
        estado_.v_id_linha_producao = linha.FieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).AsFloat();
    }
    platform::Query endereco(kBanco);
    endereco.SQL().Add(QStringLiteral("SELECT /*PRG #315*/ V.ID_ENDERECO_ALMOXARIFADO"));
    endereco.SQL().Add(QStringLiteral("  FROM VORKA_VEN.V_DESTINO_RECEPCAO_PRODUTO_MAT V"));
    endereco.SQL().Add(QStringLiteral(" WHERE V.ID_DESTINO_RECEPCAO_PRODUTO = :ID_DESTINO_RECEPCAO_PRODUTO"));
    endereco.ParamByName(QStringLiteral("ID_DESTINO_RECEPCAO_PRODUTO")).SetValue(tela_.idDestinoRecepcao);
    endereco.Open();
    const QVariant idEndereco =
        endereco.IsEmpty() ? QVariant()
                           : endereco.FieldByName(QStringLiteral("ID_ENDERECO_ALMOXARIFADO")).Value();
    // Catches both a destination that was not found and one whose address is null. The check comes
    // before the sequence is read, so a refused rack uses up no id.
    if (idEndereco.isNull()) {
        ErroRegistro(QStringLiteral("Endereço Almoxarifado não localizado para o Destino Informado!"));
        platform::Abort();
    }
    // The id is fetched before the insert because the caller needs it afterwards for the box rows
    // and the rack label.
    const double id = ProximoSequencial(QStringLiteral("VORKA_PCP.SQ_GANCHEIRA"));
    platform::Query gancheira(kBanco);
    gancheira.SQL().Add(
        QStringLiteral("INSERT /*PRG #315*/ INTO VORKA_PCP.GANCHEIRA (ID_GANCHEIRA, SEQUENCIAL_PRODUTO,"));
    gancheira.SQL().Add(
        QStringLiteral("       ID_ENDERECO_ALMOXARIFADO, ID_LINHA_PRODUCAO, DATA_CRIACAO, USUARIO_CRIACAO)"));
    gancheira.SQL().Add(
        QStringLiteral("VALUES (:ID_GANCHEIRA, :SEQUENCIAL_PRODUTO, :ID_ENDERECO_ALMOXARIFADO,"));
    gancheira.SQL().Add(QStringLiteral("        :ID_LINHA_PRODUCAO, TRUNC(SYSDATE), :USUARIO_CRIACAO)"));
    gancheira.ParamByName(QStringLiteral("ID_GANCHEIRA")).SetAsFloat(id);
    gancheira.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).SetAsFloat(sequencial_produto);
    gancheira.ParamByName(QStringLiteral("ID_ENDERECO_ALMOXARIFADO")).SetValue(idEndereco);
    gancheira.ParamByName(QStringLiteral("ID_LINHA_PRODUCAO"))
        .SetTypedValue(platform::FieldType::ftFloat, NuloSeZero(estado_.v_id_linha_producao));
    gancheira.ParamByName(QStringLiteral("USUARIO_CRIACAO")).SetAsString(UsuarioBanco());
    gancheira.ExecSQL();
    // The chosen line serves one rack. Clearing it makes the next rack look the line up again
    // unless another one has been set in the meantime.
    estado_.v_id_linha_producao = 0;
    return id;
}

// Binds the last tag read to the entry lot of the box just inserted. A box without a lot is left
// untagged without an error, and in that case the tag is not even looked at. An unreadable tag
// throws, which makes Registra roll back all the boxes of the run, not just this one.
void RegistroCaixa::VinculaTagCaixa(double id_item_recepcao_produto) {
    platform::Query lote(kBanco);
    lote.SQL().Add(QStringLiteral("SELECT LE.ID_LOTE_ENTRADA FROM VORKA_PCP.LOTE_ENTRADA LE WHERE "
                                  "LE.ID_ITEM_RECEPCAO_PRODUTO = :ID_ITEM_RECEPCAO_PRODUTO"));
    lote.ParamByName(QStringLiteral("ID_ITEM_RECEPCAO_PRODUTO")).SetAsFloat(id_item_recepcao_produto);
    lote.Open();
    const double idLote = lote.IsEmpty() ? 0 : lote.FieldByName(QStringLiteral("ID_LOTE_ENTRADA")).AsFloat();
    if (idLote == 0)
        return;
    const QString tag = estado_.UltimaTag.toString();
    // An empty text and "0" both count as no reading, so they are rejected before the tag is
    // validated or linked.
    if (tag.isEmpty() || tag == QLatin1String("0"))
        throw platform::Exception(QStringLiteral(
            "ATENÇÃO!  Não foi possível fazer a leitura da Tag. Verifique se a carretilha está "
            "próximo ao leitor  ou se a Tag não está danificada!"));
    ValidaTagRFID(estado_.UltimaTag);
    VinculaTagRFID(tag, tela_.codigoEmpresa.toDouble(), 0, idLote, 0, 0);
    // The reading is used up once it is linked. Without this the next box of the same run could be
    // bound to the same tag; now it needs a fresh reading or the check above throws.
    estado_.UltimaTag = QString();
    if (SomOK)
        SomOK();
}

// Prints either the label of a rack or the label of one box: a rack id other than 0 selects the
// rack, and the box row id is then ignored. Missing settings or a missing lot show a message and
// return without throwing. The rows are already committed when Registra calls this, so the box
// stays registered without its label.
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
        platform::Query caixa(kBanco);
        AbreCaixaRecepcionada(caixa, id_item_recepcao_produto);
        // Lot id, box number and language of the label all come from the entry lot, so without one
        // there is nothing to print.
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
    // Registra calls this once for each box row or once for the whole rack, so one copy per call
    // is enough.
    etq.qtdEtiquetas = 1;
    etq.codigoEmpresa = tela_.codigoEmpresa;
    etq.portaImpressora = tela_.portaImpressora.trimmed();
    estado_.v_gera_etiqueta = TGeraEtiquetaTesteira::CriarEtq(etq, false);
}

// Puts the box's entry lot on the pallet chosen on the screen. The checks run from the box to the
// pallet: lot found, not shipped, not cancelled, product accepted, sales order matching. A refusal
// shows a message and returns normally, so the box remains registered and the transaction goes on.
// An error from the database does propagate and undoes the whole run.
void RegistroCaixa::AdicionaCaixaPallet(double id_item_recepcao_produto) {
    const auto recusa = [](const QString& texto) {
        ExibeMensagemPadrao(texto + QStringLiteral("\rPalletização não efetuada !"), kFontePallet, false);
    };
    platform::Query caixa(kBanco);
    AbreCaixaRecepcionada(caixa, id_item_recepcao_produto);
    const QString numero =
        caixa.IsEmpty() ? QString() : caixa.FieldByName(QStringLiteral("NUMERO_CAIXA")).AsString();
    if (caixa.IsEmpty()) {
        recusa(QStringLiteral("Etiqueta recepcionada (") + numero + QStringLiteral(") não localizada!"));
        return;
    }
    // Either sign is enough to treat the box as shipped: the flag itself or a link to an order
    // item.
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
    platform::Query pallet(kBanco); // Q_BuscaPallet
    pallet.SQL().Add(
        QStringLiteral("SELECT /*PRG #315*/ P.ID_PALLET, P.TIPO, P.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO,"));
    pallet.SQL().Add(QStringLiteral("       P.CODIGO_CLIENTE, P.ID_ORDEM_VENDA, P.SITUACAO, P.ID_CAMARA,"));
    pallet.SQL().Add(QStringLiteral("       (SELECT COUNT(*) FROM VORKA_PCP.LOTE_ENTRADA L WHERE L.ID_PALLET "
                                    "= P.ID_PALLET) QTDE_CAIXAS,"));
    pallet.SQL().Add(QStringLiteral(
        "       NVL(PR.QUANTIDADE_CAIXA_PALLET, 0) - (SELECT COUNT(*) FROM VORKA_PCP.LOTE_ENTRADA L"));
    pallet.SQL().Add(QStringLiteral(
        "                                          WHERE L.ID_PALLET = P.ID_PALLET) RESTANTE"));
    pallet.SQL().Add(QStringLiteral("  FROM VORKA_PCP.PALLET P, VORKA_VEN.PRODUTO PR"));
    pallet.SQL().Add(QStringLiteral(" WHERE PR.SEQUENCIAL_PRODUTO(+) = P.SEQUENCIAL_PRODUTO"));
    pallet.SQL().Add(QStringLiteral("   AND P.ID_ENDERECO_ALMOXARIFADO IS NULL"));
    pallet.SQL().Add(QStringLiteral("   AND P.ID_PALLET = :ID_PALLET"));
    // A pallet that already has a warehouse address is not found by this query. When no row comes
    // back, the product and order checks are skipped and the procedure is called with pallet 0 and
    // a null chamber.
    pallet.ParamByName(QStringLiteral("ID_PALLET"))
        .SetTypedValue(platform::FieldType::ftFloat, tela_.idPalletRecepcao);
    pallet.Open();
    double idPallet = 0;
    QVariant idCamara;
    if (!pallet.IsEmpty()) {
        idPallet = pallet.FieldByName(QStringLiteral("ID_PALLET")).AsFloat();
        idCamara = pallet.FieldByName(QStringLiteral("ID_CAMARA")).Value();
        const double produtoPallet = pallet.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).AsFloat();
        const double produtoCaixa = caixa.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).AsFloat();
        // Pallets of type "N" with a product set take that product or one listed as similar to the
        // box's product. The lookup has a direction: for box product 10 and pallet product 20 it
        // needs the row 10 to 20, and a row 20 to 10 does not count. Other types, and pallets
        // without a product, skip this test.
        if (pallet.FieldByName(QStringLiteral("TIPO")).AsString() == QLatin1String("N") &&
            produtoPallet != 0 && produtoPallet != produtoCaixa) {
            platform::Query similar(kBanco); // Q_Similar
            similar.SQL().Add(QStringLiteral("SELECT /*PRG #315*/ S.SEQUENCIAL_PRODUTO_SIMILAR"));
            similar.SQL().Add(QStringLiteral("  FROM VORKA_VEN.PRODUTO_SIMILAR_PALLET S"));
            similar.SQL().Add(QStringLiteral(" WHERE S.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO"));
            similar.SQL().Add(
                QStringLiteral("   AND S.SEQUENCIAL_PRODUTO_SIMILAR = :SEQUENCIAL_PRODUTO_SIMILAR"));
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
        // A pallet without a sales order takes boxes of any order; once it has one, the box's lot
        // must carry the same order.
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
    // The procedure runs in the transaction opened by Registra, so the pallet change is committed
    // or undone together with the box row.
    platform::Query bloco(kBanco);
    bloco.SQL().Add(QStringLiteral("BEGIN /*PRG #315*/"));
    bloco.SQL().Add(QStringLiteral(
        "  vorka_pcp.pkg_pallet.adiciona_caixa_pallet(:id_pallet, :id_camara, :id_lote_entrada);"));
    bloco.SQL().Add(QStringLiteral("END;"));
    bloco.ParamByName(QStringLiteral("id_pallet")).SetAsFloat(idPallet);
    bloco.ParamByName(QStringLiteral("id_camara")).SetTypedValue(platform::FieldType::ftFloat, idCamara);
    bloco.ParamByName(QStringLiteral("id_lote_entrada"))
        .SetAsFloat(caixa.FieldByName(QStringLiteral("ID_LOTE_ENTRADA")).AsFloat());
    bloco.ExecSQL();
}

// Inserts the row of box i and returns its id. It also hands back the weight really written, which
// the caller adds to the rack total, and the pallet assigned, or 0 for none. A duplicate number or
// a weight that is not positive ends it before the row id is drawn, so nothing is inserted. It
// does not commit; the caller owns the transaction.
double RegistroCaixa::GravaCaixa(const CaixaRegistrar& caixa, int i, const QString& numero,
                                 double idGancheira, double& pesoGravado, double& idPallet) {
    // A number counts as a duplicate when the same product already has it in this same receiving.
    // The same number under another product or another receiving passes this check.
    platform::Query duplicada(kBanco); // Q_LocalizaCaixa
    duplicada.SQL().Add(QStringLiteral("SELECT /*PRG #315*/ I.ID_ITEM_RECEPCAO_PRODUTO"));
    duplicada.SQL().Add(QStringLiteral("  FROM VORKA_VEN.ITEM_RECEPCAO_PRODUTO I"));
    duplicada.SQL().Add(QStringLiteral(" WHERE I.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO"));
    duplicada.SQL().Add(QStringLiteral("   AND I.ID_RECEPCAO_PRODUTO = :ID_RECEPCAO_PRODUTO"));
    duplicada.SQL().Add(QStringLiteral("   AND I.NUMERO_CAIXA = :NUMERO_CAIXA"));
    duplicada.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).SetAsFloat(caixa.sequencial_produto);
    duplicada.ParamByName(QStringLiteral("ID_RECEPCAO_PRODUTO")).SetAsFloat(tela_.idRecepcao);
    duplicada.ParamByName(QStringLiteral("NUMERO_CAIXA")).SetAsString(numero);
    duplicada.Open();
    if (!duplicada.IsEmpty()) {
        ExibeMensagemPadrao(QStringLiteral("Atenção!\rEsta etiqueta já foi recepcionada!"), kFonteDuplicada,
                            false);
        platform::Abort();
    }

    // A hook rack split into boxes: the last box takes what is left of the rack's weight.
    pesoGravado = caixa.peso;
    // Equal shares rarely add up to the rack's weight. With 100 kg over three boxes of 33.333, the
    // first two book 66.666 and the third gets 33.334, so the rows sum to 100. The result is
    // rounded to grams to drop floating-point residue. When vArredondaPesoGancheira is not 0, the
    // last box keeps its own weight like the others.
    if (estado_.vArredondaPesoGancheira == 0 && caixa.qtdEtiquetas > 1 && i == caixa.qtdEtiquetas &&
        tela_.gancheira)
        pesoGravado = std::round(double(estado_.peso_item - estado_.pesoGancheiraLancado) * 1000.0) / 1000.0;
    // Tested after the remainder is worked out, so it also stops a last box whose rack weight is
    // already used up. The negated form rejects NaN too, which "pesoGravado <= 0" would let
    // through.
    if (!(pesoGravado > 0))
        throw platform::Exception(QStringLiteral("Peso inválido para a caixa ") + numero +
                                  QStringLiteral(": o peso deve ser maior que zero."));

    const double id = ProximoSequencial(QStringLiteral("VORKA_VEN.SQ_ITEM_RECEPCAO_PRODUTO"));
    const bool rastreado = tela_.tipoRecepcao == QLatin1String("R");
    // The pallet stays 0 unless palletizing is on, its panel is in use and the frame exists; the
    // row then stores null.
    idPallet = 0;
    if (tela_.paletizar && tela_.painelPaletizar && tela_.frame)
        idPallet = tela_.frame->RetornaPallet(caixa.sequencial_produto, tela_.codigoAlmoxarifado.toDouble(),
                                              tela_.idRecepcao, 0);

    platform::Query insert(kBanco); // Q_AddItemRecepcao
    insert.SQL().Add(InsertCaixa());
    // Binds by column name; each name used below must stand in kColunasCaixa, because the insert's
    // parameters are made from that list.
    const auto p = [&insert](const char* nome) -> platform::Param& {
        return insert.ParamByName(QString::fromLatin1(nome));
    };
    using platform::FieldType;
    p("ID_ITEM_RECEPCAO_PRODUTO").SetAsFloat(id);
    p("ID_RECEPCAO_PRODUTO").SetAsFloat(tela_.idRecepcao);
    p("SEQUENCIAL_PRODUTO").SetAsFloat(caixa.sequencial_produto);
    p("NUMERO_CAIXA").SetAsString(numero);
    p("CODIGO_ALMOXARIFADO").SetTypedValue(FieldType::ftFloat, tela_.codigoAlmoxarifado);
    p("QUANTIDADE").SetAsFloat(caixa.quantidade);
    p("PESO").SetAsFloat(pesoGravado);
    p("FORMA_ENTRADA").SetAsString(tela_.formaEntrada);
    p("USUARIO").SetAsString(UsuarioBanco());
    // The whole part of the value is the day and the fraction is the time, so truncating stores
    // the date at midnight: 45000.75 becomes 45000.
    p("DATA_PRODUCAO").SetAsDateTime(std::trunc(caixa.data_producao));
    p("ID_DESTINO_RECEPCAO_PRODUTO")
        .SetTypedValue(FieldType::ftFloat, caixa.DestinoRecepcao.isNull()
                                               ? QVariant()
                                               : QVariant(caixa.DestinoRecepcao.toDouble()));
    p("TARA_EMBALAGEM").SetAsFloat(caixa.tara_embalagem);
    p("TARA_CAIXA").SetAsFloat(caixa.tara_caixa);
    p("TARA_TOTAL").SetAsFloat(caixa.tara_total);
    p("ID_IDIOMA").SetTypedValue(FieldType::ftFloat, NuloSeZero(caixa.Id_Idioma.toDouble()));
    // The three traceability columns are filled for receiving type "R" and null for the rest, so
    // leftovers in the shared state do not reach an ordinary box.
    p("SEQUENCIA_RASTREABILIDADE")
        .SetTypedValue(FieldType::ftFloat, rastreado ? QVariant(estado_.RastrSequencia) : QVariant());
    p("BANDA").SetTypedValue(FieldType::ftString,
                             rastreado ? QVariant(QString::number(estado_.RastrBanda)) : QVariant());
    p("ID_RECEPCAO_ITEM_RASTREADO")
        .SetTypedValue(FieldType::ftFloat, rastreado ? NuloSeZero(estado_.RastrID) : QVariant());
    p("SEQUENCIAL_PRODUTO_ORIGEM")
        .SetTypedValue(FieldType::ftFloat, NuloSeZero(estado_.vSequencial_produto_composto));
    // Written when the screen uses slaughter dates or the receiving is type "R", and then only if
    // a date is set; 0 stands for no date.
    p("DATA_ABATE")
        .SetTypedValue(FieldType::ftDateTime, (tela_.utilizaDataAbate || rastreado) && estado_.data_abate > 0
                                                  ? QVariant(estado_.data_abate)
                                                  : QVariant());
    p("DATA_VALIDADE")
        .SetTypedValue(FieldType::ftDateTime, tela_.utilizaDataValidade ? tela_.dataValidade : QVariant());
    // A lot number made of blanks is stored as null; any other text is stored as typed, without
    // trimming.
    p("NUMERO_LOTE")
        .SetTypedValue(FieldType::ftString, tela_.utilizaNumeroLote && !tela_.numeroLote.trimmed().isEmpty()
                                                ? QVariant(tela_.numeroLote)
                                                : QVariant());
    p("ID_GANCHEIRA").SetTypedValue(FieldType::ftFloat, NuloSeZero(idGancheira));
    // The piece count goes with the rack id: a box without a rack stores null in both columns.
    p("QUANTIDADE_GANCHEIRA")
        .SetTypedValue(FieldType::ftFloat, idGancheira != 0 ? QVariant(tela_.pecasGancheira) : QVariant());
    p("SIF").SetTypedValue(FieldType::ftFloat, NuloSeZero(tela_.sif));
    p("ETIQUETA_FORNECEDOR").SetTypedValue(FieldType::ftString, QVariant());
    p("ID_PALLET").SetTypedValue(FieldType::ftFloat, NuloSeZero(idPallet));
    // The incoming invoice number is kept for entry form "L" alone.
    p("NUMERO_NOTA_ENTRADA")
        .SetTypedValue(FieldType::ftFloat,
                       tela_.formaEntrada == QLatin1String("L") ? tela_.numeroNotaEntrada : QVariant());
    p("NOME_TERMINAL").SetAsString(tela_.nomeTerminal);
    insert.ExecSQL();
    return id;
}

// Closes the pallet of the box just booked when the refreshed grid shows no room left, and records
// its id so its label prints after the commit. The frame pointer is used without a test, so the
// caller must check it first. The grid is refreshed even when no pallet was assigned.
void RegistroCaixa::FechaPalletCompleto(double idPallet, std::vector<double>& palletsFechados) {
    TF_FramePaletizar& frame = *tela_.frame;
    // The refresh must come before the tests, since the remaining count has to include the box
    // inserted a moment ago.
    frame.AtualizaGridPallet(frame.sequencial_produto, 1, 0, tela_.idRecepcao);
    platform::Query& grade = frame.Q_Pallet;
    // All of these must hold to go on: a pallet was assigned, the grid has a row, nothing remains
    // to fill and the situation is still "I". The last test keeps a pallet already closed from
    // being closed and labelled again.
    if (idPallet == 0 || !grade.Active() || grade.IsEmpty() ||
        grade.FieldByName(QStringLiteral("RESTANTE")).AsFloat() != 0 ||
        grade.FieldByName(QStringLiteral("SITUACAO")).AsString() != QLatin1String("I"))
        return;
    platform::Query fecha(kBanco);
    fecha.SQL().Add(QStringLiteral("BEGIN /*PRG #315*/"));
    fecha.SQL().Add(
        QStringLiteral("  UPDATE vorka_pcp.pallet SET situacao = 'C' WHERE id_pallet = :id_pallet;"));
    fecha.SQL().Add(QStringLiteral("END;"));
    fecha.ParamByName(QStringLiteral("id_pallet")).SetAsFloat(idPallet);
    fecha.ExecSQL();
    palletsFechados.push_back(idPallet);
    // A second refresh makes the grid show the pallet's new situation.
    frame.AtualizaGridPallet(frame.sequencial_produto, 1, 0, tela_.idRecepcao);
}

// Books caixa.qtdEtiquetas boxes as one unit and returns whether all were committed. An exception
// caught in the loop is shown to the operator, rolls everything back and gives false. On success
// the labels follow the commit: boxes first, then the rack, then the pallets that filled up. With
// a count below 1 the loop does not run, and the call still commits and returns true.
bool RegistroCaixa::Registra(const CaixaRegistrar& caixa) {
    platform::Database& banco = platform::Database::ByName(kBanco);
    // An open transaction is joined rather than nested, which means the commit or rollback below
    // also ends work the caller had pending in it.
    if (!banco.InTransaction())
        banco.StartTransaction();
    // The booked rack weight starts from zero on each call; a leftover would make the last box of
    // a rack too light.
    estado_.pesoGancheiraLancado = 0;
    double idGancheira = 0;
    double ultimoId = 0;
    // Requested once the boxes are committed: box labels (row id) and full pallets.
    std::vector<double> etiquetasCaixa;
    std::vector<double> palletsFechados;
    bool completo = false;
    try {
        for (int i = 1; i <= caixa.qtdEtiquetas; ++i) {
            QString numero = caixa.numero_caixa;
            // The first box uses the number it was given and later ones draw their own. With
            // sequence value 123, prefix "01" and a length of 8, the joined text "12301" becomes
            // "00012301". The prefix therefore ends up after the sequence number, and the padding
            // zeros come in front.
            if (i > 1) {
                const QString gerado =
                    platform::FormatFloat(QStringLiteral("0"), double(BuscaProximaSequenceCaixa())) +
                    tela_.prefixoEmpresaEtiqueta;
                const double valor = gerado.toDouble();
                numero = (caixa.tmh_NumeroCaixa > 0
                              ? platform::FormatFloat(QString(caixa.tmh_NumeroCaixa, QLatin1Char('0')), valor)
                              : platform::FormatFloat(QString(), valor))
                             .trimmed();
                if (numero.isEmpty() || valor == 0) {
                    platform::MessageBox(
                        QStringLiteral("Problemas ao gerar um numero de caixa novo.\r\nProcesso não "
                                       "concluído na totalidade!"),
                        QStringLiteral(".:: Advertência ::."), platform::MB_ICONERROR);
                    platform::Abort();
                }
            } else if (UsaGancheira()) {
                // Reached on the first pass only; the id stays in idGancheira, so the remaining
                // boxes join the same rack.
                idGancheira = CriaGancheira(caixa.sequencial_produto);
            }
            double pesoGravado = 0;
            double idPallet = 0;
            const double id = GravaCaixa(caixa, i, numero, idGancheira, pesoGravado, idPallet);
            ultimoId = id;
            if (PesagemRealizada)
                PesagemRealizada();
            // Must follow the insert, because the tag is bound to the entry lot looked up by the
            // new row's id.
            if (estado_.terminal_utiliza_rfid && estado_.produto_utiliza_rfid)
                VinculaTagCaixa(id);
            // Adds the weight as written, not as requested, so the last box of a rack can take the
            // exact remainder.
            estado_.pesoGancheiraLancado += pesoGravado;
            // The frame's product is set first because FechaPalletCompleto refreshes the grid for
            // the product stored there.
            if (tela_.painelPaletizar && tela_.frame) {
                tela_.frame->sequencial_produto = caixa.sequencial_produto;
                FechaPalletCompleto(idPallet, palletsFechados);
            }
            // Boxes on a rack get no label of their own; one rack label is printed for them after
            // the loop.
            if (caixa.ImprimirEtiqueta && idGancheira == 0)
                etiquetasCaixa.push_back(id);
            if (caixa.PalletizarAutomatico)
                AdicionaCaixaPallet(id);
            if (SomOK)
                SomOK();
        }
        completo = true;
    } catch (const std::exception& erro) {
        ErroRegistro(QStringLiteral("Problemas ao Gravar o Item da Recepção!\r") + MensagemDe(erro));
        // One rollback covers the whole run: if the third box fails, the first two rows, a new
        // rack and the pallet changes go as well.
        if (banco.InTransaction())
            banco.Rollback();
    }
    // After a rollback no transaction is open, so this commits only the successful path.
    if (banco.InTransaction())
        banco.Commit();
    // Printing waits for the commit because paper cannot be rolled back. It also stands outside
    // the try block, so an error raised while printing reaches the caller and leaves the rows in
    // place.
    if (completo) {
        for (double id : etiquetasCaixa)
            ImprimeEtiquetaCaixa(id, 0);
        // One label stands for the whole rack; the row id passed here is not read when a rack id
        // is given.
        if (idGancheira != 0)
            ImprimeEtiquetaCaixa(ultimoId, idGancheira);
        for (double idPallet : palletsFechados)
            tela_.frame->ImprimeEtiquetaPallet(idPallet, tela_.codigoEmpresa.toDouble(),
                                               tela_.portaImpressora);
    }
    // This callback is optional and runs after a rolled-back registration as well as a good one,
    // so it must not assume that rows were saved.
    if (AposRegistro)
        AposRegistro();
    // The flag is raised on success and left untouched on failure; a caller that relies on it has
    // to clear it beforehand.
    if (completo)
        estado_.retornoFuncaoLDE = true;
    return completo;
}

} // namespace plant
