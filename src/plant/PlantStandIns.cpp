// Stand-ins for the packages of the plant's Oracle database that the library calls, for the
// embedded SQLite plant database. They keep their state in the connection's session.
#include "plant/PlantStandIns.h"

#include "platform/data/DatabaseError.h"
#include "platform/data/StandIns.h"

#include <QRegularExpression>
#include <mutex>

namespace plant {

namespace {

using platform::StandInContext;
using platform::StandInFunction;

QVariant SessionNumber(StandInContext& context, const char* key, const QVariant& fallback) {
    const QVariant value = context.session().value(QString::fromLatin1(key));
    return value.isValid() && !value.isNull() ? value : fallback;
}

QVariant GetEmpresa(StandInContext& context, const QVariantList&) {
    return SessionNumber(context, "EMPRESA", QVariant(qint64(1)));
}

QVariant SetEmpresa(StandInContext& context, const QVariantList& args) {
    context.session().setValue(QStringLiteral("EMPRESA"), args.value(0));
    return {};
}

QVariant SetNlsParameters(StandInContext& context, const QVariantList&) {
    context.session().setValue(QStringLiteral("NLS"), QVariant(qint64(1)));
    return {};
}

// The user text of a database error: the message without its "ORA-nnnnn: " codes.
QVariant MensagemErro(StandInContext&, const QVariantList& args) {
    static const QRegularExpression code(QStringLiteral("ORA-\\d{5}: ?"));
    QString text = args.value(0).toString();
    text.remove(code);
    return text.trimmed();
}

// The user's rights of the session: 1 forbids the action; not set gives null.
template <const char* key>
QVariant Right(StandInContext& context, const QVariantList&) {
    return context.session().value(QString::fromLatin1(key));
}

// Records the port found for a station's scale item, for the next load of its parameters.
QVariant SetarPortaSerialBalanca(StandInContext& context, const QVariantList& args) {
    context.execute(QStringLiteral("UPDATE VORKA_PCP.PARAMETRO_BALANCA_ITEM SET PORTA = ? "
                                   "WHERE ID_PARAMETRO_BALANCA_ITEM = ?"),
                    {args.value(1), args.value(0)});
    return {};
}

// The description of a fleet vehicle or equipment; null for an unknown code.
QVariant DescricaoEquipamento(StandInContext& context, const QVariantList& args) {
    return context.queryValue(
        QStringLiteral("SELECT DESCRICAO FROM VORKA_FRO.EQUIPAMENTO WHERE CODIGO_EQUIPAMENTO = ?"),
        {args.value(0)});
}

// The billing date in effect for a company; null when none is set or the company is unknown.
QVariant DataFaturamento(StandInContext& context, const QVariantList& args) {
    return context.queryValue(
        QStringLiteral("SELECT DATA_FATURAMENTO FROM VORKA_FIS.EMPRESA WHERE CODIGO_EMPRESA = ?"),
        {args.value(0)});
}

// The receiving history: one row per box expected and not received ("FALTOU" side: the
// consistency row) and per box received and not expected ("SOBROU" side: the received box),
// for the receiving's loading list. Rows already written are kept.
QVariant GeraHistoricoRecepcao(StandInContext& context, const QVariantList& args) {
    const QVariant id = args.value(0);
    context.execute(TextoGeraHistoricoRecepcao(LadoHistorico::Faltou), {id});
    context.execute(TextoGeraHistoricoRecepcao(LadoHistorico::Sobrou), {id});
    return {};
}

// Justifies the history rows listed under key 1 of the IN-list table.
QVariant JustificarHistorico(StandInContext& context, const QVariantList& args) {
    context.execute(QStringLiteral("UPDATE VORKA_VEN.HISTORICO_RECEPCAO_PRODUTO SET JUSTIFICADO = 1, "
                                   "JUSTIFICATIVA = ?, DATA_JUSTIFICATIVA = julianday('now', 'localtime') - "
                                   "julianday('1899-12-30') WHERE ID_HISTORICO_RECEPCAO_PRODUTO IN "
                                   "(SELECT NUMERO FROM VORKA.CLAUSULA_IN WHERE CHAVE = 1)"),
                    {args.value(0)});
    return {};
}

QVariant DesfazerJustificar(StandInContext& context, const QVariantList& args) {
    context.execute(
        QStringLiteral("UPDATE VORKA_VEN.HISTORICO_RECEPCAO_PRODUTO SET JUSTIFICADO = 0, "
                       "JUSTIFICATIVA = NULL, DATA_JUSTIFICATIVA = NULL WHERE ID_RECEPCAO_PRODUTO = ?"),
        {args.value(0)});
    return {};
}

// Every company is open to the embedded database's users.
QVariant PermissaoEmpresa(StandInContext&, const QVariantList&) {
    return QVariant(qint64(1));
}

// The text without its trailing line breaks.
QVariant RetiraEnterFinal(StandInContext&, const QVariantList& args) {
    if (args.value(0).isNull())
        return {};
    QString text = args.value(0).toString();
    while (text.endsWith(u'\n') || text.endsWith(u'\r'))
        text.chop(1);
    return text;
}

constexpr char kNoInsert[] = "NO_INSERT";
constexpr char kNoUpdate[] = "NO_UPDATE";
constexpr char kNoDelete[] = "NO_DELETE";

// The on-line accounting check writes its findings into VORKA_FIS.INCONSISTENCIA_CONTABILIZACAO
// on the server; on the embedded database the rows are those already there.
QVariant GravaInconsistencia(StandInContext&, const QVariantList&) {
    return {};
}

QVariant ZeraInconsistencia(StandInContext&, const QVariantList&) {
    return {};
}

// Records the last layout whose use was registered in the session.
QVariant SetarDataUtilizacao(StandInContext& context, const QVariantList& args) {
    context.session().setValue(QStringLiteral("LAYOUT_EXP_UTILIZADO"), args.value(0));
    return {};
}

// A package variable of the session: "pkg.var := value" stores the value.
template <const char* key>
QVariant SetVariable(StandInContext& context, const QVariantList& args) {
    context.session().setValue(QString::fromLatin1(key), args.value(0));
    return {};
}

constexpr char kCancelandoImpressao[] = "PKG_LOTE_ENTRADA.V_CANCELANDO_IMPRESSAO";
constexpr char kMotivoNaoImpressao[] = "PKG_LOTE_ENTRADA.V_MOTIVO_NAO_IMPRESSAO";

// The lot's stock movement: lot, five unused keys, product, warehouse, box, production date,
// weight, origin lot, movement type and species, an unused key, entry or exit, quantity.
QVariant IncluirContaCorrenteLote(StandInContext& context, const QVariantList& args) {
    const QVariant id =
        context.queryValue(QStringLiteral("SELECT NEXTVAL('VORKA_PCP.SQ_CONTA_CORRENTE_LOTE')"));
    context.execute(
        QStringLiteral("INSERT INTO VORKA_PCP.CONTA_CORRENTE_LOTE (ID_CONTA_CORRENTE_LOTE, ID_LOTE_ENTRADA, "
                       "SEQUENCIAL_PRODUTO, CODIGO_ALMOXARIFADO, NUMERO_CAIXA, DATA_PRODUCAO, PESO, "
                       "ID_LOTE_ORIGEM, TIPO_MOVIMENTO, ESPECIE_MOVIMENTO, ENTRADA_SAIDA, QUANTIDADE, "
                       "DATA_CRIACAO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                       "julianday('now', 'localtime') - 2415018.5)"),
        {id, args.value(0), args.value(6), args.value(7), args.value(8), args.value(9), args.value(10),
         args.value(11), args.value(12), args.value(13), args.value(15), args.value(16)});
    return {};
}

// The state of a production order in the hours history: the order's own SITUACAO.
QVariant SituacaoTabelaPcp(StandInContext& context, const QVariantList& args) {
    return context.queryValue(
        QStringLiteral("SELECT SITUACAO FROM VORKA_PCP.TABELA_PCP WHERE ID_TABELA_PCP = ?"), {args.value(0)});
}

// The address is taken while it holds a pallet.
void MarcaAlocado(StandInContext& context, const QVariant& endereco) {
    if (endereco.isNull())
        return;
    context.execute(
        QStringLiteral(
            "UPDATE VORKA_MAT.ENDERECO_ALMOXARIFADO SET ALOCADO = "
            "CASE WHEN EXISTS (SELECT 1 FROM VORKA_PCP.PALLET WHERE ID_ENDERECO_ALMOXARIFADO = ?1) "
            "THEN 1 ELSE 0 END WHERE ID_ENDERECO_ALMOXARIFADO = ?1"),
        {endereco});
}

// (pallet, address, chamber): the pallet goes into the address.
QVariant AlocarPallet(StandInContext& context, const QVariantList& args) {
    const QVariant anterior = context.queryValue(
        QStringLiteral("SELECT ID_ENDERECO_ALMOXARIFADO FROM VORKA_PCP.PALLET WHERE ID_PALLET = ?"),
        {args.value(0)});
    if (context
            .queryValue(QStringLiteral("SELECT COUNT(*) FROM VORKA_PCP.PALLET WHERE ID_PALLET = ?"),
                        {args.value(0)})
            .toInt() == 0)
        throw platform::EDatabaseError(QStringLiteral("ORA-20001: Pallet ") + args.value(0).toString() +
                                       QStringLiteral(" não encontrado."));
    context.execute(
        QStringLiteral(
            "UPDATE VORKA_PCP.PALLET SET ID_ENDERECO_ALMOXARIFADO = ?, ID_CAMARA = ? WHERE ID_PALLET = ?"),
        {args.value(1), args.value(2), args.value(0)});
    MarcaAlocado(context, anterior);
    MarcaAlocado(context, args.value(1));
    return {};
}

// (pallet): the pallet leaves its address.
QVariant DesalocarPallet(StandInContext& context, const QVariantList& args) {
    const QVariant anterior = context.queryValue(
        QStringLiteral("SELECT ID_ENDERECO_ALMOXARIFADO FROM VORKA_PCP.PALLET WHERE ID_PALLET = ?"),
        {args.value(0)});
    context.execute(
        QStringLiteral("UPDATE VORKA_PCP.PALLET SET ID_ENDERECO_ALMOXARIFADO = NULL WHERE ID_PALLET = ?"),
        {args.value(0)});
    MarcaAlocado(context, anterior);
    return {};
}

// The receiving divergence: for each receiving of a company in a period (one receiving, or all
// of them for id 0), one row per material of its entry invoice or of its boxes and material
// rows: the invoice's pieces and kilograms against the receiving's, the adjustments and the
// complementary and return invoices booked against the invoice's item, the differences and how
// to settle them. Arguments: company, receiving, first and last day.
const char* const kColunasDivergencia[] = {
    "NOTA_ENTRADA NUMBER",
    "SERIE VARCHAR2(5)",
    "ID_RECEPCAO_PRODUTO NUMBER",
    "CODIGO_MATERIAL NUMBER",
    "CODIGO_PRODUTO NUMBER",
    "DESCRICAO_MATERIAL VARCHAR2(100)",
    "TOLERANCIA NUMBER(7,2)",
    "QTDE_NOTA NUMBER(15,3)",
    "PESO_NOTA NUMBER(15,4)",
    "QTDE_RECEPCAO NUMBER(15,3)",
    "PESO_RECEPCAO NUMBER(15,4)",
    "AJUSTE_ENTRADA NUMBER(15,4)",
    "AJUSTE_SAIDA NUMBER(15,4)",
    "QTDE_NF_COMPLEMENTO NUMBER(15,3)",
    "PESO_NF_COMPLEMENTO NUMBER(15,4)",
    "QTDE_NF_DEVOLUCAO NUMBER(15,3)",
    "PESO_NF_DEVOLUCAO NUMBER(15,4)",
    "DIFERENCA_QTDE NUMBER(15,3)",
    "DIFERENCA_PESO NUMBER(15,4)",
    "COMO_RESOLVER VARCHAR2(100)",
};

const char* const kDivergenciaSql[] = {
    "WITH RECEPCOES AS (",
    "  SELECT R.ID_RECEPCAO_PRODUTO, COALESCE(N.SEQUENCIAL_NOTA_ENTRADA, NN.SEQUENCIAL_NOTA_ENTRADA) "
    "SEQ_NOTA,",
    "         COALESCE(N.NOTA_ENTRADA, NN.NOTA_ENTRADA, R.NUMERO_NOTA_ENTRADA) NOTA_ENTRADA,",
    "         COALESCE(N.SERIE, NN.SERIE, R.SERIE) SERIE",
    "    FROM VORKA_VEN.RECEPCAO_PRODUTO R",
    "    LEFT JOIN VORKA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = R.SEQUENCIAL_NOTA_ENTRADA",
    "    LEFT JOIN VORKA_MAT.NOTA_ENTRADA NN ON R.SEQUENCIAL_NOTA_ENTRADA IS NULL",
    "         AND NN.NOTA_ENTRADA = R.NUMERO_NOTA_ENTRADA AND NN.SERIE = R.SERIE",
    "         AND NN.CODIGO_EMPRESA = R.CODIGO_EMPRESA",
    "   WHERE R.CODIGO_EMPRESA = ?1 AND (IFNULL(?2, 0) = 0 OR R.ID_RECEPCAO_PRODUTO = ?2)",
    "     AND R.DATA_RECEPCAO >= CAST(?3 AS INTEGER) AND R.DATA_RECEPCAO < CAST(?4 AS INTEGER) + 1),",
    "RECEBIDO AS (",
    "  SELECT I.ID_RECEPCAO_PRODUTO, P.CODIGO_MATERIAL, I.QUANTIDADE, I.PESO",
    "    FROM VORKA_VEN.ITEM_RECEPCAO_PRODUTO I",
    "    JOIN VORKA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO",
    "   WHERE P.CODIGO_MATERIAL IS NOT NULL",
    "     AND I.ID_RECEPCAO_PRODUTO IN (SELECT ID_RECEPCAO_PRODUTO FROM RECEPCOES)",
    "  UNION ALL",
    "  SELECT M.ID_RECEPCAO_PRODUTO, M.CODIGO_MATERIAL, M.QUANTIDADE, M.PESO",
    "    FROM VORKA_VEN.ITEM_RECEPCAO_MATERIAL M",
    "   WHERE M.ID_RECEPCAO_PRODUTO IN (SELECT ID_RECEPCAO_PRODUTO FROM RECEPCOES)),",
    "LINHAS AS (",
    "  SELECT R.ID_RECEPCAO_PRODUTO, R.SEQ_NOTA, R.NOTA_ENTRADA, R.SERIE, X.CODIGO_MATERIAL",
    "    FROM RECEPCOES R",
    "    JOIN (SELECT ID_RECEPCAO_PRODUTO, CODIGO_MATERIAL FROM RECEBIDO",
    "          UNION",
    "          SELECT R2.ID_RECEPCAO_PRODUTO, INE.CODIGO_MATERIAL FROM RECEPCOES R2",
    "            JOIN VORKA_MAT.ITEM_NOTA_ENTRADA INE ON INE.SEQUENCIAL_NOTA_ENTRADA = R2.SEQ_NOTA) X",
    "      ON X.ID_RECEPCAO_PRODUTO = R.ID_RECEPCAO_PRODUTO),",
    "VALORES AS (",
    "  SELECT L.NOTA_ENTRADA, L.SERIE, L.ID_RECEPCAO_PRODUTO, L.CODIGO_MATERIAL,",
    "         (SELECT MIN(P.CODIGO_PRODUTO) FROM VORKA_VEN.PRODUTO P",
    "           WHERE P.CODIGO_MATERIAL = L.CODIGO_MATERIAL) CODIGO_PRODUTO,",
    "         MA.DESCRICAO DESCRICAO_MATERIAL, IFNULL(MA.TOLERANCIA, 0) TOLERANCIA,",
    "         IFNULL(INE.QUANTIDADE, 0) QTDE_NOTA, IFNULL(INE.PESO, 0) PESO_NOTA,",
    "         (SELECT IFNULL(SUM(RB.QUANTIDADE), 0) FROM RECEBIDO RB WHERE RB.ID_RECEPCAO_PRODUTO = "
    "L.ID_RECEPCAO_PRODUTO",
    "             AND RB.CODIGO_MATERIAL = L.CODIGO_MATERIAL) QTDE_RECEPCAO,",
    "         (SELECT ROUND(IFNULL(SUM(RB.PESO), 0), 4) FROM RECEBIDO RB WHERE RB.ID_RECEPCAO_PRODUTO = "
    "L.ID_RECEPCAO_PRODUTO",
    "             AND RB.CODIGO_MATERIAL = L.CODIGO_MATERIAL) PESO_RECEPCAO,",
    "         IFNULL(INE.AJUSTE_ENTRADA, 0) AJUSTE_ENTRADA, IFNULL(INE.AJUSTE_SAIDA, 0) AJUSTE_SAIDA,",
    "         IFNULL(INE.QTDE_NF_COMPLEMENTO, 0) QTDE_NF_COMPLEMENTO,",
    "         IFNULL(INE.PESO_NF_COMPLEMENTO, 0) PESO_NF_COMPLEMENTO,",
    "         IFNULL(INE.QTDE_NF_DEVOLUCAO, 0) QTDE_NF_DEVOLUCAO, IFNULL(INE.PESO_NF_DEVOLUCAO, 0) "
    "PESO_NF_DEVOLUCAO",
    "    FROM LINHAS L",
    "    LEFT JOIN VORKA_MAT.MATERIAL MA ON MA.CODIGO_MATERIAL = L.CODIGO_MATERIAL",
    "    LEFT JOIN VORKA_MAT.ITEM_NOTA_ENTRADA INE ON INE.SEQUENCIAL_NOTA_ENTRADA = L.SEQ_NOTA",
    "         AND INE.CODIGO_MATERIAL = L.CODIGO_MATERIAL),",
    "DIFERENCAS AS (",
    "  SELECT V.*, ROUND(QTDE_RECEPCAO - (QTDE_NOTA + QTDE_NF_COMPLEMENTO - QTDE_NF_DEVOLUCAO), 3) "
    "DIFERENCA_QTDE,",
    "         ROUND(PESO_RECEPCAO - AJUSTE_ENTRADA + AJUSTE_SAIDA",
    "               - (PESO_NOTA + PESO_NF_COMPLEMENTO - PESO_NF_DEVOLUCAO), 4) DIFERENCA_PESO",
    "    FROM VALORES V)",
    "SELECT NOTA_ENTRADA, SERIE, ID_RECEPCAO_PRODUTO, CODIGO_MATERIAL, CODIGO_PRODUTO, DESCRICAO_MATERIAL,",
    "       TOLERANCIA, QTDE_NOTA, PESO_NOTA, QTDE_RECEPCAO, PESO_RECEPCAO, AJUSTE_ENTRADA, AJUSTE_SAIDA,",
    "       QTDE_NF_COMPLEMENTO, PESO_NF_COMPLEMENTO, QTDE_NF_DEVOLUCAO, PESO_NF_DEVOLUCAO,",
    "       DIFERENCA_QTDE, DIFERENCA_PESO,",
    "       CASE WHEN DIFERENCA_QTDE = 0 AND DIFERENCA_PESO = 0 THEN 'Sem divergência'",
    "            WHEN DIFERENCA_QTDE = 0 AND ABS(DIFERENCA_PESO) <= PESO_NOTA * TOLERANCIA / 100.0",
    "                 THEN 'Dentro da tolerância'",
    "            WHEN DIFERENCA_PESO > 0 OR (DIFERENCA_PESO = 0 AND DIFERENCA_QTDE > 0)",
    "                 THEN 'Emitir NF complementar'",
    "            ELSE 'Emitir NF de devolução' END COMO_RESOLVER",
    "  FROM DIFERENCAS",
    " ORDER BY ID_RECEPCAO_PRODUTO, CODIGO_MATERIAL",
};

QList<QVariantList> DivergenciaRecepcao(StandInContext& context, const QVariantList& args) {
    QStringList texto;
    for (const char* linha : kDivergenciaSql)
        texto << QString::fromUtf8(linha);
    return context.queryRows(texto.join(u'\n'), {args.value(0), args.value(1), args.value(2), args.value(3)});
}

// (order item): the order item's quantity becomes the sum of the lots left on it.
QVariant AtualizaItemPedido(StandInContext& context, const QVariantList& args) {
    context.execute(
        QStringLiteral("UPDATE VORKA_VEN.ITEM_PEDIDO SET QUANTIDADE = (SELECT COALESCE(SUM(L.QUANTIDADE), "
                       "0) FROM VORKA_VEN.ITEM_PEDIDO_LOTE L WHERE L.SEQUENCIAL_ITEM_PEDIDO = ?) "
                       "WHERE SEQUENCIAL_ITEM_PEDIDO = ?"),
        {args.value(0), args.value(0)});
    return {};
}

// (box row): the entry lot of a new receiving box, unless its product is labelled without a
// barcode or the box already has one. The lot takes the box's number, product, weight, pieces, dates,
// language, store, pallet and hook rack.
QVariant GeraLoteRecepcao(StandInContext& context, const QVariantList& args) {
    const QVariant item = args.value(0);
    if (context
            .queryValue(
                QStringLiteral("SELECT IFNULL(P.SEM_CODIGO_BARRAS, 0) FROM VORKA_VEN.ITEM_RECEPCAO_PRODUTO I "
                               "JOIN VORKA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO "
                               "WHERE I.ID_ITEM_RECEPCAO_PRODUTO = ?"),
                {item})
            .toInt() == 1)
        return {};
    // A box keeps the lot already written for it.
    if (context
            .queryValue(QStringLiteral(
                            "SELECT COUNT(*) FROM VORKA_PCP.LOTE_ENTRADA WHERE ID_ITEM_RECEPCAO_PRODUTO = ?"),
                        {item})
            .toInt() > 0)
        return {};
    const QVariant lote = context.queryValue(QStringLiteral("SELECT NEXTVAL('VORKA_PCP.SQ_LOTE_ENTRADA')"));
    context.execute(
        QStringLiteral(
            "INSERT INTO VORKA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_ITEM_RECEPCAO_PRODUTO, NUMERO_CAIXA, "
            "SEQUENCIAL_PRODUTO, PESO, QUANTIDADE, DATA_PRODUCAO, DATA_VALIDADE, DATA_ABATE, ID_IDIOMA, "
            "CODIGO_ALMOXARIFADO, TARA_TOTAL, TARA_EMBALAGEM, TARA_CAIXA, CANCELADO, NOME_TERMINAL, "
            "ID_PALLET, ID_GANCHEIRA, ORIGEM_RECEPCAO) "
            "SELECT ?, "
            "ID_ITEM_RECEPCAO_PRODUTO, NUMERO_CAIXA, SEQUENCIAL_PRODUTO, PESO, QUANTIDADE, DATA_PRODUCAO, "
            "DATA_VALIDADE, DATA_ABATE, ID_IDIOMA, CODIGO_ALMOXARIFADO, TARA_TOTAL, TARA_EMBALAGEM, "
            "TARA_CAIXA, 0, "
            "NOME_TERMINAL, ID_PALLET, ID_GANCHEIRA, 1 FROM VORKA_VEN.ITEM_RECEPCAO_PRODUTO WHERE "
            "ID_ITEM_RECEPCAO_PRODUTO = "
            "?"),
        {lote, item});
    return {};
}

// (pallet, chamber, entry lot): the box goes onto the pallet (pallet 0: onto none).
QVariant AdicionaCaixaPallet(StandInContext& context, const QVariantList& args) {
    const double pallet = args.value(0).toDouble();
    context.execute(
        QStringLiteral("UPDATE VORKA_PCP.LOTE_ENTRADA SET ID_PALLET = ? WHERE ID_LOTE_ENTRADA = ?"),
        {pallet > 0 ? args.value(0) : QVariant(), args.value(2)});
    return {};
}

// (receiving, box number): the expected boxes of a return from storage come from the outside
// warehouse's file, imported beforehand; this plant keeps none to add.
QVariant GerarConsistenciaArmazenagem(StandInContext&, const QVariantList&) {
    return {};
}

// (product, 0, pieces, boxes): the product's gross tare for that many boxes: its production
// tare and its packaging per box.
QVariant PesoBrutoProduto(StandInContext& context, const QVariantList& args) {
    return context.queryValue(
        QStringLiteral(
            "SELECT (IFNULL(P.TARA_PRODUCAO, 0) + IFNULL(E.PESO_EMBALAGEM, 0)) * ? FROM VORKA_VEN.PRODUTO P "
            "LEFT JOIN VORKA_VEN.EMBALAGEM E ON E.CODIGO_EMBALAGEM = P.CODIGO_EMBALAGEM "
            "WHERE P.SEQUENCIAL_PRODUTO = ?"),
        {args.value(3), args.value(0)});
}

// --- triangular transfer ---------------------------------------------------------------------
// The lots of a receiving's local export order are received on it in one step, and the step
// undone. The shipping against the order that goes with it on the server is not kept here: on
// the embedded database the step is what the receiving's own tables show, its boxes.

constexpr char kRecepcaoTriangular[] = "PKG_ITEM_PEDIDO_LOTE.V_RECEPCAO_TRIANGULAR";

// The lots of the receiving's local export order that no receiving of that order has received.
const char kLotesPendentes[] =
    "FROM VORKA_VEN.RECEPCAO_PRODUTO R "
    "JOIN VORKA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = R.SEQUENCIAL_PEDIDO_EXPORT_LOCAL "
    "JOIN VORKA_VEN.ITEM_PEDIDO_LOTE IPL ON IPL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO "
    "WHERE R.ID_RECEPCAO_PRODUTO = ?1 AND IPL.NUMERO_CAIXA IS NOT NULL "
    "AND NOT EXISTS (SELECT 1 FROM VORKA_VEN.ITEM_RECEPCAO_PRODUTO I "
    "JOIN VORKA_VEN.RECEPCAO_PRODUTO O ON O.ID_RECEPCAO_PRODUTO = I.ID_RECEPCAO_PRODUTO "
    "WHERE I.NUMERO_CAIXA = IPL.NUMERO_CAIXA "
    "AND O.SEQUENCIAL_PEDIDO_EXPORT_LOCAL = R.SEQUENCIAL_PEDIDO_EXPORT_LOCAL)";

// (receiving): every lot of the local export order not yet received becomes a box of the
// receiving: its number, the order item's product, the lot's pieces and weight, the header's
// store, destination and entry form, the session's user.
QVariant FazerRecepcaoExportacao(StandInContext& context, const QVariantList& args) {
    context.execute(
        QStringLiteral("INSERT INTO VORKA_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO, "
                       "ID_RECEPCAO_PRODUTO, SEQUENCIAL_PRODUTO, NUMERO_CAIXA, QUANTIDADE, PESO, "
                       "CODIGO_ALMOXARIFADO, ID_DESTINO_RECEPCAO_PRODUTO, FORMA_ENTRADA, USUARIO) "
                       "SELECT NEXTVAL('VORKA_VEN.SQ_ITEM_RECEPCAO_PRODUTO'), R.ID_RECEPCAO_PRODUTO, "
                       "IP.SEQUENCIAL_PRODUTO, IPL.NUMERO_CAIXA, IPL.QUANTIDADE, IPL.PESO, "
                       "R.CODIGO_ALMOXARIFADO, R.ID_DESTINO_RECEPCAO_PRODUTO, R.FORMA_ENTRADA, ?2 ") +
            QString::fromLatin1(kLotesPendentes) + QStringLiteral(" ORDER BY IPL.ID_ITEM_PEDIDO_LOTE"),
        {args.value(0), context.session().user()});
    return {};
}

// (receiving): the receiving's boxes that are lots of its local export order are taken back.
QVariant DesfazerRecepcaoExportacao(StandInContext& context, const QVariantList& args) {
    context.execute(
        QStringLiteral(
            "DELETE FROM VORKA_VEN.ITEM_RECEPCAO_PRODUTO WHERE ID_RECEPCAO_PRODUTO = ?1 "
            "AND NUMERO_CAIXA IN (SELECT IPL.NUMERO_CAIXA FROM VORKA_VEN.RECEPCAO_PRODUTO R "
            "JOIN VORKA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = R.SEQUENCIAL_PEDIDO_EXPORT_LOCAL "
            "JOIN VORKA_VEN.ITEM_PEDIDO_LOTE IPL ON IPL.SEQUENCIAL_ITEM_PEDIDO = "
            "IP.SEQUENCIAL_ITEM_PEDIDO WHERE R.ID_RECEPCAO_PRODUTO = ?1)"),
        {args.value(0)});
    return {};
}

struct StandIn {
    const char* name;
    StandInFunction function;
};

} // namespace

QString TextoGeraHistoricoRecepcao(LadoHistorico lado) {
    const QString next = QStringLiteral("(SELECT IFNULL(MAX(ID_HISTORICO_RECEPCAO_PRODUTO), 0) + 1 FROM "
                                        "VORKA_VEN.HISTORICO_RECEPCAO_PRODUTO)");
    if (lado == LadoHistorico::Faltou)
        return QStringLiteral(
                   "INSERT INTO VORKA_VEN.HISTORICO_RECEPCAO_PRODUTO (ID_HISTORICO_RECEPCAO_PRODUTO, "
                   "ID_RECEPCAO_PRODUTO, ID_CONSISTENCIA_ITEM_RECEPCAO, JUSTIFICADO) "
                   "SELECT %1 + ROW_NUMBER() OVER (ORDER BY C.ID_CONSISTENCIA_ITEM_RECEPCAO) - 1, "
                   "R.ID_RECEPCAO_PRODUTO, "
                   "C.ID_CONSISTENCIA_ITEM_RECEPCAO, 0 FROM VORKA_VEN.RECEPCAO_PRODUTO R "
                   "JOIN VORKA_VEN.CONSISTENCIA_ITEM_RECEPCAO C ON C.SEQUENCIAL_ROMANEIO = R.NUMERO_ROMANEIO "
                   "WHERE R.ID_RECEPCAO_PRODUTO = ? AND C.ID_ITEM_RECEPCAO_PRODUTO IS NULL "
                   "AND NOT EXISTS (SELECT 1 FROM VORKA_VEN.HISTORICO_RECEPCAO_PRODUTO H "
                   "WHERE H.ID_RECEPCAO_PRODUTO = R.ID_RECEPCAO_PRODUTO "
                   "AND H.ID_CONSISTENCIA_ITEM_RECEPCAO = C.ID_CONSISTENCIA_ITEM_RECEPCAO)")
            .arg(next);
    return QStringLiteral("INSERT INTO VORKA_VEN.HISTORICO_RECEPCAO_PRODUTO (ID_HISTORICO_RECEPCAO_PRODUTO, "
                          "ID_RECEPCAO_PRODUTO, ID_ITEM_RECEPCAO_PRODUTO, JUSTIFICADO) "
                          "SELECT %1 + ROW_NUMBER() OVER (ORDER BY I.ID_ITEM_RECEPCAO_PRODUTO) - 1, "
                          "I.ID_RECEPCAO_PRODUTO, "
                          "I.ID_ITEM_RECEPCAO_PRODUTO, 0 FROM VORKA_VEN.ITEM_RECEPCAO_PRODUTO I "
                          "WHERE I.ID_RECEPCAO_PRODUTO = ? "
                          "AND NOT EXISTS (SELECT 1 FROM VORKA_VEN.CONSISTENCIA_ITEM_RECEPCAO C "
                          "WHERE C.ID_ITEM_RECEPCAO_PRODUTO = I.ID_ITEM_RECEPCAO_PRODUTO) "
                          "AND NOT EXISTS (SELECT 1 FROM VORKA_VEN.HISTORICO_RECEPCAO_PRODUTO H "
                          "WHERE H.ID_ITEM_RECEPCAO_PRODUTO = I.ID_ITEM_RECEPCAO_PRODUTO)")
        .arg(next);
}

void RegisterPlantStandIns() {
    static std::once_flag once;
    std::call_once(once, [] {
        // Every package stand-in of the plant database, in one table.
        const StandIn standIns[] = {
            {"VORKA.PKG_VORKA.GET_EMPRESA", GetEmpresa},
            {"VORKA.PKG_VORKA.SET_EMPRESA", SetEmpresa},
            {"VORKA.SET_NLS_PARAMETERS", SetNlsParameters},
            {"VORKA.PKG_ERRO.MENSAGEM_ERRO", MensagemErro},
            {"VORKA.PKG_VORKA.GET_NO_INSERT", Right<kNoInsert>},
            {"VORKA.PKG_VORKA.GET_NO_UPDATE", Right<kNoUpdate>},
            {"VORKA.PKG_VORKA.GET_NO_DELETE", Right<kNoDelete>},
            {"VORKA_PCP.PKG_PARAMETRO_BALANCA_ITEM.SETAR_PORTA_SERIAL_BALANCA", SetarPortaSerialBalanca},
            {"VORKA_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA", GravaInconsistencia},
            {"VORKA_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA", ZeraInconsistencia},
            {"VORKA_VEN.PKG_LAYOUT_EXP.SETAR_DATA_UTILIZACAO", SetarDataUtilizacao},
            {"VORKA_FRO.DESCRICAO_EQUIPAMENTO", DescricaoEquipamento},
            {"VORKA_VEN.PKG_NOTA_SAIDA.DATA_FATURAMENTO", DataFaturamento},
            {"VORKA_VEN.PKG_HISTORICO_RECEPCAO_PRODUTO.GERA_HISTORICO_RECEPCAO", GeraHistoricoRecepcao},
            {"VORKA_VEN.PKG_HISTORICO_RECEPCAO_PRODUTO.JUSTIFICAR", JustificarHistorico},
            {"VORKA_VEN.PKG_HISTORICO_RECEPCAO_PRODUTO.DESFAZER_JUSTIFICAR", DesfazerJustificar},
            {"VORKA.PERMISSAO_EMPRESA", PermissaoEmpresa},
            {"VORKA.RETIRA_ENTER_FINAL", RetiraEnterFinal},
            {"VORKA_PCP.PKG_LOTE_ENTRADA.V_CANCELANDO_IMPRESSAO", SetVariable<kCancelandoImpressao>},
            {"VORKA_PCP.PKG_LOTE_ENTRADA.V_MOTIVO_NAO_IMPRESSAO", SetVariable<kMotivoNaoImpressao>},
            {"VORKA_PCP.PKG_CONTA_CORRENTE_LOTE.INCLUIR", IncluirContaCorrenteLote},
            {"VORKA_PCP.PKG_HISTORICO_HORAS_TABELA_PCP.SITUACAO_TABELA_PCP", SituacaoTabelaPcp},
            {"VORKA_PCP.PKG_PALLET.ALOCAR_PALLET", AlocarPallet},
            {"VORKA_PCP.PKG_PALLET.DESALOCAR_PALLET", DesalocarPallet},
            {"VORKA_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_ITEM_PEDIDO", AtualizaItemPedido},
            {"VORKA_PCP.PKG_PALLET.ADICIONA_CAIXA_PALLET", AdicionaCaixaPallet},
            {"VORKA_PCP.PKG_LOTE_ENTRADA.GERA_LOTE_RECEPCAO", GeraLoteRecepcao},
            {"VORKA_VEN.PESO_BRUTO_PRODUTO", PesoBrutoProduto},
            {"VORKA_VEN.PKG_RECEPCAO_PRODUTO.GERAR_CONSISTENCIA_ARMAZENAGEM", GerarConsistenciaArmazenagem},
            {"VORKA_VEN.PKG_ITEM_PEDIDO_LOTE.SET_RECEPCAO_TRIANGULAR", SetVariable<kRecepcaoTriangular>},
            {"VORKA_VEN.PKG_RECEPCAO_PRODUTO.FAZER_RECEPCAO_EXPORTACAO", FazerRecepcaoExportacao},
            {"VORKA_VEN.PKG_RECEPCAO_PRODUTO.DESFAZER_RECEPCAO_EXPORTACAO", DesfazerRecepcaoExportacao},
        };
        for (const StandIn& standIn : standIns)
            platform::RegisterStandIn(QString::fromLatin1(standIn.name), standIn.function, false);
        // The pipelined functions, read as tables.
        QStringList colunasDivergencia;
        for (const char* coluna : kColunasDivergencia)
            colunasDivergencia << QString::fromLatin1(coluna);
        platform::RegisterTableStandIn(
            QStringLiteral("VORKA_VEN.PKG_RECEPCAO_PRODUTO.PPL_DIVERGENCIA_RECEPCAO"),
            {colunasDivergencia, 4, DivergenciaRecepcao}, false);
    });
}

} // namespace plant
