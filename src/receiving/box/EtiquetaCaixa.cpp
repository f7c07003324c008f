/*
 * Turns the characters of a box label into usable values and looks up the box and product they
 * refer to. A layout row says where a field sits, the field is cut out of the code by that
 * position, and the piece is then converted to a weight, a date or a number of decimals, or
 * matched against product EANs. The box query is prepared once and reopened for each box number,
 * so its preparation must come before the first lookup. Absent fields travel as position 0 and
 * empty text, which the later steps recognise.
 */
#include "receiving/box/EtiquetaCaixa.h"

#include "core/DataBaseAlias.h"
#include "devices/ParametroCodigoBarras.h"
#include "platform/base/Format.h"
#include "platform/data/Query.h"

#include <QSet>
#include <cmath>

namespace plant {

namespace {

// The box's record: the entry lots of the box number (with the counters of all of them, each
// summed over the lots) and the company's expected boxes of that number (counters 0).
const char* const kLocalizaCaixa[] = {
    "SELECT /*PRG #315*/ X.*, DECODE(LENGTH(X.NUMERO_CAIXA), 16,",
    "       DECODE(SUBSTR(X.NUMERO_CAIXA, 15, 1), 'A', '1', 'B', '2', NULL), NULL) BANDA FROM (",
    "SELECT 'LOTE_ENTRADA' TIPO, DECODE(:TRANSFERENCIA, 1, 2, 1) PRIORIDADE, LE.ID_LOTE_ENTRADA,",
    "       LE.NUMERO_CAIXA, LE.PESO, LE.QUANTIDADE, LE.DATA_PRODUCAO, LE.DATA_ABATE, LE.SEQUENCIAL_PRODUTO,",
    "       LE.TARA_EMBALAGEM, LE.TARA_CAIXA, LE.TARA_TOTAL, NVL(LE.CANCELADO, 0) CANCELADO,",
    "       LE.ID_LINHA_PRODUCAO, PR.CODIGO_PRODUTO, PR.TIPO_CLASSIFICACAO, PR.MOVIMENTACAO_PRODUCAO,",
    "       (SELECT COUNT(*) FROM VORKA_PCP.LOTE_ENTRADA L, VORKA_VEN.ITEM_RECEPCAO_PRODUTO I,",
    "               VORKA_VEN.RECEPCAO_PRODUTO R",
    "         WHERE L.NUMERO_CAIXA = :NUMERO_CAIXA AND I.ID_ITEM_RECEPCAO_PRODUTO = "
    "L.ID_ITEM_RECEPCAO_PRODUTO",
    "           AND R.ID_RECEPCAO_PRODUTO = I.ID_RECEPCAO_PRODUTO AND R.CODIGO_EMPRESA = :CODIGO_EMPRESA",
    "           AND R.TIPO_RECEPCAO = 'E' AND L.ID_ITEM_PEDIDO_LOTE IS NULL AND NVL(L.EXPEDIDO, 0) = 0) "
    "RECEBIDO,",
    "       (SELECT COUNT(*) FROM VORKA_PCP.LOTE_ENTRADA L, VORKA_VEN.ITEM_RECEPCAO_PRODUTO I,",
    "               VORKA_VEN.RECEPCAO_PRODUTO R",
    "         WHERE L.NUMERO_CAIXA = :NUMERO_CAIXA AND I.ID_ITEM_RECEPCAO_PRODUTO = "
    "L.ID_ITEM_RECEPCAO_PRODUTO",
    "           AND R.ID_RECEPCAO_PRODUTO = I.ID_RECEPCAO_PRODUTO AND R.CODIGO_EMPRESA = :CODIGO_EMPRESA",
    "           AND R.TIPO_RECEPCAO = 'X') RECEBIDO_EXPORTACAO,",
    "       (SELECT COUNT(*) FROM VORKA_PCP.LOTE_ENTRADA L, VORKA_VEN.ITEM_RECEPCAO_PRODUTO I,",
    "               VORKA_VEN.RECEPCAO_PRODUTO R",
    "         WHERE L.NUMERO_CAIXA = :NUMERO_CAIXA AND I.ID_ITEM_RECEPCAO_PRODUTO = "
    "L.ID_ITEM_RECEPCAO_PRODUTO",
    "           AND R.ID_RECEPCAO_PRODUTO = I.ID_RECEPCAO_PRODUTO AND R.CODIGO_EMPRESA = :CODIGO_EMPRESA",
    "           AND R.TIPO_RECEPCAO = 'D' AND NVL(L.EXPEDIDO, 0) = 0) DEVOLVIDO,",
    "       (SELECT COUNT(*) FROM VORKA_PCP.LOTE_ENTRADA L",
    "         WHERE L.NUMERO_CAIXA = :NUMERO_CAIXA",
    "           AND (NVL(L.EXPEDIDO, 0) = 1 OR L.ID_ITEM_PEDIDO_LOTE IS NOT NULL)) EXPEDIDO,",
    "       (SELECT COUNT(*) FROM VORKA_PCP.LOTE_ENTRADA L, VORKA_VEN.ITEM_RECEPCAO_PRODUTO I,",
    "               VORKA_VEN.RECEPCAO_PRODUTO R",
    "         WHERE L.NUMERO_CAIXA = :NUMERO_CAIXA AND I.ID_ITEM_RECEPCAO_PRODUTO = "
    "L.ID_ITEM_RECEPCAO_PRODUTO",
    "           AND R.ID_RECEPCAO_PRODUTO = I.ID_RECEPCAO_PRODUTO",
    "           AND R.CODIGO_EMPRESA = :CODIGO_EMPRESA) TEM_RECEPCAO,",
    "       (SELECT COUNT(*) FROM VORKA_VEN.ITEM_PEDIDO_LOTE IPL",
    "         WHERE IPL.NUMERO_CAIXA = :NUMERO_CAIXA",
    "           AND EXISTS (SELECT 1 FROM VORKA_PCP.LOTE_ENTRADA L",
    "                        WHERE L.ID_ITEM_PEDIDO_LOTE = IPL.ID_ITEM_PEDIDO_LOTE)) TEM_ITEM_LOTE,",
    "       (SELECT COUNT(*) FROM VORKA_VEN.ITEM_PEDIDO_LOTE IPL, VORKA_VEN.ITEM_PEDIDO IP, VORKA_VEN.PEDIDO "
    "P",
    "         WHERE IPL.NUMERO_CAIXA = :NUMERO_CAIXA AND IP.SEQUENCIAL_ITEM_PEDIDO = "
    "IPL.SEQUENCIAL_ITEM_PEDIDO",
    "           AND P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO",
    "           AND (P.SITUACAO = 'F' OR (P.SITUACAO = 'C' AND EXISTS (SELECT 1 FROM VORKA_MAT.NOTA_SAIDA NS",
    "                 WHERE NS.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)))) FATURADO",
    "  FROM VORKA_PCP.LOTE_ENTRADA LE, VORKA_VEN.PRODUTO PR",
    " WHERE LE.NUMERO_CAIXA = :NUMERO_CAIXA",
    "   AND PR.SEQUENCIAL_PRODUTO = LE.SEQUENCIAL_PRODUTO",
    "   AND (LE.ID_ITEM_RECEPCAO_PRODUTO IS NULL OR EXISTS (SELECT 1",
    "          FROM VORKA_VEN.ITEM_RECEPCAO_PRODUTO I, VORKA_VEN.RECEPCAO_PRODUTO R",
    "         WHERE I.ID_ITEM_RECEPCAO_PRODUTO = LE.ID_ITEM_RECEPCAO_PRODUTO",
    "           AND R.ID_RECEPCAO_PRODUTO = I.ID_RECEPCAO_PRODUTO AND R.CODIGO_EMPRESA = :CODIGO_EMPRESA))",
    "UNION ALL",
    "SELECT 'CONSISTENCIA' TIPO, DECODE(:TRANSFERENCIA, 1, 1, 2) PRIORIDADE, NULL ID_LOTE_ENTRADA,",
    "       TO_CHAR(C.NUMERO_CAIXA) NUMERO_CAIXA, C.PESO, C.QUANTIDADE, C.DATA_PRODUCAO, NULL DATA_ABATE,",
    "       C.SEQUENCIAL_PRODUTO, 0 TARA_EMBALAGEM, 0 TARA_CAIXA, 0 TARA_TOTAL, 0 CANCELADO,",
    "       NULL ID_LINHA_PRODUCAO, PR.CODIGO_PRODUTO, PR.TIPO_CLASSIFICACAO, PR.MOVIMENTACAO_PRODUCAO,",
    "       0 RECEBIDO, 0 RECEBIDO_EXPORTACAO, 0 DEVOLVIDO, 0 EXPEDIDO, 0 TEM_RECEPCAO, 0 TEM_ITEM_LOTE,",
    "       0 FATURADO",
    "  FROM VORKA_VEN.CONSISTENCIA_ITEM_RECEPCAO C, VORKA_VEN.PRODUTO PR",
    " WHERE TO_CHAR(C.NUMERO_CAIXA) = :NUMERO_CAIXA",
    "   AND C.CODIGO_EMPRESA_DESTINO = :CODIGO_EMPRESA",
    "   AND PR.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO",
    ") X",
    " ORDER BY X.PRIORIDADE, X.ID_LOTE_ENTRADA, X.DATA_PRODUCAO DESC",
};

// The EAN match of one step; the product code narrows it unless it is 0.
const char* const kLocalizaProduto[] = {
    "SELECT /*PRG#315*/ DISTINCT P.CODIGO_PRODUTO, P.SEQUENCIAL_PRODUTO, P.TIPO_CLASSIFICACAO,",
    "       P.MOVIMENTACAO_PRODUCAO",
    "  FROM VORKA_VEN.PRODUTO P, VORKA_VEN.PRODUTO_EAN E",
    " WHERE E.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO",
    "   AND LPAD(TRIM(E.CODIGO_EAN), 13, '0') LIKE :CODIGO_BARRA ESCAPE '\\'",
    "   AND (:CODIGO_PRODUTO = 0 OR P.CODIGO_PRODUTO = :CODIGO_PRODUTO)",
};

// The two steps of the EAN match: EANs ending with the field, then EANs beginning with it.
enum class PassoEan { Final, Inicio };
// The order is the priority: the search stops at the first step that finds anything, so a match at
// the end of an EAN wins over one at the beginning.
const PassoEan kPassosEan[] = {PassoEan::Final, PassoEan::Inicio};

// The newline between the lines also separates SQL words, so a line need not end in a space. Array
// entries written as two adjacent literals without a comma are one line of the statement.
template <size_t N>
void Texto(platform::Query& q, const char* const (&linhas)[N]) {
    QStringList texto;
    for (const char* linha : linhas)
        texto << QString::fromUtf8(linha);
    q.SQL().SetText(texto.join(QLatin1Char('\n')));
}

} // namespace

// Layout is left on the row that was found, and its previous result is replaced. Without a row the
// returned field keeps position 0 and 0 characters, which TrechoCodigo turns into empty text and
// DecimaisCodigo into its default.
CampoLayout LeCampoLayout(platform::Query& Layout, int Tamanho, const QString& Coluna) {
    LocalizaParametrosCodigoBarras(Layout, Tamanho, Coluna);
    CampoLayout campo;
    if (Layout.IsEmpty())
        return campo;
    campo.existe = true;
    campo.posicao = static_cast<int>(Layout.FieldByName(QStringLiteral("POSICAO")).AsInteger());
    campo.digitos = static_cast<int>(Layout.FieldByName(QStringLiteral("QTD_DIGITOS")).AsInteger());
    return campo;
}

// Layout positions count from 1 and QString from 0, hence the subtraction. From "1234567890",
// position 3 with length 4 gives "3456", and position 9 with length 5 gives just "90".
QString TrechoCodigo(const QString& Codigo, int Posicao, int Tamanho) {
    // The length needs the check too: QString::mid takes a negative length as "up to the end" and
    // would return the whole rest of the code.
    if (Posicao < 1 || Tamanho < 1)
        return {};
    return Codigo.mid(Posicao - 1, Tamanho);
}

// Sets only the text; the parameters are filled by LocalizaCaixa. Besides the columns of the two
// sources, the statement derives BANDA from the box number: with exactly 16 characters, an "A" in
// the 15th gives '1' and a "B" gives '2'; otherwise it is null.
void PreparaLocalizaCaixa(platform::Query& Query) {
    Texto(Query, kLocalizaCaixa);
}

// Query must already carry the statement from PreparaLocalizaCaixa. Several rows may come back,
// and the ordering puts the preferred source on the first one: for a transfer the expected boxes
// get priority 1 and the entry lots 2, otherwise the reverse. Expected boxes have no lot id, so
// among themselves the production date, newest first, decides.
void LocalizaCaixa(platform::Query& Query, const QString& NumeroCaixa, const QVariant& CodigoEmpresa,
                   bool Transferencia) {
    Query.Close();
    Query.ParamByName(QStringLiteral("NUMERO_CAIXA")).SetAsString(NumeroCaixa);
    // The company arrives as a QVariant, so the numeric type is stated explicitly instead of being
    // left to the variant's content.
    Query.ParamByName(QStringLiteral("CODIGO_EMPRESA"))
        .SetTypedValue(platform::FieldType::ftFloat, CodigoEmpresa);
    Query.ParamByName(QStringLiteral("TRANSFERENCIA")).SetAsInteger(Transferencia ? 1 : 0);
    Query.Open();
}

QString EscapaLike(const QString& Texto) {
    QString escapado;
    escapado.reserve(Texto.size());
    for (const QChar c : Texto) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            escapado += QLatin1Char('\\');
        escapado += c;
    }
    return escapado;
}

