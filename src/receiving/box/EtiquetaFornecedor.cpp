/*
 * Reads a supplier's barcode by a layout kept in the database and marks which of its values the
 * operator still has to be asked for. A layout field is either cut from the code or given as a
 * constant, and some values can instead be derived from the product or from other fields, so the
 * reading runs from the product through dates and weights to the tare. The layout rows reach the
 * reader through a callback, which keeps it independent of how they are fetched. Separate queries
 * find the supplier's material, an earlier use of the same label, and invoice items booked to a
 * different warehouse.
 */
#include "receiving/box/EtiquetaFornecedor.h"

#include "core/DataBaseAlias.h"
#include "platform/base/Format.h"
#include "platform/data/Query.h"
#include "receiving/box/EtiquetaCaixa.h"

#include <algorithm>
#include <cmath>

namespace plant {

namespace {

// Indexed by CampoFornecedor, so the names must stay in the order of that enumeration. An entry
// left out at the end would be a null pointer, not a build error.
const char* const kNomesCampo[kCamposFornecedor] = {"CODIGO_PRODUTO", "DATA_PRODUCAO", "DATA_VALIDADE",
                                                    "PESO_LIQUIDO",   "PESO_BRUTO",    "QUANTIDADE",
                                                    "TARA_TOTAL"};

bool Tipo(const CampoLayoutFornecedor& campo, const char* tipo) {
    return campo.tipo == QLatin1String(tipo);
}

// A date field: read ("C", "M") from the code by its mask, or the constant ("D"). Ask when the
// code has no characters for a read field.
platform::TDateTime DataCampo(const QString& codigo, const CampoLayoutFornecedor& campo, bool& vazio) {
    // A missing layout row has position 0, so the cut is empty and the field is reported as vazio.
    const QString bruto = TrechoCodigo(codigo, campo.posicao, campo.tamanho);
    vazio = false;
    // An empty constant gives 0, the value for "no date", without setting vazio; callers therefore
    // test for 0 as well.
    if (Tipo(campo, "D"))
        return campo.casoNulo.trimmed().isEmpty() ? 0 : platform::StrToDate(campo.casoNulo);
    if (bruto.trimmed().isEmpty()) {
        vazio = true;
        return 0;
    }
    return platform::StrToDate(FormataDataMascara(bruto, campo.formato));
}

// A number field: read ("C", "M") or the constant ("D"), divided by 10 to the power of the
// decimals its format gives.
double NumeroCampo(const QString& codigo, const CampoLayoutFornecedor& campo) {
    // For number fields formato holds a count of decimals, while for dates it holds the mask. With
    // "2", the characters "01250" give 12.5, and a constant "150" is scaled in the same way to
    // 1.5.
    const int decimais = campo.formato.trimmed().isEmpty() ? 0 : platform::StrToInt(campo.formato);
    const QString texto =
        Tipo(campo, "D") ? campo.casoNulo : TrechoCodigo(codigo, campo.posicao, campo.tamanho);
    // Blank text and a written zero both give 0, so the caller cannot tell them apart and asks in
    // either case.
    const double valor = texto.trimmed().isEmpty() ? 0 : platform::StrToFloat(texto);
    return valor != 0 ? valor / std::pow(10.0, decimais) : 0;
}

// A field of type "M" is asked for even when the code supplied a value; the value read stays in
// the label beside the question.
bool Pergunta(const CampoLayoutFornecedor& campo, bool vazio) {
    return !campo.existe || Tipo(campo, "M") || vazio;
}

} // namespace

// The index is not checked, so campo must be one of the real fields and not the count
// kCamposFornecedor.
QString NomeCampoFornecedor(CampoFornecedor campo) {
    return QString::fromLatin1(kNomesCampo[campo]);
}

bool EtiquetaFornecedor::perguntaAlgum() const {
    return std::any_of(pergunta.begin(), pergunta.end(), [](bool p) { return p; });
}

// Mask and value are walked in step, each mask letter deciding where its character goes: "240315"
// with "AAMMDD" gives "15/03/24". Only capital D and M are recognised; whatever else stands in the
// mask, a separator included, sends its character to the year. Characters of the value beyond the
// mask are ignored.
QString FormataDataMascara(const QString& valor, const QString& mascara) {
    QString dia, mes, ano;
    for (qsizetype i = 0; i < mascara.size(); ++i) {
        // Past the end of the value mid returns empty text, so a value shorter than the mask
        // leaves parts blank instead of reading out of range.
        const QString c = valor.mid(i, 1);
        if (mascara.at(i) == QLatin1Char('D'))
            dia += c;
        else if (mascara.at(i) == QLatin1Char('M'))
            mes += c;
        else
            ano += c;
    }
    return dia + QLatin1Char('/') + mes + QLatin1Char('/') + ano;
}

// The layout belongs to a supplier code, while callers know the entity code, so the two are
// bridged through id_entidade. The length of the code selects the layout, and each row describes
// one field, repeating the supplier's permission for labels read more than once.
void PreparaParametrosFornecedor(platform::Query& Query) {
    Query.SQL().SetText(
        QStringLiteral("SELECT /*PRG #315*/ c.*, cf.permite_leitura_etq_repetida\n"
                       "  FROM vorka_mat.codbar_fornecedor cf, vorka_mat.codbar_fornecedor_campo c,\n"
                       "       vorka_ven.entidade e, vorka_mat.fornecedor f\n"
                       " WHERE c.id_codbar_fornecedor = cf.id_codbar_fornecedor\n"
                       "   AND e.id_entidade = f.id_entidade\n"
                       "   AND f.codigo_fornecedor = cf.codigo_fornecedor\n"
                       "   AND e.codigo_entidade = :codigo_entidade\n"
                       "   AND cf.tamanho_codbar = :tamanho\n"
                       "   AND c.campo = decode(:campo, '', c.campo, :campo)"));
}

// Query must already hold the text set by PreparaParametrosFornecedor; the previous result is
// closed before the new values are bound.
void LocalizaParametrosFornecedor(platform::Query& Query, double codEntidade, double Tamanho,
                                  const QString& campo) {
    Query.Close();
    Query.ParamByName(QStringLiteral("CODIGO_ENTIDADE")).SetAsFloat(codEntidade);
    Query.ParamByName(QStringLiteral("TAMANHO")).SetAsFloat(Tamanho);
    Query.ParamByName(QStringLiteral("CAMPO")).SetAsString(campo.trimmed());
    Query.Open();
}

// Reads the row the query stands on and does not move it, so the caller positions it first.
// CALCULA_CAMPO counts as set only when it is exactly 1.
CampoLayoutFornecedor LeCampoFornecedor(const platform::Query& Query) {
    CampoLayoutFornecedor campo;
    if (Query.IsEmpty())
        return campo;
    campo.existe = true;
    campo.posicao = static_cast<int>(Query.FieldByName(QStringLiteral("POSICAO")).AsInteger());
    campo.tamanho = static_cast<int>(Query.FieldByName(QStringLiteral("TAMANHO")).AsInteger());
    campo.tipo = Query.FieldByName(QStringLiteral("TIPO")).AsString();
    campo.casoNulo = Query.FieldByName(QStringLiteral("CASO_NULO")).AsString();
    campo.formato = Query.FieldByName(QStringLiteral("FORMATO")).AsString();
    campo.calcula = Query.FieldByName(QStringLiteral("CALCULA_CAMPO")).AsInteger() == 1;
    return campo;
}

// When nothing is found, material is left untouched. If several products share the supplier's
// material code, the first row returned is used.
bool LocalizaMaterialFornecedor(double codigoEntidade, double codigoMaterialFornecedor,
                                MaterialFornecedor& material) {
    platform::Query q(kDataBase); // qryLocalizaMaterialFornecedor
    q.SQL().SetText(QStringLiteral(
        R"(SELECT /*PRG #315*/ P.CODIGO_PRODUTO, P.SEQUENCIAL_PRODUTO, P.DIAS_VALIDADE, P.PESO_BRUTO
  FROM VORKA_VEN.PRODUTO P, VORKA_MAT.V_MATERIAL_FORNECEDOR V, VORKA_VEN.ENTIDADE E
 WHERE P.CODIGO_MATERIAL = V.CODIGO_MATERIAL
   AND V.ID_ENTIDADE = E.ID_ENTIDADE
   AND V.CODIGO_MATERIAL_FORNECEDOR = :CODIGO_MATERIAL_FORNECEDOR
   AND E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE)"));
    q.ParamByName(QStringLiteral("CODIGO_MATERIAL_FORNECEDOR")).SetAsFloat(codigoMaterialFornecedor);
    q.ParamByName(QStringLiteral("CODIGO_ENTIDADE")).SetAsFloat(codigoEntidade);
    q.Open();
    if (q.IsEmpty())
        return false;
    material.codigoProduto = q.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString();
    material.sequencialProduto = q.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).AsFloat();
    material.diasValidade = q.FieldByName(QStringLiteral("DIAS_VALIDADE")).AsFloat();
    material.pesoBruto = q.FieldByName(QStringLiteral("PESO_BRUTO")).AsFloat();
    return true;
}

// The order of the blocks matters: the expiry date needs the product's shelf life and the
// production date, the gross weight may come from the product, and the tare needs both weights.
// Campo is called once per field, in that order. A value that cannot be converted raises an error,
// and no partial label is returned.
EtiquetaFornecedor LeEtiquetaFornecedor(const QString& codigo, double codigoEntidade,
                                        const std::function<CampoLayoutFornecedor(CampoFornecedor)>& Campo) {
    EtiquetaFornecedor e;
    e.codigo = codigo;

    const CampoLayoutFornecedor produto = Campo(kCampoProduto);
    // Only type "C" takes the product from the code; other types use the constant in casoNulo.
    const QString valor = Tipo(produto, "C")
                              ? TrechoCodigo(codigo, produto.posicao, produto.tamanho).trimmed()
                              : produto.casoNulo.trimmed();
    if (!valor.isEmpty()) {
        MaterialFornecedor material;
        // The material code is compared as a number, so leading zeros drop out: "00123" looks for
        // 123.
        if (LocalizaMaterialFornecedor(codigoEntidade, platform::StrToFloat(valor), material)) {
            e.codigoProduto = material.codigoProduto;
            e.sequencialProduto = material.sequencialProduto;
            e.diasValidade = material.diasValidade;
            e.pesoBrutoProduto = material.pesoBruto;
        }
    }
    // The test is on the product found, not on the text read, so a material code unknown for this
    // supplier is asked for too.
    e.pergunta[kCampoProduto] = Pergunta(produto, e.codigoProduto.isEmpty());

    const CampoLayoutFornecedor producao = Campo(kCampoDataProducao);
    bool vazio = false;
    e.dataProducao = DataCampo(codigo, producao, vazio);
    e.pergunta[kCampoDataProducao] = Pergunta(producao, vazio || e.dataProducao == 0);

    const CampoLayoutFornecedor validade = Campo(kCampoDataValidade);
    // Dates count in days, so the shelf life is simply added: 15/03/24 with 30 days gives
    // 14/04/24.
    if (validade.calcula)
        e.dataValidade = e.dataProducao + e.diasValidade;
    else
        e.dataValidade = DataCampo(codigo, validade, vazio);
    // DataCampo returns 0 whenever it sets vazio, so comparing with 0 covers both cases.
    e.pergunta[kCampoDataValidade] = Pergunta(validade, e.dataValidade == 0);

    const CampoLayoutFornecedor liquido = Campo(kCampoPesoLiquido);
    e.pesoLiquido = NumeroCampo(codigo, liquido);
    e.pergunta[kCampoPesoLiquido] = Pergunta(liquido, e.pesoLiquido == 0);

    const CampoLayoutFornecedor bruto = Campo(kCampoPesoBruto);
    // A calculated gross weight is the one in the product's record, which is 0 when no product was
    // found and is then asked for.
    e.pesoBruto = bruto.calcula ? e.pesoBrutoProduto : NumeroCampo(codigo, bruto);
    e.pergunta[kCampoPesoBruto] = Pergunta(bruto, e.pesoBruto == 0);

    const CampoLayoutFornecedor quantidade = Campo(kCampoQuantidade);
    e.quantidade = NumeroCampo(codigo, quantidade);
    e.pergunta[kCampoQuantidade] = Pergunta(quantidade, e.quantidade == 0);

    const CampoLayoutFornecedor tara = Campo(kCampoTaraTotal);
    // Without both weights a difference would be meaningless, so the tare falls back to its own
    // field. Rounding to three decimals removes binary residue: 12.5 less 12.345 is stored as
    // 0.155.
    if (tara.calcula && e.pesoLiquido != 0 && e.pesoBruto != 0)
        e.taraTotal = std::round((e.pesoBruto - e.pesoLiquido) * 1000.0) / 1000.0;
    else
        e.taraTotal = NumeroCampo(codigo, tara);
    e.pergunta[kCampoTaraTotal] = Pergunta(tara, e.taraTotal == 0);

    // The default of one piece is set after the question was decided, so a missing quantity is
    // still asked for; moving this up would silence that question.
    if (e.quantidade == 0)
        e.quantidade = 1;
    return e;
}

// An invalid QVariant means the label has not been used by a receiving item. If several items
// carry it, the receiving of the first row returned is given.
QVariant RecepcaoDaEtiquetaFornecedor(const QString& etiqueta) {
    platform::Query q(kDataBase); // qryValidaEtqFornecedor
    q.SQL().SetText(QStringLiteral(R"(SELECT /*PRG #315*/ i.id_recepcao_produto
  FROM vorka_ven.item_recepcao_produto i
 WHERE i.etiqueta_fornecedor = :etiqueta_fornecedor)"));
    q.ParamByName(QStringLiteral("etiqueta_fornecedor")).SetAsString(etiqueta);
    q.Open();
    return q.IsEmpty() ? QVariant() : q.Fields(0).Value();
}

// Looks for an item of the invoice with the product's material but another warehouse; one such
// item is enough, even if others agree. NVL to -1 makes a missing warehouse comparable: missing on
// both sides is no difference, missing on one side is. An invoice without that material gives no
// row and so no divergence. The outer join keeps items whose warehouse has no record, with an
// empty name.
ItemNotaDivergente AlmoxarifadoDivergente(const NotaAlmoxarifado& nota, double sequencialProduto) {
    platform::Query q(kDataBase); // Q_ValidaAlmoxarifadoNotaEntrada
    q.SQL().SetText(QStringLiteral(
        R"(SELECT /*PRG #315*/ I.CODIGO_ALMOXARIFADO, I.SEQUENCIAL_NOTA_ENTRADA, I.CODIGO_MATERIAL,
       N.DATA_EMISSAO, N.NOTA_ENTRADA, N.SERIE, A.DESCRICAO NOME
  FROM VORKA_MAT.NOTA_ENTRADA N, VORKA_MAT.ITEM_ENTRADA I, VORKA_MAT.ALMOXARIFADO A
 WHERE I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA
   AND A.CODIGO_ALMOXARIFADO(+) = I.CODIGO_ALMOXARIFADO
   AND N.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND N.NOTA_ENTRADA = :NOTA_ENTRADA
   AND N.SERIE = :SERIE
   AND N.CODIGO_FORNECEDOR = :ENTIDADE
   AND I.CODIGO_MATERIAL = (SELECT P.CODIGO_MATERIAL FROM VORKA_VEN.PRODUTO P
                             WHERE P.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO)
   AND NVL(I.CODIGO_ALMOXARIFADO, -1) <> NVL(:CODIGO_ALMOXARIFADO, -1)
 ORDER BY I.CODIGO_ALMOXARIFADO)"));
    using platform::FieldType;
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetTypedValue(FieldType::ftFloat, nota.codigoEmpresa);
    q.ParamByName(QStringLiteral("NOTA_ENTRADA")).SetAsString(nota.notaEntrada);
    q.ParamByName(QStringLiteral("SERIE")).SetAsString(nota.serie);
    q.ParamByName(QStringLiteral("ENTIDADE")).SetTypedValue(FieldType::ftFloat, nota.entidade);
    q.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).SetAsFloat(sequencialProduto);
    q.ParamByName(QStringLiteral("CODIGO_ALMOXARIFADO"))
        .SetTypedValue(FieldType::ftFloat, nota.codigoAlmoxarifado);
    q.Open();
    ItemNotaDivergente item;
    if (q.IsEmpty())
        return item;
    // Only the first row is reported, the one with the lowest warehouse code.
    item.divergente = true;
    item.codigoAlmoxarifado = q.FieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).AsString();
    item.nomeAlmoxarifado = q.FieldByName(QStringLiteral("NOME")).AsString();
    item.notaEntrada = q.FieldByName(QStringLiteral("NOTA_ENTRADA")).AsString();
    item.serie = q.FieldByName(QStringLiteral("SERIE")).AsString();
    item.dataEmissao = q.FieldByName(QStringLiteral("DATA_EMISSAO")).AsString();
    return item;
}

} // namespace plant
