/*
 * Turns a weighing into the data of its boxes: which products to book, what each box weighs, and
 * the code that identifies it. PartesPesagem breaks a product into parts, and each part then goes
 * through CalculaPesoParte with the weighed total. The remaining functions build the box code or
 * look up a product by weight band and an EAN by company. The functions keep no state between
 * calls, and the queries only read.
 */
#include "receiving/PesagemProduto.h"

#include "core/Rotinas.h"
#include "platform/base/Format.h"
#include "platform/data/Query.h"
#include "receiving/LeituraBalanca.h"

#include <cmath>

namespace plant {

namespace {

const QString kBanco = QStringLiteral("Data_Base");

// Reads one type of composition, ordered by component so the parts come out in a stable order.
// Each row swaps roles on the way out: the component becomes the box's product and the product
// asked for becomes produtoComposto.
std::vector<PartePesagem> LeComposicao(double sequencialProduto, const QString& tipo, bool soVenda) {
    platform::Query q(kBanco);
    q.SQL().Add(QStringLiteral("SELECT /*PRG #315*/ C.SEQUENCIAL_PRODUTO, C.SEQUENCIAL_PRODUTO_COMPOSICAO,"));
    q.SQL().Add(QStringLiteral("       C.PERCENTUAL_PESO"));
    q.SQL().Add(QStringLiteral("  FROM VORKA_VEN.COMPOSICAO C, VORKA_VEN.PRODUTO P"));
    q.SQL().Add(QStringLiteral(" WHERE P.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO"));
    q.SQL().Add(QStringLiteral("   AND C.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO"));
    q.SQL().Add(QStringLiteral("   AND C.TIPO = :TIPO"));
    // The flag belongs to the composite product, not the component, so a set flag drops the whole
    // composition; null counts as 0.
    if (soVenda)
        q.SQL().Add(QStringLiteral("   AND NVL(P.ROMANEIO_COMPOSICAO, 0) = 0"));
    q.SQL().Add(QStringLiteral(" ORDER BY C.SEQUENCIAL_PRODUTO_COMPOSICAO"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).SetAsFloat(sequencialProduto);
    q.ParamByName(QStringLiteral("TIPO")).SetAsString(tipo);
    q.Open();
    std::vector<PartePesagem> partes;
    for (q.First(); !q.Eof(); q.Next())
        partes.push_back({q.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO_COMPOSICAO")).AsFloat(),
                          q.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).AsFloat(),
                          q.FieldByName(QStringLiteral("PERCENTUAL_PESO")).AsFloat()});
    return partes;
}

} // namespace

QString CodigoCaixaPesagem(double numeroCaixa, bool comPrefixoEmpresa, const QString& ean, double pesoKg,
                           platform::TDateTime dataRecepcao) {
    // The weight goes in as whole grams, so 12.345 kg becomes "0012345". The lengths add up to 8 +
    // 13 + 7 + 1 + 6 + 2 + 1 = 38, or 41 with the longer number.
    return platform::FormatFloat(
               comPrefixoEmpresa ? QStringLiteral("00000000000") : QStringLiteral("00000000"), numeroCaixa) +
           AlinhaDireita(ean, 13) +
           platform::FormatFloat(QStringLiteral("0000000"), std::round(pesoKg * 1000)) + QStringLiteral("3") +
           platform::FormatDateTime(QStringLiteral("YYMMDD"), dataRecepcao) + QStringLiteral("01") +
           QStringLiteral("A");
}

std::vector<PartePesagem> PartesPesagem(double sequencialProduto, const QString& tipoRecepcao) {
    std::vector<PartePesagem> partes = LeComposicao(sequencialProduto, QStringLiteral("V"), true);
    if (partes.empty() && tipoRecepcao == QLatin1String("E"))
        partes = LeComposicao(sequencialProduto, QStringLiteral("C"), false);
    // Callers get at least one part; the zero composite tells CalculaPesoParte to use the full
    // weight.
    if (partes.empty())
        partes.push_back({sequencialProduto, 0, 0});
    return partes;
}

// With 50 kg weighed and a 40 percent part, pesoItem is 20. On a rack of 3 pieces each box gets
// 6.667, or Redonda's result when rounding is on. Off the rack the weight stays unrounded unless
// both osso and arredonda are set.
PesoParte CalculaPesoParte(double pesoPesado, const PartePesagem& parte, bool gancheira, int pecasGancheira,
                           bool arredonda, bool osso) {
    PesoParte peso;
    peso.pesoItem = parte.produtoComposto == 0 ? pesoPesado : pesoPesado * parte.percentualPeso / 100;
    peso.peso = peso.pesoItem;
    const auto arredondado = [arredonda](double valor) {
        return arredonda ? Redonda(valor) : std::round(valor * 1000) / 1000;
    };
    // A piece count of zero or less is treated as 1, which avoids a division by zero.
    if (gancheira)
        peso.peso = arredondado(peso.pesoItem / std::max(1, pecasGancheira));
    else if (osso && arredonda)
        peso.peso = Redonda(peso.peso);
    return peso;
}

// Only the first row is read, so the ascending order picks the band. With upper limits 10, 15 and
// 20, a weight of 12 or exactly 15 takes the 15 band, and 21 finds none.
QVariant ProdutoFaixaPeso(double codigoCategoria, double peso) {
    platform::Query q(kBanco);
    q.SQL().Add(QStringLiteral("SELECT /*PRG #315*/ F.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO"));
    q.SQL().Add(QStringLiteral(
        "  FROM VORKA_VEN.CATEGORIA_RECEPCAO_FAIXA_PESO F, VORKA_VEN.CATEGORIA_RECEPCAO_PRODUTO C,"));
    q.SQL().Add(QStringLiteral("       VORKA_VEN.PRODUTO P"));
    q.SQL().Add(QStringLiteral(" WHERE C.ID_CATEGORIA_RECEPCAO_PRODUTO = F.ID_CATEGORIA_RECEPCAO_PRODUTO"));
    q.SQL().Add(QStringLiteral("   AND P.SEQUENCIAL_PRODUTO = F.SEQUENCIAL_PRODUTO"));
    q.SQL().Add(QStringLiteral("   AND C.CODIGO_CATEGORIA = :CODIGO_CATEGORIA"));
    q.SQL().Add(QStringLiteral("   AND F.PESO_ATE >= :PESO"));
    q.SQL().Add(QStringLiteral(" ORDER BY F.PESO_ATE"));
    q.ParamByName(QStringLiteral("CODIGO_CATEGORIA")).SetAsFloat(codigoCategoria);
    q.ParamByName(QStringLiteral("PESO")).SetAsFloat(peso);
    q.Open();
    return q.IsEmpty() ? QVariant() : q.FieldByName(QStringLiteral("CODIGO_PRODUTO")).Value();
}

QString CodigoEanProduto(double sequencialProduto, const QVariant& codigoEmpresa) {
    platform::Query q(kBanco);
    // Oracle's LPAD also cuts, so a code longer than 13 characters keeps its first 13.
    q.SQL().Add(QStringLiteral("SELECT /*PRG #315*/ LPAD(TRIM(E.CODIGO_EAN), 13, '0') CODIGO_EAN"));
    q.SQL().Add(QStringLiteral("  FROM VORKA_VEN.PRODUTO_EAN E"));
    q.SQL().Add(QStringLiteral(" WHERE E.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO"));
    q.SQL().Add(QStringLiteral("   AND E.CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).SetAsFloat(sequencialProduto);
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA"))
        .SetTypedValue(platform::FieldType::ftFloat, codigoEmpresa);
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("CODIGO_EAN")).AsString();
}

} // namespace plant