// Stored EANs are compared after padding to 13 characters, so an EAN of 8 digits carries five
// leading zeros: the field 12345670 matches 0000012345670 in the first step, by its ending. LPAD
// also cuts longer values to 13, so a field of more than 13 characters finds nothing.
ProdutoEan LocalizaProdutoEan(const QString& Ean, double CodigoProduto) {
    ProdutoEan produto;
    // An empty field is no EAN at all (as a pattern it would fit every product).
    if (Ean.isEmpty())
        return produto;
    platform::Query q(kDataBase); // Q_LocalizaProduto
    Texto(q, kLocalizaProduto);
    // Escaping comes before the % is attached, so the added one stays a wildcard while those from
    // the label do not.
    const QString literal = EscapaLike(Ean);
    for (const PassoEan passo : kPassosEan) {
        const QString padrao =
            passo == PassoEan::Final ? QStringLiteral("%") + literal : literal + QStringLiteral("%");
        q.Close();
        q.ParamByName(QStringLiteral("CODIGO_BARRA")).SetAsString(padrao);
        q.ParamByName(QStringLiteral("CODIGO_PRODUTO")).SetAsFloat(CodigoProduto);
        q.Open();
        // Only an empty result leads to the second step; an ambiguous first step ends the search
        // below.
        if (q.IsEmpty())
            continue;
        // Products are counted by their sequence number, not by rows, so several rows of one
        // product would not count as ambiguous.
        QSet<double> produtos;
        for (q.First(); !q.Eof(); q.Next())
            produtos.insert(q.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).AsFloat());
        if (produtos.size() > 1) {
            // The product fields stay empty here, so a caller has to look at situacao before using
            // them.
            produto.situacao = ProdutoEan::Ambiguo;
            return produto;
        }
        // The counting loop left the query past its last row; it must go back before the fields
        // are read.
        q.First();
        produto.situacao = ProdutoEan::Encontrado;
        produto.codigoProduto = q.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString();
        produto.sequencialProduto = q.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).AsFloat();
        produto.tipoClassificacao = q.FieldByName(QStringLiteral("TIPO_CLASSIFICACAO")).AsString();
        produto.movimentacaoProducao = q.FieldByName(QStringLiteral("MOVIMENTACAO_PRODUCAO")).AsString();
        return produto;
    }
    return produto;
}

