/*
 * Prepares a scanned box code for its interpreter and checks the plant's configured layout against
 * the fixed one of the extended codes. CortaCodigoLido trims and cuts the text and gives the
 * length, 37 or 40, by which a layout is loaded in LeLayoutCodigoBarras and compared in
 * VerificaLayoutEstendido. Single fields come out through LayoutCodigoBarras::corta, which ends in
 * CortaCampo. Nothing is kept between calls: the layout is a plain value handed from step to step.
 */
#include "receiving/box/LeituraCodigoBarras.h"

#include "core/U_VORKA.h"
#include "devices/ParametroCodigoBarras.h"
#include "platform/data/Query.h"

namespace plant {

namespace {

// Where the plant's extended codes keep their fields: position and digits in the 37-character
// code and in the 40-character one. The box number of a 40-character code is checked apart
// (it depends on the company prefix), so its 40-character columns are not used.
struct CampoFixo {
    const char* coluna;
    int posicao37;
    int digitos37;
    int posicao40;
    int digitos40;
};
// The rows follow each other without gaps: with 37 characters the box number fills 1 to 8, EAN13 9
// to 21, the weight 22 to 28 and the decimals 29. NUMERO_CAIXA must stay first, because
// VerificaLayoutEstendido recognises it as element 0.
constexpr CampoFixo kCamposFixos[] = {
    {"NUMERO_CAIXA", 1, 8, 1, 8},
    {"EAN13", 9, 13, 12, 13},
    {"PESO_LIQUIDO", 22, 7, 25, 7},
    {"NUMERO_DECIMAIS", 29, 1, 32, 1},
};
constexpr int kCurto = 37;
constexpr int kLongo = 40;
constexpr int kCaixaSemFabrica = 11; // 40 characters with the prefix inside the box number

QString posicaoErrada(const QString& coluna, int posicao, int digitos) {
    return QStringLiteral("O campo %1 dever ter posição inicial %2 com %3 %4.")
        .arg(coluna)
        .arg(posicao)
        .arg(digitos)
        .arg(digitos == 1 ? QStringLiteral("dígito") : QStringLiteral("dígitos"));
}

} // namespace

const CampoCodigoBarras* LayoutCodigoBarras::campo(QStringView coluna) const {
    for (const CampoCodigoBarras& c : campos)
        if (c.coluna.compare(coluna, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

QString LayoutCodigoBarras::corta(const QString& codigo, QStringView coluna) const {
    const CampoCodigoBarras* c = campo(coluna);
    return c ? CortaCampo(codigo, c->posicao, c->digitos) : QString();
}

LayoutCodigoBarras LeLayoutCodigoBarras(platform::Query& Query, int Comprimento) {
    LocalizaParametrosCodigoBarras(Query, Comprimento, QString());
    LayoutCodigoBarras layout;
    platform::Field& coluna = Query.FieldByName(QStringLiteral("COLUNA_RELACIONADA"));
    platform::Field& posicao = Query.FieldByName(QStringLiteral("POSICAO"));
    platform::Field& digitos = Query.FieldByName(QStringLiteral("QTD_DIGITOS"));
    for (Query.First(); !Query.Eof(); Query.Next())
        layout.campos.push_back({coluna.AsString(), static_cast<int>(posicao.AsInteger()),
                                 static_cast<int>(digitos.AsInteger())});
    // The loop has left the cursor at the end, so the caller gets the query back on its first row.
    Query.First();
    return layout;
}

QString CortaCampo(const QString& codigo, int posicao, int digitos) {
    // QString::mid takes a negative count as everything up to the end, so such a count has to stop
    // here.
    if (digitos <= 0)
        return {};
    const qsizetype inicio = posicao < 1 ? 0 : posicao - 1;
    return codigo.mid(inicio, digitos);
}

CodigoCortado CortaCodigoLido(const QString& codigo) {
    const QString texto = codigo.trimmed();
    // Positions are 1-based, and the size is tested first so that at() is never called beyond the
    // end.
    const auto a = [&](qsizetype posicao) {
        return texto.size() >= posicao && texto.at(posicao - 1) == u'A';
    };
    if (texto.size() == kCurto + 1 && a(kCurto + 1))
        return {texto.left(kCurto), kCurto};
    // With the A at 38 the cut drops only character 41, and the A stays inside the 40 that are
    // kept.
    if (texto.size() == kLongo + 1 && (a(kCurto + 1) || a(kLongo + 1)))
        return {texto.left(kLongo), kLongo};
    if (texto.size() == kCurto + 1 || texto.size() == kLongo + 1)
        return {texto, 0};
    if (texto.endsWith(u'A'))
        return {texto.left(texto.size() - 1), 0};
    return {texto, 0};
}

QString RemoveEspacos(const QString& codigo) {
    return SubstituiTexto(codigo, QStringLiteral(" "), QString());
}

QString VerificaLayoutEstendido(const LayoutCodigoBarras& layout, int n, bool PrefixoEmpresa) {
    if (layout.vazio())
        return QStringLiteral("É necessário parametrizar o Código de Barras de %1 posições no Parâmetros de "
                              "Código de Barra!\n\rCódigo de Barras lido com %1 posições.\n\rVerifique se o "
                              "produto possui Código de Barras com 13 posições.")
            .arg(n);
    const bool longo = n == kLongo;
    const bool temFabrica = longo && PrefixoEmpresa && layout.campo(u"CODIGO_FABRICA");
    for (const CampoFixo& fixo : kCamposFixos) {
        const QString coluna = QString::fromLatin1(fixo.coluna);
        const CampoCodigoBarras* c = layout.campo(coluna);
        // A missing column is an error even for the box number whose position is not compared
        // further down.
        if (!c)
            return QStringLiteral("É necessário parametrizar a coluna %1.").arg(coluna);
        int posicao = longo ? fixo.posicao40 : fixo.posicao37;
        int digitos = longo ? fixo.digitos40 : fixo.digitos37;
        if (longo && &fixo == &kCamposFixos[0]) {
            // The box number of a 40-character code is the prefix's concern only.
            if (!PrefixoEmpresa)
                continue;
            // With CODIGO_FABRICA the box number has the table's 8 digits; without it the number
            // takes 11, so 1 to 11 ends right before EAN13 at 12.
            digitos = temFabrica ? fixo.digitos40 : kCaixaSemFabrica;
        }
        if (c->posicao != posicao || c->digitos != digitos)
            return posicaoErrada(coluna, posicao, digitos);
    }
    return {};
}

} // namespace plant
