// Box numbering and the checks of a label request.
#include "core/U_VORKA.h"
#include "devices/U_GeraEtiquetaProducao.h"
#include "devices/U_RastreioOrigem.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/base/Text.h"
#include "platform/data/Field.h"
#include "platform/data/Query.h"

#include <cmath>
#include <optional>

namespace plant {

namespace {

// Put first in each statement that is assembled line by line here. The pieces-left text already
// carries the same tag in its own first line, so TraceablePieces does not add it again.
const QString kTag = QStringLiteral("/*PRG #8214*/");

// The outcome of a failed check: the message and the size handed to ExibeMensagemSincronizada with
// it. An empty optional of this type means the check passed. An empty text still refuses the
// label, but nothing is shown to the operator.
struct Recusa {
    QString texto;
    int tamanho;
};
using Verificacao = std::optional<Recusa>;

// QVariant has no long double type, so the value is narrowed to double first. Whole ids stay exact
// up to 2^53.
QVariant Numero(long double value) {
    return QVariant(static_cast<double>(value));
}

QString TextoNumero(long double value) {
    return platform::FloatToStr(static_cast<double>(value));
}

// Gives an id held in a variant as number text when it converts to a number, and otherwise as its
// plain text, so a non-numeric value still appears in messages.
QString TextoVariant(const QVariant& value) {
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok ? platform::FloatToStr(number) : value.toString();
}

// Runs a lookup and reduces it to found or not found. An invalid value, a null and any standard
// exception all count as not found, so for the callers a database error looks the same as a
// missing row and leads to the same refusal.
bool Encontrado(const std::function<QVariant()>& busca) {
    try {
        const QVariant v = busca();
        return v.isValid() && !v.isNull();
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

// The heads that entered the order (boning weighings, and carcasses fit for the item's sales
// order or, without one, for a home-market destination) times the item's factor, less what the
// order already produced of the product, of its group and of its compositions.
const char* const kSqlPecasRestantes =
    "/*PRG #8214*/\n"
    "SELECT ROUND(\n"
    "  (NVL((SELECT COUNT(*) FROM VORKA_PEC.PESAGEM_DESOSSA PD, VORKA_PCP.ORDEM_PRODUCAO OP,\n"
    "          VORKA_PCP.LINHA_PRODUCAO LP\n"
    "        WHERE OP.ID_ORDEM_PRODUCAO = PD.ID_ORDEM_PRODUCAO AND OP.ID_TABELA_PCP = IT.ID_TABELA_PCP\n"
    "          AND LP.ID_LINHA_PRODUCAO = OP.ID_LINHA_PRODUCAO AND LP.TIPO_PROCESSO = 'D'), 0)\n"
    " + NVL((SELECT COUNT(*) FROM VORKA_PEC.CARCACA_PESAGEM CP, VORKA_PEC.LOTE_ABATE LA,\n"
    "          VORKA_PEC.ORDEM_COMPRA_GADO OC, VORKA_PEC.REGISTRO_ABATE RA, VORKA_PCP.LINHA_PRODUCAO LC\n"
    "        WHERE LA.ID_LOTE_ABATE = CP.ID_LOTE_ABATE\n"
    "          AND OC.ID_ORDEM_COMPRA_GADO = LA.ID_ORDEM_COMPRA_GADO\n"
    "          AND RA.ID_REGISTRO_ABATE = CP.ID_REGISTRO_ABATE\n"
    "          AND TRUNC(RA.DATA_ABATE) = TRUNC(TP.DATA_ABATE_PROGRAMADA)\n"
    "          AND RA.CODIGO_EMPRESA = TP.CODIGO_EMPRESA\n"
    "          AND LC.ID_LINHA_PRODUCAO = CP.ID_LINHA_PRODUCAO AND LC.TIPO_PROCESSO = 'M'\n"
    "          AND (EXISTS (SELECT 1 FROM VORKA_VEN.ORDEM_VENDA OV, VORKA_PEC.DESTINO_ABATE DV\n"
    "                       WHERE OV.ID_ORDEM_VENDA = IT.ID_ORDEM_VENDA\n"
    "                         AND DV.ID_DESTINO_ABATE = OV.ID_DESTINO_ABATE\n"
    "                         AND ((DV.MODELO_RASTREABILIDADE = 'N' AND OC.CLASSIFICACAO IN ('EX', 'NR'))\n"
    "                           OR (DV.MODELO_RASTREABILIDADE IN ('S', 'B') AND OC.CLASSIFICACAO = 'EX')))\n"
    "            OR (IT.ID_ORDEM_VENDA IS NULL\n"
    "                AND EXISTS (SELECT 1 FROM VORKA_PEC.DESTINO_ABATE DR\n"
    "                            WHERE DR.ID_DESTINO_ABATE = RA.ID_DESTINO_ABATE\n"
    "                              AND DR.MERCADO_INTERNO = 1 AND DR.TIPO_DESTINO = 'D')))), 0))\n"
    "  * NVL(IT.FATOR_RASTREABILIDADE_DESOSSA, 0)\n"
    "  - (NVL((SELECT SUM(LE.QUANTIDADE) FROM VORKA_PCP.LOTE_ENTRADA LE\n"
    "          WHERE LE.ID_TABELA_PCP = IT.ID_TABELA_PCP\n"
    "            AND LE.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO), 0)\n"
    "   + NVL((SELECT ROUND(SUM(LE.QUANTIDADE / DECODE(NVL(IO.FATOR_RASTREABILIDADE_DESOSSA, 1), 0, 1,\n"
    "                                                  NVL(IO.FATOR_RASTREABILIDADE_DESOSSA, 1)))\n"
    "                       * NVL(IT.FATOR_RASTREABILIDADE_DESOSSA, 0), 2)\n"
    "          FROM VORKA_PCP.LOTE_ENTRADA LE, VORKA_PCP.ITEM_TABELA_PCP IO, VORKA_VEN.PRODUTO PO\n"
    "          WHERE LE.ID_TABELA_PCP = IT.ID_TABELA_PCP AND IO.ID_ITEM_TABELA_PCP = LE.ID_ITEM_TABELA_PCP\n"
    "            AND PO.SEQUENCIAL_PRODUTO = LE.SEQUENCIAL_PRODUTO\n"
    "            AND PO.ID_GRUPO_PRODUTO = P.ID_GRUPO_PRODUTO\n"
    "            AND LE.SEQUENCIAL_PRODUTO <> IT.SEQUENCIAL_PRODUTO), 0)\n"
    "   + NVL((SELECT MAX(QUANTIDADE_PRODUTO)\n"
    "          FROM (SELECT SUM(LE.QUANTIDADE) QUANTIDADE_PRODUTO\n"
    "                FROM VORKA_PCP.LOTE_ENTRADA LE, VORKA_VEN.PRODUTO PC\n"
    "                WHERE LE.ID_TABELA_PCP = IT.ID_TABELA_PCP\n"
    "                  AND PC.SEQUENCIAL_PRODUTO = LE.SEQUENCIAL_PRODUTO\n"
    "                  AND EXISTS (SELECT 1\n"
    "                              FROM VORKA_VEN.GRUPO_PRODUTO G, VORKA_PCP.FAMILIA_COMPOSICAO_PRODUTO FC\n"
    "                              WHERE G.ID_GRUPO_PRODUTO = P.ID_GRUPO_PRODUTO\n"
    "                                AND FC.ID_FAMILIA = G.ID_FAMILIA\n"
    "                                AND FC.ID_GRUPO_PRODUTO = PC.ID_GRUPO_PRODUTO)\n"
    "                GROUP BY LE.SEQUENCIAL_PRODUTO)), 0)\n"
    "   + NVL((SELECT SUM(LE.QUANTIDADE) FROM VORKA_PCP.LOTE_ENTRADA LE\n"
    "          WHERE LE.ID_TABELA_PCP = IT.ID_TABELA_PCP\n"
    "            AND EXISTS (SELECT 1 FROM VORKA_PCP.GRUPO_COMPOSICAO_PRODUTO GC\n"
    "                        WHERE GC.ID_GRUPO_PRODUTO = P.ID_GRUPO_PRODUTO\n"
    "                          AND GC.SEQUENCIAL_PRODUTO = LE.SEQUENCIAL_PRODUTO)), 0)), 2)\n"
    "  PECAS_RESTANTES\n"
    "FROM VORKA_PCP.ITEM_TABELA_PCP IT, VORKA_VEN.PRODUTO P, VORKA_PCP.TABELA_PCP TP\n"
    "WHERE IT.ID_ITEM_TABELA_PCP = :ID_ITEM_TABELA_PCP AND P.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO\n"
    "  AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO AND TP.ID_TABELA_PCP (+) = IT.ID_TABELA_PCP";

// Works in two steps with separate error handling. The first loads the line's factory code into
// the label, where FactoryCode later reads it; the second builds the number from the company's
// mask and the box sequence. An error in the first step does not stop the second, while an error
// in the second returns an empty string, so callers must treat an empty result as no number.
QString TGeraEtiquetaTesteira::GeraNumeroCaixa() {
    try {
        platform::Query q(dataBaseNameThread);
        q.SQL().Add(kTag);
        q.SQL().Add(QStringLiteral("select codigo_fabrica from vorka_pcp.linha_producao"));
        q.SQL().Add(QStringLiteral("where id_linha_producao = :id_linha_producao"));
        q.ParamByName(QStringLiteral("id_linha_producao"))
            .SetAsFloat(static_cast<double>(etiqueta.idLinhaProducao));
        q.Open();
        // A line that is not found clears the code, unlike a database error, which keeps the
        // earlier one. Clearing matters because FactoryCode tests for an empty code.
        etiqueta.codigoFabricaCodBar = q.IsEmpty() ? QString() : q.Fields(0).AsString();
    } catch (const std::exception&) {
        // the factory code stays as it was
    }
    try {
        platform::Query q(dataBaseNameThread);
        q.SQL().Add(kTag);
        q.SQL().Add(QStringLiteral("select p.*, e.sif, p.imprime_empresa"));
        q.SQL().Add(QStringLiteral("  from vorka_pcp.parametro_numero_etiqueta p, vorka_fis.empresa e"));
        q.SQL().Add(QStringLiteral(" where e.codigo_empresa = p.codigo_empresa"));
        q.SQL().Add(QStringLiteral("   and p.codigo_empresa = :codigo_empresa"));
        // The numbering parameters belong to a company, so the company is first looked up from the
        // label's production line. A null company matches no row in the SQL comparison, and the
        // default mask below then applies.
        const QVariant empresa =
            BuscaValor(QStringLiteral("VORKA_PCP.LINHA_PRODUCAO"), QStringLiteral("CODIGO_EMPRESA"),
                       QStringLiteral("ID_LINHA_PRODUCAO"), QString(), Numero(etiqueta.idLinhaProducao));
        q.ParamByName(QStringLiteral("codigo_empresa")).SetTypedValue(platform::FieldType::ftFloat, empresa);
        q.Open();
        QString mascara =
            q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("formato_numero_caixa")).AsString();
        // Covers both a company without a parameter row and a row whose mask is blank. With this
        // mask the sequence value 123 becomes "00000123".
        if (mascara.isEmpty())
            mascara = QStringLiteral("00000000");
        QString numero =
            platform::FormatFloat(mascara, ProximoSequencial(QStringLiteral("VORKA_PCP.SQ_NUMERO_CAIXA")));
        // The factory code goes after the sequence, padded to three digits: "00000123" with code 7
        // gives "00000123007". The row test comes first because without a row there is no flag to
        // read. The sequence value has already been requested at this point, so an error in the
        // conversion returns an empty number after that request.
        if (!q.IsEmpty() && q.FieldByName(QStringLiteral("imprime_empresa")).AsInteger() == 1)
            numero += platform::FormatFloat(QStringLiteral("000"),
                                            platform::StrToFloat(etiqueta.codigoFabricaCodBar));
        return numero;
    } catch (const std::exception&) {
        return {};
    }
}

namespace {

// What the checks of one label share: the request, the job's database and its prepared
// pieces-left statement, the server's time taken before the first check, and what the order
// check found of the lot for the check after it.
struct LabelChecks {
    // References into the job, so this object must not outlive the ValidaEtiqueta call that builds
    // it. That call fills the members by position, which makes their order here significant.
    const TEtiqueta& e;
    const QString& database;
    // A reference to the job's own pointer: the statement TraceablePieces creates on first use
    // stays with the job and serves later labels too.
    std::unique_ptr<platform::Query>& piecesLeft;
    // Read once per validation, so ProductionDate and Expiry judge the label against the same
    // moment.
    double now = 0;
    // Written by OrderGiven and read by LotGiven. It starts false, so LotGiven would refuse each
    // label if it ran before OrderGiven.
    bool lotFound = false;
};

// Pieces left on the order item for a traceable order; a database error fails the label
// without a message.
Verificacao TraceablePieces(LabelChecks& c) {
    const TEtiqueta& e = c.e;
    if (!e.validaPcPrdRastreabilidade)
        return {};
    // The long statement is built only when a label first needs it and then kept. Later labels
    // change nothing but its two parameters.
    if (!c.piecesLeft) {
        c.piecesLeft = std::make_unique<platform::Query>(c.database);
        c.piecesLeft->SQL().Add(QString::fromUtf8(kSqlPecasRestantes));
    }
    platform::Query& q = *c.piecesLeft;
    // The kept statement may still be open from the previous label, so it is closed before the new
    // parameters are set and it is opened again.
    q.Close();
    q.ParamByName(QStringLiteral("CODIGO_PRODUTO")).SetAsString(e.codigoProduto);
    q.ParamByName(QStringLiteral("ID_ITEM_TABELA_PCP"))
        .SetTypedValue(platform::FieldType::ftFloat, e.idItemTabelaPcp);
    try {
        q.Open();
    } catch (const std::exception&) {
        return Recusa{QString(), 0};
    }
    // The query computes heads times the item's factor, less what was produced. With 10 heads, a
    // factor of 2 and 6 pieces of the product made, 14 remain. Pieces of other products in the
    // same group are first converted through their own factor: 8 pieces at factor 4 stand for 2
    // heads, which here take 4 pieces more and leave 10. An item that does not match the product
    // code gives no row and counts as 0 left.
    const double restantes = q.IsEmpty() ? 0 : q.Fields(0).AsFloat();
    // Using up the exact remainder is allowed: with 10 left, a label of 10 pieces passes and one
    // of 11 is refused. The remainder is rounded to two decimals and may be fractional, so 10.5
    // left also refuses 11.
    if (restantes >= e.qtdPC)
        return {};
    return Recusa{QStringLiteral("Rastreabilidade Ativada para esta OP!\n\nQuantidade de Peças informada (") +
                      QString::number(e.qtdPC) +
                      QStringLiteral(") ultrapassou a quantidade restante possível(") +
                      platform::FloatToStr(restantes) +
                      QStringLiteral(") em Relação a Matéria Prima que Entrou na Produção!"),
                  18};
}

// A line of origin "T" that prints the factory code must have one.
Verificacao FactoryCode(LabelChecks& c) {
    // Depends on the code GeraNumeroCaixa stores in the label, so a number generated for the line
    // beforehand decides what is tested here. All three conditions must hold to refuse; lines of
    // other origins pass even without a code.
    const TEtiqueta& e = c.e;
    if (e.origemProcessoLinha == QLatin1String("T") && e.imprimeCodigoFabricaCodBar &&
        e.codigoFabricaCodBar.isEmpty())
        return Recusa{QStringLiteral("É necessário parametrizar o Código de Fábrica no Cadastro de Linhas de "
                                     "Produção! Linha código => ") +
                          TextoNumero(e.idLinhaProducao),
                      20};
    return {};
}

// Both the order and the lot are looked up here; the order is answered here, the lot by the
// next check.
Verificacao OrderGiven(LabelChecks& c) {
    const TEtiqueta& e = c.e;
    // The lookup asks for the very column it searches by, so it only tests that the row exists. An
    // order id that is filled in but unknown is refused with the same message as a missing one.
    const bool ordemEncontrada = Encontrado([&] {
        return BuscaValor(QStringLiteral("VORKA_PCP.TABELA_PCP"), QStringLiteral("ID_TABELA_PCP"),
                          QStringLiteral("ID_TABELA_PCP"), QString(), e.idTabelaPcp);
    });
    // The lot is looked up before the order is judged, so the flag is set whichever way this check
    // ends. LotGiven then needs no query of its own.
    c.lotFound = Encontrado([&] {
        return BuscaValor(QStringLiteral("VORKA_PCP.PARAMETRO_LOTE"), QStringLiteral("Numero_Lote"),
                          QStringLiteral("Numero_Lote"), QString(), e.numeroLote);
    });
    if (!ordemEncontrada)
        return Recusa{QStringLiteral("Ordem de Produção não informada!\nÉ necessário Informar!"), 24};
    return {};
}

Verificacao LotGiven(LabelChecks& c) {
    return c.lotFound ? Verificacao{} : Recusa{QStringLiteral("Informe o Lote!"), 35};
}

// The code is trimmed for the test only, so one made up of blanks counts as missing.
Verificacao ProductGiven(LabelChecks& c) {
    return platform::Trim(c.e.codigoProduto).isEmpty()
               ? Verificacao{Recusa{QStringLiteral("Informe o Produto!"), 35}}
               : Verificacao{};
}

Verificacao PiecesGiven(LabelChecks& c) {
    return c.e.qtdPC == 0 ? Verificacao{Recusa{QStringLiteral("Informe a Quantidade de Peças!"), 35}}
                          : Verificacao{};
}

// Zero is an accepted tare; only a value below it refuses, and only when the request asks for the
// check.
Verificacao TareNotNegative(LabelChecks& c) {
    return c.e.validaTara && c.e.tara < 0
               ? Verificacao{Recusa{QStringLiteral("Tara inválida, não pode ser negativa!"), 30}}
               : Verificacao{};
}

// Tests for exactly zero. The limits of the product's weight are a separate check, WeightRange,
// with a flag of its own.
Verificacao WeightNotZero(LabelChecks& c) {
    return c.e.validaPeso && c.e.pesoLiquido == 0
               ? Verificacao{Recusa{QStringLiteral("Peso inválido!\nPeso 0(zerado)!"), 30}}
               : Verificacao{};
}

Verificacao MinimumPieces(LabelChecks& c) {
    const TEtiqueta& e = c.e;
    // The minimum itself is allowed: with a minimum of 4, a box of 4 passes and a box of 3 is
    // refused.
    if (e.validaQtdMinima && e.qtdPC < e.qtdPcMinima)
        return Recusa{
            QStringLiteral("Quantidade inferior à quantidade mínima exigida para cada caixa!\n( Mínimo: ") +
                QString::number(e.qtdPcMinima) + QStringLiteral(" )"),
            20};
    return {};
}

Verificacao MaximumPieces(LabelChecks& c) {
    const TEtiqueta& e = c.e;
    // The maximum is inclusive as well, so with a maximum of 12 a box of 12 passes and one of 13
    // is refused. Each limit has its own flag and can be on without the other.
    if (e.validaQtdMaxima && e.qtdPC > e.qtdPcMaxima)
        return Recusa{
            QStringLiteral("Quantidade superior à quantidade máxima permitida para cada caixa! ( Máximo: ") +
                QString::number(e.qtdPcMaxima) + QStringLiteral(" )"),
            20};
    return {};
}

// The order item of the product: paused, concluded or already produced by hand refuses; a
// database error is shown as it came.
Verificacao ItemState(LabelChecks& c) {
    // The item must match both its id and the product code. If the two do not belong together no
    // row comes back, and the label passes this check.
    const TEtiqueta& e = c.e;
    platform::Query q(c.database);
    q.SQL().Add(kTag);
    q.SQL().Add(QStringLiteral("select i.situacao, i.quantidade_produzida"));
    q.SQL().Add(QStringLiteral("  from vorka_pcp.item_tabela_pcp i, vorka_ven.produto p"));
    q.SQL().Add(QStringLiteral(" where p.sequencial_produto = i.sequencial_produto"));
    q.SQL().Add(QStringLiteral("   and i.id_item_tabela_pcp = :id_item_tabela_pcp"));
    q.SQL().Add(QStringLiteral("   and p.codigo_produto = :codigo_produto"));
    // Setting the parameters is inside the block too, so a platform error there is also turned
    // into a refusal with its message. Other exception types are not caught here and leave
    // ValidaEtiqueta.
    try {
        q.ParamByName(QStringLiteral("id_item_tabela_pcp"))
            .SetTypedValue(platform::FieldType::ftFloat, e.idItemTabelaPcp);
        q.ParamByName(QStringLiteral("codigo_produto")).SetAsString(e.codigoProduto);
        q.Open();
    } catch (const platform::Exception& erro) {
        return Recusa{erro.message(), 12};
    }
    if (q.IsEmpty())
        return {};
    const QString situacao = q.Fields(0).AsString();
    if (situacao == QLatin1String("P"))
        return Recusa{QStringLiteral("Item em Pausa!"), 35};
    if (situacao == QLatin1String("C"))
        return Recusa{QStringLiteral("Item já concluído!"), 35};
    // Reached only when the item is neither paused nor concluded. Any produced quantity above zero
    // on the item itself blocks the label, since it is read as production entered by hand.
    if (q.Fields(1).AsFloat() > 0)
        return Recusa{
            QStringLiteral("Operação não permitida! Já existe lançamento de produção manual para este "
                           "produto ") +
                e.codigoProduto + QStringLiteral(" e OP ") + TextoVariant(e.idTabelaPcp) +
                QStringLiteral(" !"),
            18};
    return {};
}

Verificacao ProductLanguage(LabelChecks& c) {
    const TEtiqueta& e = c.e;
    if (!e.validaIdiomaProduto)
        return {};
    const bool achou = Encontrado([&] {
        return BuscaValor(QStringLiteral("VORKA_VEN.PRODUTO_PCP"), QStringLiteral("DESCRICAO"),
                          QStringLiteral("SEQUENCIAL_PRODUTO"),
                          QStringLiteral("ID_IDIOMA = ") + TextoVariant(e.idIdioma).replace(u',', u'.'),
                          e.sequencialProduto);
    });
    return achou
               ? Verificacao{}
               : Verificacao{Recusa{QStringLiteral("Idioma não cadastrado para o produto selecionado!"), 20}};
}

Verificacao WeightRange(LabelChecks& c) {
    const TEtiqueta& e = c.e;
    // Both limits are inclusive. For a range of 10.000 to 12.500, a weight of 12.500 passes and
    // 12.501 is refused. The message shows the limits with three decimals, so a weight just
    // outside can still be told apart from the limit.
    if (e.validaPesoMinimoMaximo && (e.pesoLiquido > e.pesoMaximo || e.pesoLiquido < e.pesoMinimo))
        return Recusa{
            QStringLiteral("Peso inválido!\nDeve estar entre ") +
                platform::FormatFloat(QStringLiteral("0.000 Kg"), static_cast<double>(e.pesoMinimo)) +
                QStringLiteral(" e ") +
                platform::FormatFloat(QStringLiteral("0.000 Kg"), static_cast<double>(e.pesoMaximo)),
            23};
    return {};
}

// The production date may lie at most the warehouse company's future days after today;
// failures are ignored.
Verificacao ProductionDate(LabelChecks& c) {
    const TEtiqueta& e = c.e;
    // This flag switches the production date check. Expiry does not look at it and runs for each
    // label that gets that far.
    if (!e.validarDataValidade)
        return {};
    try {
        platform::Query q(c.database);
        q.SQL().Add(kTag);
        q.SQL().Add(QStringLiteral("select NVL(pm.dias_futuros_estoque,0) dias"));
        q.SQL().Add(QStringLiteral("  from vorka_ven.produto p, vorka_mat.almoxarifado a, "
                                   "vorka_mat.parametro_materiais pm"));
        q.SQL().Add(QStringLiteral(" where a.codigo_almoxarifado = p.codigo_almoxarifado"));
        q.SQL().Add(QStringLiteral("   and pm.codigo_empresa = a.codigo_empresa"));
        q.SQL().Add(QStringLiteral("   and p.codigo_produto = :codigo_produto"));
        q.ParamByName(QStringLiteral("codigo_produto")).SetAsString(e.codigoProduto);
        q.Open();
        // Without a row linking the product to its warehouse and that company's parameters there
        // is no limit to apply, and the date is accepted. A row whose day count is null is
        // different: it counts as 0 and allows nothing later than today.
        if (q.IsEmpty())
            return {};
        // Both sides are cut to whole days, so the time of day plays no part. With a server time
        // of 45000.6 and 3 future days the limit is 45003; a production date of 45003.9 still
        // passes and 45004.0 is refused.
        const double limite = platform::DateOf(c.now) + q.Fields(0).AsFloat();
        if (platform::DateOf(e.dataProducao) > limite)
            return Recusa{QStringLiteral("Data de Produção(") + platform::DateToStr(e.dataProducao) +
                              QStringLiteral(") inválida!!\nA maior data possível setada nos parâmetros de "
                                             "Materiais (parâmetro \"Dias Futuro Estoque\") é ") +
                              platform::DateToStr(limite) +
                              QStringLiteral(".\nAltere o parâmetro ou modifique a data de produção na Ordem "
                                             "de Produção."),
                          20};
    } catch (const std::exception&) {
    }
    return {};
}

Verificacao Expiry(LabelChecks& c) {
    const TEtiqueta& e = c.e;
    // Here the time of day does count, unlike in ProductionDate. A validity that holds only
    // today's date stands for midnight and is already below the server's time, so it is refused.
    if (e.dataValidade < c.now)
        return Recusa{QStringLiteral("Data de Validade(") + platform::DateToStr(e.dataValidade) +
                          QStringLiteral(") inválida!!"),
                      20};
    return {};
}

// With yield on, a boning order must have been started; failures are ignored.
Verificacao OrderStarted(LabelChecks& c) {
    const TEtiqueta& e = c.e;
    // The operation "RE" is exempted here because the table runs this check for every label,
    // including those that skip the production order checks.
    if (!e.utilizaRendimento || e.origemProcessoLinha != QLatin1String("D") ||
        e.operacaoProcessoTela == QLatin1String("RE"))
        return {};
    try {
        platform::Query q(c.database);
        q.SQL().Add(kTag);
        q.SQL().Add(
            QStringLiteral("select substr(vorka_pcp.pkg_historico_horas_tabela_pcp.situacao_tabela_pcp("
                           ":id_tabela_pcp), 1, 30) situacao from dual"));
        q.ParamByName(QStringLiteral("id_tabela_pcp"))
            .SetTypedValue(platform::FieldType::ftFloat, e.idTabelaPcp);
        q.Open();
        // The status must be exactly this word, including its capital; any other text, or an empty
        // one, refuses. Selecting from dual gives one row, so there is no empty result to test
        // for. The cut to 30 characters leaves the 8-letter word whole.
        if (q.Fields(0).AsString() != QLatin1String("Iniciada"))
            return Recusa{QStringLiteral("Ordem de Produção não Iniciada pelo Controle de Produção!"), 25};
    } catch (const std::exception&) {
    }
    return {};
}

// With yield on, a boning product must reach a raw material through its group's family;
// failures are ignored.
Verificacao YieldParameter(LabelChecks& c) {
    const TEtiqueta& e = c.e;
    // Narrower than OrderStarted in one way and wider in another: it also requires producao to be
    // 1, but does not exempt the operation "RE".
    if (!e.utilizaRendimento || e.origemProcessoLinha != QLatin1String("D") || e.producao != 1)
        return {};
    try {
        platform::Query q(c.database);
        q.SQL().Add(kTag);
        q.SQL().Add(QStringLiteral("select 1"));
        q.SQL().Add(QStringLiteral("  from vorka_ven.produto p, vorka_ven.grupo_produto g,"));
        q.SQL().Add(QStringLiteral(
            "       vorka_pcp.familia_materia_prima f, vorka_mat.material m, vorka_ven.produto pm"));
        q.SQL().Add(QStringLiteral(" where g.id_grupo_produto = p.id_grupo_produto"));
        q.SQL().Add(QStringLiteral("   and f.id_familia = g.id_familia"));
        q.SQL().Add(QStringLiteral("   and m.codigo_material = f.codigo_material"));
        q.SQL().Add(QStringLiteral("   and pm.codigo_material = m.codigo_material"));
        q.SQL().Add(QStringLiteral("   and p.sequencial_produto = :sequencial_produto"));
        q.ParamByName(QStringLiteral("sequencial_produto")).SetAsFloat(e.sequencialProduto);
        q.Open();
        // The query follows the chain from product to group, family, raw material, material and
        // back to a product holding that material. The joins are all inner, so one absent link is
        // enough to leave the result empty. The value selected has no meaning; only the presence
        // of a row counts.
        if (q.IsEmpty())
            return Recusa{QStringLiteral("Rendimento ativado!!!\nProduto ") +
                              platform::Trim(e.codigoProduto) +
                              QStringLiteral(" não possui \"parâmetro de rendimento\" cadastrado.\nProcesso "
                                             "abortado!"),
                          25};
    } catch (const std::exception&) {
    }
    return {};
}

// A kilogram origin item must have the label's weight left to produce.
Verificacao OriginBalance(LabelChecks& c) {
    const TEtiqueta& e = c.e;
    // A label not tied to an origin item has no balance to respect. There is no catch in this
    // check, so an exception from the lookup below ends the validation by leaving ValidaEtiqueta.
    if (e.idRastreioOrigem.isNull())
        return {};
    const TRastreioOrigem item = RetornaRastreioOrigem(e.idRastreioOrigem.toDouble());
    // The whole balance may be used: with 20 kg left, a label of 20 passes and one of 20.5 is
    // refused. The unit is compared in capitals, so "kg" counts too, and items in any other unit
    // are not limited here.
    if (e.pesoLiquido > item.saldoProduzir && item.unidadeMedida.toUpper() == QLatin1String("KG"))
        return Recusa{MensagemSaldoRastreio(item), 18};
    return {};
}

// Which labels a check applies to: origin "T" and the operations "RE" and "RP" skip the
// checks of the production order.
enum class Applies { EveryLabel, WithOrder };

// One row of the table below. A new check is a function of this shape plus a row; whatever it must
// hand to a later check goes through LabelChecks, as OrderGiven does for LotGiven.
struct LabelCheck {
    Applies applies;
    Verificacao (*check)(LabelChecks&);
};

// The checks in the order they run; the first refusal ends the validation.
const LabelCheck kLabelChecks[] = {
    {Applies::EveryLabel, TraceablePieces}, // pieces left on a traceable order
    {Applies::EveryLabel, FactoryCode},     // origin "T" printing the factory code
    {Applies::WithOrder, OrderGiven},       // looks up the order and the lot
    {Applies::WithOrder, LotGiven},         // the lot found above
    {Applies::WithOrder, ProductGiven},     // a product code
    {Applies::WithOrder, PiecesGiven},      // a number of pieces
    {Applies::WithOrder, TareNotNegative},  // when the tare is checked
    {Applies::WithOrder, WeightNotZero},    // when the weight is checked
    {Applies::WithOrder, MinimumPieces},    // pieces per box
    {Applies::WithOrder, MaximumPieces},    // pieces per box
    {Applies::WithOrder, ItemState},        // paused, concluded, produced by hand
    {Applies::WithOrder, ProductLanguage},  // the product's text in the label's language
    {Applies::WithOrder, WeightRange},      // the product's weight range
    {Applies::EveryLabel, ProductionDate},  // at most the stock's future days ahead
    {Applies::EveryLabel, Expiry},          // not before the server's time
    {Applies::EveryLabel, OrderStarted},    // yield on a boning line
    {Applies::EveryLabel, YieldParameter},  // yield on a boning line
    {Applies::EveryLabel, OriginBalance},   // the origin item's balance
};

// A generic order item is closed when this label reaches its quantity with tolerance (by
// units or by weight). It runs only after every check passed, so a refused label closes
// nothing; failures are ignored.
void CloseGenericItem(const LabelChecks& c) {
    const TEtiqueta& e = c.e;
    try {
        platform::Query q(c.database);
        q.SQL().Add(kTag);
        // The outer join to the entry lots keeps an item that has none yet: it still gives one
        // row, with a count of 0, because the count is over the lot's id and not over rows.
        q.SQL().Add(
            QStringLiteral("select count(le.id_lote_entrada) quantidade, sum(le.peso) peso, i.situacao,"));
        // The target is the planned quantity plus its tolerance in percent: 100 planned with 5
        // gives 105. A null tolerance counts as 0 and leaves 100.
        q.SQL().Add(QStringLiteral("       i.quantidade_produzir + (i.quantidade_produzir * "
                                   "NVL(i.tolerancia,0) / 100) quantidade_produzir,"));
        q.SQL().Add(QStringLiteral("       i.sequencial_produto"));
        q.SQL().Add(QStringLiteral(
            "  from vorka_pcp.item_tabela_pcp i, vorka_ven.produto p, vorka_pcp.lote_entrada le"));
        q.SQL().Add(QStringLiteral(" where p.sequencial_produto = i.sequencial_produto"));
        q.SQL().Add(QStringLiteral("   and le.id_item_tabela_pcp (+) = i.id_item_tabela_pcp"));
        q.SQL().Add(QStringLiteral("   and i.id_tabela_pcp = :id_tabela_pcp"));
        q.SQL().Add(QStringLiteral("   and p.codigo_produto = :codigo_produto"));
        q.SQL().Add(QStringLiteral("   and i.id_item_tabela_pcp = :id_item_tabela_pcp"));
        q.SQL().Add(QStringLiteral(" group by i.id_item_tabela_pcp, i.situacao, i.quantidade_produzir, "
                                   "i.tolerancia, i.sequencial_produto"));
        q.ParamByName(QStringLiteral("id_tabela_pcp"))
            .SetTypedValue(platform::FieldType::ftFloat, e.idTabelaPcp);
        q.ParamByName(QStringLiteral("codigo_produto")).SetAsString(e.codigoProduto);
        q.ParamByName(QStringLiteral("id_item_tabela_pcp"))
            .SetTypedValue(platform::FieldType::ftFloat, e.idItemTabelaPcp);
        q.Open();
        // Only an item in state "A" can be closed, so one that is already concluded is not written
        // again and other states are left alone.
        if (q.IsEmpty() || q.FieldByName(QStringLiteral("situacao")).AsString() != QLatin1String("A"))
            return;
        // Adds this label to the lots already recorded. In units a label counts as 1, whatever its
        // number of pieces; for other units its net weight is added to the summed weight.
        const double produzido =
            e.unidadeMedidaProduto == QLatin1String("U")
                ? q.FieldByName(QStringLiteral("quantidade")).AsFloat() + 1
                : q.FieldByName(QStringLiteral("peso")).AsFloat() + static_cast<double>(e.pesoLiquido);
        // The comparison is strict. With a target of 105, 104 lots plus this label make 105 and
        // the item stays open; with 105 lots the total is 106 and it is closed.
        if (!(q.FieldByName(QStringLiteral("quantidade_produzir")).AsFloat() < produzido))
            return;
        platform::Query u(c.database);
        u.SQL().Add(kTag);
        u.SQL().Add(QStringLiteral("update vorka_pcp.item_tabela_pcp set situacao = 'C'"));
        u.SQL().Add(QStringLiteral(" where id_item_tabela_pcp = :id_item_tabela_pcp"));
        u.SQL().Add(QStringLiteral("   and sequencial_produto = :sequencial_produto"));
        u.ParamByName(QStringLiteral("id_item_tabela_pcp"))
            .SetTypedValue(platform::FieldType::ftFloat, e.idItemTabelaPcp);
        // The product number comes from the row just read, not from the request, so the update
        // hits the same item and product whose totals were compared.
        u.ParamByName(QStringLiteral("sequencial_produto"))
            .SetAsFloat(q.FieldByName(QStringLiteral("sequencial_produto")).AsFloat());
        u.ExecSQL();
    } catch (const std::exception&) {
    }
}

} // namespace

// Runs the checks in table order and stops at the first refusal. It only ever sets validouEtq to
// false, so the caller must have set it to true beforehand; a label that passes leaves it
// untouched.
void TGeraEtiquetaTesteira::ValidaEtiqueta() {
    LabelChecks checks{etiqueta, dataBaseNameThread, pecasRestantes_, DataHoraServidor()};
    const TEtiqueta& e = etiqueta;
    // For these labels the 11 checks marked WithOrder are skipped and the other 7 still run. A
    // label of operation "RE" is therefore still tested for pieces left, factory code, dates,
    // yield and origin balance.
    const bool withoutOrder = e.origemProcessoLinha == QLatin1String("T") ||
                              e.operacaoProcessoTela == QLatin1String("RE") ||
                              e.operacaoProcessoTela == QLatin1String("RP");
    // The order of the table matters in two ways: OrderGiven has to come before LotGiven, which
    // reads its result, and the operator sees only the first refusal, so moving a row changes
    // which message appears.
    for (const LabelCheck& step : kLabelChecks) {
        if (step.applies == Applies::WithOrder && withoutOrder)
            continue;
        if (const Verificacao recusa = step.check(checks)) {
            validouEtq = false;
            // A refusal without text, as TraceablePieces gives on a database error, rejects the
            // label silently.
            if (!recusa->texto.isEmpty())
                ExibeMensagemSincronizada(recusa->texto, recusa->tamanho, true);
            return;
        }
    }
    // Reached only when no check refused. Closing writes to the database, so it must stay after
    // the loop. It does not affect the result: the label stays valid even if the closing fails.
    if (e.OrdemProducaoGenerica && !withoutOrder)
        CloseGenericItem(checks);
}

} // namespace plant