// With 3 decimals, "012345" gives 12.345.
double PesoCodigo(const QString& Digitos, int Decimais) {
    return platform::StrToFloat(Digitos) / std::pow(10.0, Decimais);
}

// The pairs are turned round to day/month/year for StrToDate: "240315" becomes 15/3/24.
platform::TDateTime DataProducaoCodigo(const QString& Seis) {
    // A pair beyond the end of the text is empty and becomes 1, so "2403" gives the first of
    // March. A pair "00" is a valid number and stays 0, so it is not replaced by 1.
    const auto parte = [&Seis](int inicio) { return platform::StrToIntDef(Seis.mid(inicio, 2), 1); };
    const int ano = parte(0);
    const int mes = parte(2);
    const int dia = parte(4);
    return platform::StrToDate(QString::number(dia) + QLatin1Char('/') + QString::number(mes) +
                               QLatin1Char('/') + QString::number(ano));
}

// The code itself may say how many decimals its weights have: a "2" in that field makes PesoCodigo
// read "01234" as 12.34. Absence is judged by position 0, not by existe, so a field that is placed
// but unreadable gives 0 decimals and not 3.
int DecimaisCodigo(const QString& Codigo, const CampoLayout& Campo) {
    if (Campo.posicao == 0)
        return 3;
    return platform::StrToIntDef(TrechoCodigo(Codigo, Campo.posicao, Campo.digitos), 0);
}

} // namespace plant
