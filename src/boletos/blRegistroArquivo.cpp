/*
 * Supplies the parts of record writing and reading that need no template. For a remittance, values
 * become text here and EscreverCampoRegistro lays each one over its columns in the line being
 * built. For a return, Colunas cuts a field out of a numbered line and converters such as
 * ValorRetorno and DataRetorno turn it into a value or raise EConvertError, which CampoConvertido
 * raises again with the line and columns. FimDosRegistros finds the end index that
 * VerificarTrailers counts back from. Data that cannot be accepted raises platform exceptions,
 * while a faulty record table raises std::logic_error.
 */
#include "boletos/blRegistroArquivo.h"

#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/base/Text.h"

namespace plant::boletos {

namespace {

// Refuses what the plain numeric form would alter silently: 12345 in 4 columns would lose its
// first digit and become 2345, and a minus would end up among the filling zeros, as in "00-150".
void centavosNoCampo(QChar* destino, QStringView valor, int largura, const TblTitulo* titulo) {
    if (valor.startsWith(u'-'))
        throw platform::Exception(QStringLiteral("Valor negativo não é aceito no arquivo remessa") +
                                  IdentificacaoTitulo(titulo));
    if (valor.size() > largura)
        throw platform::Exception(
            QStringLiteral("Valor maior do que o campo de %1 posições do arquivo remessa").arg(largura) +
            IdentificacaoTitulo(titulo));
    FormatarCampoEm(destino, valor, largura, false, u'0');
}

// Two is a minimum width: a larger number is not cut, so callers pass values below 100.
QString doisDigitos(int valor) {
    return QStringLiteral("%1").arg(valor, 2, 10, QChar(u'0'));
}

// An empty text counts as no date, and so does a mix of zeros and blanks.
bool semData(const QString& texto) {
    for (QChar c : texto)
        if (c != u'0' && c != u' ')
            return false;
    return true;
}

} // namespace

QString IdentificacaoTitulo(const TblTitulo* titulo) {
    // Both numbers go into one arg call, so a "%2" inside the first number is not taken for a
    // placeholder.
    return QStringLiteral(" - Nosso número: %1 / Seu número: %2")
        .arg(titulo ? titulo->NossoNumero : QString(), titulo ? titulo->SeuNumero : QString());
}

// Fills exactly the given width at the destination. The title serves only the refusal messages and
// may be null.
void EscreverCampoRegistro(QChar* destino, Forma forma, QStringView valor, int largura,
                           const TblTitulo* titulo) {
    switch (forma) {
    case Forma::Constante:
        // A constant is copied as it stands, without trimming, upper-casing or filling, so a wrong
        // length has to be stopped before it leaves a gap or runs into the next field.
        if (valor.size() != largura)
            throw std::logic_error("constant field of the wrong width");
        std::copy(valor.begin(), valor.end(), destino);
        return;
    case Forma::N:
        FormatarCampoEm(destino, valor, largura, false, u'0');
        return;
    case Forma::A:
        FormatarCampoEm(destino, valor, largura, true, u' ');
        return;
    case Forma::Cep:
        // Filling on the right keeps the leading digits in place: "1234567" in 8 columns becomes
        // "12345670".
        FormatarCampoEm(destino, valor, largura, true, u'0');
        return;
    case Forma::Uf:
        FormatarCampoEm(destino, valor, largura, false, u' ');
        return;
    case Forma::Centavos:
        centavosNoCampo(destino, valor, largura, titulo);
        return;
    }
    // Reached only when the form holds none of the listed values.
    throw std::logic_error("unknown field form");
}

void ErroTabelaRegistro(int coluna) {
    throw std::logic_error("record table does not tile its record at column " + std::to_string(coluna));
}

void ErroOcorrenciaRemessa(const TblTitulo* titulo) {
    throw platform::Exception(QStringLiteral("Ocorrência inválida em remessa") + IdentificacaoTitulo(titulo));
}

QString DataDDMMAAAA(platform::TDateTime data) {
    // No date is handled before decoding, so the zeros do not depend on how day 0 would decode.
    if (data == 0)
        return QStringLiteral("00000000");
    const auto d = platform::DecodeDate(data);
    return doisDigitos(d.day) + doisDigitos(d.month) + QStringLiteral("%1").arg(d.year, 4, 10, QChar(u'0'));
}

QString DataDDMMAA(platform::TDateTime data) {
    if (data == 0)
        return QStringLiteral("000000");
    const auto d = platform::DecodeDate(data);
    // Only the last two digits of the year are written: 2025-02-22 gives "220225".
    return doisDigitos(d.day) + doisDigitos(d.month) + doisDigitos(d.year % 100);
}

QString HoraHHMMSS(platform::TDateTime data) {
    platform::DateParts d;
    platform::TimeParts t;
    platform::DecodeDateTime(data, d, t);
    return doisDigitos(t.hour) + doisDigitos(t.minute) + doisDigitos(t.second);
}

// The text has no padding and keeps a minus sign, which is how the Centavos form recognizes a
// negative amount. 12.345 is raw 123450 and gives "1235".
QString Centavos(Currency valor) {
    return QString::number(valor.cents());
}

QString TextoInstrucoes(const TblTitulo& titulo) {
    QString texto;
    for (const QString& linha : titulo.Instrucoes)
        texto += linha + QStringLiteral("\r\n");
    return texto;
}

QString EnderecoCompleto(const TblEndereco& endereco) {
    // The blanks are written even beside an empty part: without a complement the text ends in a
    // blank, which the field formatter trims, and without a number two blanks stay in the middle.
    return endereco.Rua + u' ' + endereco.Numero + u' ' + endereco.Complemento;
}

QString TipoInscricao2(TTipoInscricao tipo) {
    switch (tipo) {
    case tiPessoaFisica:
        return QStringLiteral("01");
    case tiPessoaJuridica:
        return QStringLiteral("02");
    case tiOutro:
        break;
    }
    // Serves tiOutro and any value outside the enumeration.
    return QStringLiteral("03");
}

LinhaRetorno LinhaDoRetorno(const QStringList& retorno, qsizetype indice) {
    // LinhaRetorno holds a reference, so the empty text has to outlive the call. For the same
    // reason the list must live as long as the returned line.
    static const QString vazia;
    return {indice < retorno.size() ? retorno[indice] : vazia, static_cast<int>(indice) + 1};
}

// Unlike Coluna, which answers with a blank, this raises an error on a short line, so a cut field
// is never read as a shorter one. Columns 3 to 5 become mid(2, 3).
QString Colunas(const LinhaRetorno& linha, int de, int ate) {
    if (ate > linha.texto.size())
        throw platform::Exception(
            QStringLiteral("A linha %1 do arquivo retorno tem %2 caracteres: faltam as colunas %3 a %4")
                .arg(linha.numero)
                .arg(linha.texto.size())
                .arg(de)
                .arg(ate));
    return linha.texto.mid(de - 1, ate - de + 1);
}

QChar Coluna(const QString& linha, int coluna) {
    return coluna >= 1 && coluna <= linha.size() ? linha[coluna - 1] : QChar(u' ');
}

void ErroCampoRetorno(const LinhaRetorno& linha, int de, int ate, const QString& motivo) {
    // The reason is inserted last, so a percent sign in the quoted field text is not replaced by a
    // later argument.
    throw platform::EConvertError(
        QStringLiteral("Campo inválido na linha %1, colunas %2 a %3, do arquivo retorno: %4")
            .arg(linha.numero)
            .arg(de)
            .arg(ate)
            .arg(motivo));
}

void VerificarTamanhoRegistro(const LinhaRetorno& linha, int tamanho) {
    if (linha.texto.size() != tamanho)
        throw platform::Exception(
            QStringLiteral(
                "A linha %1 do arquivo retorno tem %2 caracteres: os registros deste arquivo têm %3")
                .arg(linha.numero)
                .arg(linha.texto.size())
                .arg(tamanho));
}

qsizetype FimDosRegistros(const QStringList& retorno) {
    qsizetype fim = retorno.size();
    // Only empty lines are dropped; a line of blanks still counts as a record. A list with nothing
    // but empty lines gives 0.
    while (fim > 0 && retorno[fim - 1].isEmpty())
        --fim;
    return fim;
}

void VerificarTrailers(const QStringList& retorno, qsizetype primeiro, qsizetype fim, int tamanho,
                       std::span<const TrailerRetorno> trailers) {
    const qsizetype inicio = fim - static_cast<qsizetype>(trailers.size());
    for (size_t k = 0; k < trailers.size(); ++k) {
        const TrailerRetorno& trailer = trailers[k];
        const qsizetype indice = inicio + static_cast<qsizetype>(k);
        // With fewer lines than trailers the start is negative, so this test must come before the
        // list is indexed.
        if (indice < primeiro)
            throw platform::Exception(QStringLiteral("O arquivo retorno termina na linha %1 sem o %2")
                                          .arg(fim)
                                          .arg(QString::fromUtf16(trailer.nome)));
        // The type is checked before the length, so a file that stops at a detail record is
        // reported as incomplete rather than as having a line of the wrong size.
        if (Coluna(retorno[indice], trailer.coluna) != trailer.tipo)
            throw platform::Exception(
                QStringLiteral(
                    "A linha %1 do arquivo retorno deveria ser o %2 (registro tipo %3 na coluna %4): "
                    "o arquivo está incompleto")
                    .arg(indice + 1)
                    .arg(QString::fromUtf16(trailer.nome))
                    .arg(trailer.tipo)
                    .arg(trailer.coluna));
        VerificarTamanhoRegistro(LinhaDoRetorno(retorno, indice), tamanho);
    }
}

namespace {

// Accepts only the ASCII digits 0 to 9, so digits of other scripts cannot reach the arithmetic in
// digitos. An empty text is refused.
bool soDigitos(const QString& texto) {
    if (texto.isEmpty())
        return false;
    for (QChar c : texto)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// The value of a field of decimal digits, at most Maximo of them; anything else is not a Tipo.
qint64 digitos(const QString& texto, qsizetype maximo, const char* tipo) {
    if (!soDigitos(texto) || texto.size() > maximo)
        throw platform::EConvertError(
            QStringLiteral("'%1' não é %2 (só algarismos)").arg(texto, QString::fromUtf8(tipo)));
    // The length check above bounds the sum: the callers allow at most 15 digits, which fits
    // easily in 64 bits.
    qint64 valor = 0;
    for (QChar c : texto)
        valor = valor * 10 + (c.unicode() - u'0');
    return valor;
}

} // namespace

// Cents become ten-thousandths by the factor 100: "0012345" is 12345 cents, raw 1234500, or
// 123.45.
Currency ValorRetorno(const QString& texto) {
    // The widest amount field has 15 digits of cents, far inside the fixed-point range.
    return Currency::fromRaw(digitos(texto, 15, "um valor em centavos") * 100);
}

int NumeroRetorno(const QString& texto) {
    // Nine digits give at most 999999999, which still fits an int; a tenth could overflow it.
    return static_cast<int>(digitos(texto, 9, "um número"));
}

int NumeroRetornoSemBrancos(const QString& texto) {
    return NumeroRetorno(platform::Trim(texto));
}

platform::TDateTime DataRetorno(const QString& texto) {
    // Must come before the digit check, which would refuse blanks, and before encoding, where
    // zeros would mean day 0 of month 0.
    if (semData(texto))
        return 0;
    if ((texto.size() != 6 && texto.size() != 8) || !soDigitos(texto))
        throw platform::EConvertError(QStringLiteral("'%1' não é uma data").arg(texto));
    const int dia = NumeroRetorno(texto.mid(0, 2));
    const int mes = NumeroRetorno(texto.mid(2, 2));
    // Takes the rest of the text, two or four digits. In the short form "010169" falls in 2069 and
    // "010170" in 1970.
    int ano = NumeroRetorno(texto.mid(4));
    if (texto.size() == 6)
        ano += ano > 69 ? 1900 : 2000;
    platform::TDateTime data = 0;
    // Digits alone do not make a date: "31022025" passes the checks above and is refused here.
    if (!platform::TryEncodeDate(ano, mes, dia, data))
        throw platform::EConvertError(QStringLiteral("'%1' não é uma data").arg(texto));
    return data;
}

// The comparison is exact and raises no error, so "001" or " 1" gives tiOutro.
TTipoInscricao TipoInscricaoRetorno(const QString& texto) {
    if (texto == QStringLiteral("1") || texto == QStringLiteral("01"))
        return tiPessoaFisica;
    if (texto == QStringLiteral("2") || texto == QStringLiteral("02"))
        return tiPessoaJuridica;
    return tiOutro;
}

} // namespace plant::boletos
