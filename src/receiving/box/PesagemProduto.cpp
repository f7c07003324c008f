/*
 * Turns one weighing at the receiving into box codes and hands them one by one to a callback.
 * MontaPesagemProduto drives the work: it checks the expiry date, splits the product into parts
 * with PartesPesagem, and for each part finds the EAN and box number, computes the weight with
 * CalculaPesoParte and joins everything in CodigoCaixaPesagem. The weight range and tare functions
 * are not called from there; it takes the weight as given in PesagemInformada. The lookups share
 * no state, as each opens its own query on kDataBase.
 */
#include "receiving/box/PesagemProduto.h"

#include "core/DataBaseAlias.h"
#include "core/Rotinas.h"
#include "framework/U_MensagemPadrao.h"
#include "platform/base/Format.h"
#include "platform/base/Services.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ModalResult.h"
#include "receiving/box/LeituraBalanca.h"
#include "receiving/box/RegistraCaixa.h"

#include <cmath>

namespace plant {

namespace {

// Large-font messages of the weighing, without the error sound.
enum TamanhoMensagem { kFonteAlmoxarifado = 14, kFonteEan = 19, kFonteFaixa = 22 };

// Each row becomes one part: first the component, then the composed product it belongs to, then
// its share of the weight in percent. No rows gives an empty list, which PartesPesagem uses to try
// the next source.
std::vector<PartePesagem> LeComposicao(double sequencialProduto, const QString& tipo, bool soVenda) {
    platform::Query q(kDataBase);
    q.SQL().Add(QStringLiteral("SELECT /*PRG #315*/ C.SEQUENCIAL_PRODUTO, C.SEQUENCIAL_PRODUTO_COMPOSICAO,"));
    q.SQL().Add(QStringLiteral("       C.PERCENTUAL_PESO"));
    q.SQL().Add(QStringLiteral("  FROM VORKA_VEN.COMPOSICAO C, VORKA_VEN.PRODUTO P"));
    q.SQL().Add(QStringLiteral(" WHERE P.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO"));
    q.SQL().Add(QStringLiteral("   AND C.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO"));
    q.SQL().Add(QStringLiteral("   AND C.TIPO = :TIPO"));
    // P is joined to the composed product, not to the component, so this condition accepts or
    // drops the whole composition at once.
    if (soVenda)
        q.SQL().Add(QStringLiteral("   AND NVL(P.ROMANEIO_COMPOSICAO, 0) = 0"));
    // A fixed order makes the same product give its parts, and so its last part, in the same
    // sequence each time.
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

// The lengths add up to 38 characters, or 41 with the company prefix: 8 or 11 for the box, 13 for
// the EAN, 7 for the weight, 1 for the decimals, 6 for the date, 2 fixed ones and the final A.
// CortaCodigoLido looks for that A and cuts the code to 37 or 40, and the first four fields must
// stay where kCamposFixos expects them.
QString CodigoCaixaPesagem(double numeroCaixa, bool comPrefixoEmpresa, const QString& ean, double pesoKg,
                           platform::TDateTime dataRecepcao) {
    return platform::FormatFloat(
               comPrefixoEmpresa ? QStringLiteral("00000000000") : QStringLiteral("00000000"), numeroCaixa) +
           AlinhaDireita(ean, 13) +
           platform::FormatFloat(QStringLiteral("0000000"), std::round(pesoKg * 1000)) + QStringLiteral("3") +
           platform::FormatDateTime(QStringLiteral("YYMMDD"), dataRecepcao) + QStringLiteral("01") +
           QStringLiteral("A");
}

// The sources are tried in order: composition type V, then type C for reception type E only, and
// at last the product itself. The list is therefore never empty, and the loop in
// MontaPesagemProduto has at least one part.
std::vector<PartePesagem> PartesPesagem(double sequencialProduto, const QString& tipoRecepcao) {
    std::vector<PartePesagem> partes = LeComposicao(sequencialProduto, QStringLiteral("V"), true);
    if (partes.empty() && tipoRecepcao == QLatin1String("E"))
        partes = LeComposicao(sequencialProduto, QStringLiteral("C"), false);
    // The 0 as composed product marks a product that stands for itself; CalculaPesoParte then
    // ignores the percentage and takes the full weight.
    if (partes.empty())
        partes.push_back({sequencialProduto, 0, 0});
    return partes;
}

// Gives two weights: pesoItem, the part's whole share, which is never rounded here, and peso, the
// one that goes into the box code. With 50 kg, a part of 40 percent and a rack of 3 pieces,
// pesoItem is 20 and peso is 6.667 when arredonda is off.
PesoParte CalculaPesoParte(double pesoPesado, const PartePesagem& parte, bool gancheira, int pecasGancheira,
                           bool arredonda, bool osso) {
    PesoParte peso;
    peso.pesoItem = parte.produtoComposto == 0 ? pesoPesado : pesoPesado * parte.percentualPeso / 100;
    peso.peso = peso.pesoItem;
    // With arredonda off the weight is kept to the gram; with it on, Redonda decides the result.
    const auto arredondado = [arredonda](double valor) {
        return arredonda ? Redonda(valor) : std::round(valor * 1000) / 1000;
    };
    // A piece count of 0 or less counts as 1, so the division is always defined. Outside a rack
    // the weight is rounded only for a product with bone when arredonda is on; otherwise it passes
    // unchanged and CodigoCaixaPesagem rounds it to grams.
    if (gancheira)
        peso.peso = arredondado(peso.pesoItem / std::max(1, pecasGancheira));
    else if (osso && arredonda)
        peso.peso = Redonda(peso.peso);
    return peso;
}

// PESO_ATE is an inclusive upper limit, and the ascending order makes the first row the tightest
// range. With limits 10, 20 and 30, a weight of 12.5 or of exactly 20 takes the range up to 20,
// while 31 finds none and gives a null value.
QVariant ProdutoFaixaPeso(double codigoCategoria, double peso) {
    platform::Query q(kDataBase);
    q.SQL().SetText(QStringLiteral(R"(SELECT /*PRG #315*/ F.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO
  FROM VORKA_VEN.CATEGORIA_RECEPCAO_FAIXA_PESO F, VORKA_VEN.CATEGORIA_RECEPCAO_PRODUTO C,
       VORKA_VEN.PRODUTO P
 WHERE C.ID_CATEGORIA_RECEPCAO_PRODUTO = F.ID_CATEGORIA_RECEPCAO_PRODUTO
   AND P.SEQUENCIAL_PRODUTO = F.SEQUENCIAL_PRODUTO
   AND C.CODIGO_CATEGORIA = :CODIGO_CATEGORIA
   AND F.PESO_ATE >= :PESO
 ORDER BY F.PESO_ATE)"));
    q.ParamByName(QStringLiteral("CODIGO_CATEGORIA")).SetAsFloat(codigoCategoria);
    q.ParamByName(QStringLiteral("PESO")).SetAsFloat(peso);
    q.Open();
    return q.IsEmpty() ? QVariant() : q.FieldByName(QStringLiteral("CODIGO_PRODUTO")).Value();
}

// The range is chosen by the weight shown, and only then is that product's tare known and taken
// from the gross weight. When no range fits, the operator is told and the result comes back with a
// null codigoProduto, which the caller must test before using the other members.
FaixaPesagem EscolheFaixaPeso(double codigoCategoria, double pesoMostrado, const QString& textoPeso,
                              double pesoBrutoLido, int qtdCaixas, const QVariant& codigoEmpresa) {
    FaixaPesagem faixa;
    faixa.codigoProduto = ProdutoFaixaPeso(codigoCategoria, pesoMostrado);
    if (faixa.codigoProduto.isNull()) {
        ExibeMensagemPadrao(
            QStringLiteral("Atenção! Faixa de Peso não localizada na Categoria de Recepção de Produtos ") +
                platform::FormatFloat(QStringLiteral("0"), codigoCategoria) + QStringLiteral("para o peso ") +
                textoPeso,
            kFonteFaixa, false);
        return faixa;
    }
    faixa.tara = BuscaTaraProduto(faixa.codigoProduto.toString(), qtdCaixas, codigoEmpresa);
    faixa.pesoLiquido = pesoBrutoLido - faixa.tara.tara;
    return faixa;
}

// Codes shorter than 13 characters are filled with zeros on the left, so 12345678 becomes
// 0000012345678. An empty text means the product has no code for this company, and
// MontaPesagemProduto stops on it.
QString CodigoEanProduto(double sequencialProduto, const QVariant& codigoEmpresa) {
    platform::Query q(kDataBase);
    q.SQL().SetText(QStringLiteral(R"(SELECT /*PRG #315*/ LPAD(TRIM(E.CODIGO_EAN), 13, '0') CODIGO_EAN
  FROM VORKA_VEN.PRODUTO_EAN E
 WHERE E.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO
   AND E.CODIGO_EMPRESA = :CODIGO_EMPRESA)"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).SetAsFloat(sequencialProduto);
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA"))
        .SetTypedValue(platform::FieldType::ftFloat, codigoEmpresa);
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("CODIGO_EAN")).AsString();
}

namespace {

// The company's reel and hook-rack tares (vorka_pcp.parametros).
std::pair<double, double> TarasEmpresa(const QVariant& codigoEmpresa) {
    platform::Query q(kDataBase);
    q.SQL().SetText(QStringLiteral(R"(SELECT /*PRG #315*/ NVL(P.TARA_CARRETILHA, 0) TARA_CARRETILHA,
       NVL(P.TARA_GANCHEIRA, 0) TARA_GANCHEIRA
  FROM VORKA_PCP.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA)"));
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA"))
        .SetTypedValue(platform::FieldType::ftFloat, codigoEmpresa);
    q.Open();
    if (q.IsEmpty())
        return {0, 0};
    // The reel comes first and the hook rack second; BuscaTaraProduto unpacks the pair in this
    // order and BuscaTaraCarretilha takes only the first.
    return {q.FieldByName(QStringLiteral("TARA_CARRETILHA")).AsFloat(),
            q.FieldByName(QStringLiteral("TARA_GANCHEIRA")).AsFloat()};
}

} // namespace

TaraProduto BuscaTaraProduto(const QString& codigo_produto, int qtdCaixas, const QVariant& codigoEmpresa) {
    TaraProduto tara;
    // The count is both a query parameter and a divisor below, so it must be at least 1.
    const int caixas = std::max(1, qtdCaixas);
    platform::Query q(kDataBase); // Q_Tara
    // The outer join keeps a product without packaging in the result, with a packaging weight of
    // 0.
    q.SQL().SetText(QStringLiteral(R"(SELECT /*PRG #315*/
       VORKA_VEN.PESO_BRUTO_PRODUTO(P.SEQUENCIAL_PRODUTO, 0, :P_QTD_PC, :P_QTD_CX) TARA_TOTAL,
       VORKA_VEN.PESO_BRUTO_PRODUTO(P.SEQUENCIAL_PRODUTO, 0, :P_QTD_PC, :P_QTD_CX) -
       NVL(E.PESO_EMBALAGEM, 0) TARA_EMBALAGEM,
       NVL(E.PESO_EMBALAGEM, 0) PESO_EMBALAGEM, P.TIPO_CLASSIFICACAO,
       NVL(P.UTILIZA_GANCHEIRA, 0) UTILIZA_GANCHEIRA, NVL(P.TARA_GANCHEIRA, 0) TARA_GANCHEIRA,
       NVL(P.TARA_CARRETILHA, 0) TARA_CARRETILHA
  FROM VORKA_VEN.PRODUTO P, VORKA_VEN.EMBALAGEM E
 WHERE E.CODIGO_EMBALAGEM(+) = P.CODIGO_EMBALAGEM
   AND P.CODIGO_PRODUTO = :P_CODIGO_PRODUTO)"));
    q.ParamByName(QStringLiteral("P_CODIGO_PRODUTO")).SetAsString(codigo_produto.trimmed());
    q.ParamByName(QStringLiteral("P_QTD_PC")).SetAsInteger(1);
    q.ParamByName(QStringLiteral("P_QTD_CX")).SetAsInteger(caixas);
    q.Open();
    if (q.IsEmpty())
        return tara;
    const double total = q.FieldByName(QStringLiteral("TARA_TOTAL")).AsFloat();
    tara.p_tara_embalagem = q.FieldByName(QStringLiteral("TARA_EMBALAGEM")).AsFloat() / caixas;
    tara.p_tara_caixa = q.FieldByName(QStringLiteral("PESO_EMBALAGEM")).AsFloat();
    // The total covers all the boxes, so 6 kg for 4 boxes gives 1.5 kg per box.
    tara.p_tara_total_und = total / caixas;
    // Only this classification adds reel and rack tares. The product's own value wins when it is
    // above 0, otherwise the company's applies: a product reel of 0 and a company reel of 2.5 give
    // 2.5. The rack counts only if the product uses one.
    if (q.FieldByName(QStringLiteral("TIPO_CLASSIFICACAO")).AsString() == QLatin1String("CCO")) {
        const auto [carretilha, gancheira] = TarasEmpresa(codigoEmpresa);
        const double carretilhaProduto = q.FieldByName(QStringLiteral("TARA_CARRETILHA")).AsFloat();
        tara.p_pesoCarretilha = carretilhaProduto > 0 ? carretilhaProduto : carretilha;
        if (q.FieldByName(QStringLiteral("UTILIZA_GANCHEIRA")).AsInteger() == 1) {
            const double gancheiraProduto = q.FieldByName(QStringLiteral("TARA_GANCHEIRA")).AsFloat();
            tara.p_pesoGancheira = gancheiraProduto > 0 ? gancheiraProduto : gancheira;
        }
    }
    // This is the tare of the whole call: the total for all boxes, with one reel and one rack
    // added whatever the box count.
    tara.tara = total + tara.p_pesoCarretilha + tara.p_pesoGancheira;
    return tara;
}

// For a weighing with no product at hand: the reel is the entire tare, and a company without
// parameters gives 0.
TaraProduto BuscaTaraCarretilha(const QVariant& codigoEmpresa) {
    TaraProduto tara;
    tara.p_pesoCarretilha = TarasEmpresa(codigoEmpresa).first;
    tara.tara = tara.p_pesoCarretilha;
    return tara;
}

bool ProdutoComOsso(double sequencialProduto) {
    platform::Query q(kDataBase); // Q_Produto_C_Osso
    q.SQL().SetText(QStringLiteral(R"(SELECT /*PRG #315*/ NVL(L.CARNE_COM_OSSO, 0) CARNE_COM_OSSO
  FROM VORKA_VEN.PRODUTO P, VORKA_VEN.LINHA L
 WHERE L.SEQUENCIAL_LINHA = P.SEQUENCIAL_LINHA
   AND P.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO)"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).SetAsFloat(sequencialProduto);
    q.Open();
    // A product that is not found, or that has no line to join with, counts as boneless.
    return !q.IsEmpty() && q.FieldByName(QStringLiteral("CARNE_COM_OSSO")).AsInteger() == 1;
}

namespace {

// The store takes the product's material: it has an active stock row for it.
bool AlmoxarifadoAtivo(double sequencialProduto, const QVariant& codigoAlmoxarifado) {
    platform::Query q(kDataBase);
    q.SQL().SetText(QStringLiteral(R"(SELECT /*PRG #315*/ COUNT(*) ATIVOS
  FROM VORKA_MAT.ESTOQUE E, VORKA_VEN.PRODUTO P
 WHERE E.CODIGO_MATERIAL = P.CODIGO_MATERIAL
   AND P.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO
   AND E.CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO
   AND NVL(E.ATIVO, 0) <> 0)"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).SetAsFloat(sequencialProduto);
    q.ParamByName(QStringLiteral("CODIGO_ALMOXARIFADO"))
        .SetTypedValue(platform::FieldType::ftFloat, codigoAlmoxarifado);
    q.Open();
    // COUNT gives one row even when nothing matches, so no test for an empty result is needed. A
    // null store matches no row and therefore counts as not active.
    return q.FieldByName(QStringLiteral("ATIVOS")).AsInteger() > 0;
}

int ProdutoTerceiro(double sequencialProduto) {
    platform::Query q(kDataBase); // Q_ProdutoTerceiro
    q.SQL().SetText(QStringLiteral(R"(SELECT /*PRG #315*/ NVL(L.PRODUTO_TERCEIRO, 0) PRODUTO_TERCEIRO
  FROM VORKA_VEN.PRODUTO P, VORKA_VEN.LINHA L
 WHERE L.SEQUENCIAL_LINHA = P.SEQUENCIAL_LINHA
   AND P.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO)"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).SetAsFloat(sequencialProduto);
    q.Open();
    // The conjunction is evaluated before the conditional, so a missing product gives 0 just like
    // any flag other than 1.
    return !q.IsEmpty() && q.FieldByName(QStringLiteral("PRODUTO_TERCEIRO")).AsInteger() == 1 ? 1 : 0;
}

// Serves the message about a missing EAN, where the operator needs the product's code and not its
// internal sequence number.
QString CodigoProduto(double sequencialProduto) {
    platform::Query q(kDataBase);
    q.SQL().SetText(QStringLiteral(R"(SELECT /*PRG #315*/ P.CODIGO_PRODUTO FROM VORKA_VEN.PRODUTO P
 WHERE P.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO)"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).SetAsFloat(sequencialProduto);
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString();
}

} // namespace

// Returns false as soon as a check fails, otherwise what Entrega answered for the last part.
// Checks run inside the loop, so a stop at a later part leaves the earlier ones already delivered;
// undoing them is up to the caller.
bool MontaPesagemProduto(const PesagemInformada& pesagem,
                         const std::function<bool(const CaixaPesada&)>& Entrega,
                         const EtapasPesagem& etapas) {
    // Without an expiry date there is nothing to check, and without a slaughter date today takes
    // its place. Both are cut to whole days, so an expiry of 100.0 against a slaughter at 100.75
    // is the same day and passes.
    if (!pesagem.dataValidade.isNull()) {
        const double abate = pesagem.dataAbate.isNull() ? std::trunc(platform::clock().Now())
                                                        : std::trunc(pesagem.dataAbate.toDouble());
        if (std::trunc(pesagem.dataValidade.toDouble()) < abate) {
            platform::MessageDlg(
                QStringLiteral("Operação Não Permitida! A Data Validade deve ser maior ou igual a "
                               "Data Abate."),
                platform::MsgDlgType::Error, platform::mbOK);
            // The stages are optional, and calling an empty std::function would throw, so each is
            // tested before use.
            if (etapas.ValidadeRecusada)
                etapas.ValidadeRecusada();
            return false;
        }
    }
    const std::vector<PartePesagem> partes = PartesPesagem(pesagem.sequencialProduto, pesagem.tipoRecepcao);
    // Read once for the weighed product; its answer holds for all of its parts.
    const bool osso = ProdutoComOsso(pesagem.sequencialProduto);
    bool resultado = false;
    for (std::size_t n = 0; n < partes.size(); ++n) {
        const PartePesagem& parte = partes[n];
        // The store is checked for the weighed product, whereas the EAN and the third-party flag
        // below belong to the part.
        if (!AlmoxarifadoAtivo(pesagem.sequencialProduto, pesagem.codigoAlmoxarifado)) {
            ExibeMensagemPadrao(QStringLiteral("O almoxarifado ") + pesagem.textoAlmoxarifado +
                                    QStringLiteral(" não está ativo para o Produto ") + pesagem.textoProduto +
                                    QStringLiteral("! Verifique os dados no cadastro de Produto !"),
                                kFonteAlmoxarifado, false);
            return false;
        }
        // Desarma runs before the weight test, so it has been called even when the weight is then
        // refused.
        if (etapas.Desarma)
            etapas.Desarma();
        if (pesagem.peso <= 0)
            return false;
        // Asked once per part; with no ConfirmaPeca set the part goes on unconfirmed.
        if (etapas.ConfirmaPeca && !etapas.ConfirmaPeca())
            return false;
        CaixaPesada caixa;
        // With three parts this is true only at n = 2, which tells Entrega that no further box
        // follows.
        caixa.ultima = n + 1 == partes.size();
        caixa.vProdutoTerceiro = ProdutoTerceiro(parte.sequencialProduto);
        const QString ean = CodigoEanProduto(parte.sequencialProduto, pesagem.codigoEmpresa);
        if (ean.isEmpty()) {
            ExibeMensagemPadrao(
                QStringLiteral("Código EAN do produto ") + CodigoProduto(parte.sequencialProduto) +
                    QStringLiteral(" não cadastrado para a empresa ") + pesagem.codigoEmpresa.toString() +
                    QStringLiteral("!\rAcesse o cadastro de Produtos e cadastre para continuar!"),
                kFonteEan, false);
            return false;
        }
        // A number given by the caller is used for all the parts. Without one, each part draws its
        // own from the sequence, and informouCaixa tells Entrega which case it is.
        QString numero = pesagem.numeroCaixa.trimmed();
        caixa.informouCaixa = !numero.isEmpty();
        if (!caixa.informouCaixa) {
            const double proximo = double(BuscaProximaSequenceCaixa());
            if (proximo == 0) {
                platform::MessageBox(
                    QStringLiteral("Problemas ao gerar um número de caixa novo.\r\nProcesso abortado!"),
                    QStringLiteral(".:: Advertência ::."), platform::MB_ICONERROR);
                return false;
            }
            // Sequence value 123 with prefix 045 gives 00000123045. Read back as a number below
            // and formatted with 11 digits, it comes out the same.
            numero =
                platform::FormatFloat(QStringLiteral("00000000"), proximo) + pesagem.prefixoEmpresaEtiqueta;
        }
        const PesoParte peso = CalculaPesoParte(pesagem.peso, parte, pesagem.gancheira,
                                                pesagem.pecasGancheira, pesagem.arredonda, osso);
        // Entrega gets the part's whole weight here, while the code carries the weight per piece.
        // They differ on a rack, as in 20 kg against 6.667 for 3 pieces.
        caixa.peso_item = peso.pesoItem;
        caixa.vSequencial_produto_composto = parte.produtoComposto;
        caixa.codigo = CodigoCaixaPesagem(numero.toDouble(), !pesagem.prefixoEmpresaEtiqueta.isEmpty(), ean,
                                          peso.peso, pesagem.dataRecepcao);
        resultado = Entrega(caixa);
    }
    return resultado;
}

} // namespace plant
