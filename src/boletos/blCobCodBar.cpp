/*
 * Builds the 44-digit bar code of a title and turns it into a digitable line, a pattern of narrow
 * and wide elements and an image. TblTitulo::CodigoBarra joins bank, due date factor, amount and
 * the bank's free field, inserts the check digit and returns an object the caller owns. The
 * TblCobCodBar methods here work from Codigo alone, and Imagem draws what Padrao answers. An
 * amount or free field that does not fit raises an exception, whereas a non-digit in Codigo makes
 * the pattern and the image say Erro.
 */
#include "boletos/blCobCodBar.h"

#include "boletos/blBancoRegistro.h"
#include "boletos/blCobranca.h"
#include "boletos/blCobrancaRotinas.h"
#include "platform/base/Exceptions.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringBuilder>
#include <algorithm>
#include <array>

namespace plant::boletos {

namespace {

constexpr int AlturaImagem = 50;
constexpr qint64 MaiorValorEmCentavos = 9'999'999'999;
constexpr qsizetype TamanhoCampoLivre = 25;
const QString TextoErro = QStringLiteral("Erro");

// Narrow (0) and wide (1) elements of each digit.
constexpr std::array<const char*, 10> padroesDigitos = {"00110", "10001", "01001", "11000", "00101",
                                                        "10100", "01100", "00011", "10010", "01010"};

// Writes a group of the digitable line: the digits followed by their Modulo10 digit, with a dot
// after the fifth character. Answers the position after it.
qsizetype escreverGrupo(QChar* destino, qsizetype posicao, QStringView digitos) {
    const QString digito = Modulo10(digitos);
    const auto escrever = [&](QChar c, qsizetype i) {
        // The index counts characters within the group, check digit included, and not positions in
        // destino.
        if (i == 5)
            destino[posicao++] = u'.';
        destino[posicao++] = c;
    };
    for (qsizetype i = 0; i < digitos.size(); ++i)
        escrever(digitos[i], i);
    for (qsizetype i = 0; i < digito.size(); ++i)
        escrever(digito[i], digitos.size() + i);
    // With five characters or fewer none has index 5, so the dot has to be added at the end.
    if (digitos.size() + digito.size() <= 5)
        destino[posicao++] = u'.';
    return posicao;
}

// The amount part of the bar code: ten digits of cents. Amounts that do not fit are refused.
QString parteValor(const TblTitulo& titulo) {
    const qint64 centavos = titulo.ValorDocumento.cents();
    if (centavos < 0 || centavos > MaiorValorEmCentavos)
        throw platform::Exception(
            QStringLiteral("O valor do título não cabe no código de barras (de 0,00 a 99.999.999,99)"
                           " - Nosso número: %1")
                .arg(titulo.NossoNumero));
    QString texto(10, u'0');
    qint64 resto = centavos;
    // Cents are written from the right over ten zeros: 1234.56 is 123456 cents and gives
    // 0000123456. An amount of zero skips the loop and stays as ten zeros.
    for (qsizetype i = 9; i >= 0 && resto > 0; --i, resto /= 10)
        texto[i] = QChar(u'0' + static_cast<char16_t>(resto % 10));
    return texto;
}

// The free field fills positions 20 to 44 of the code: it must be exactly 25 digits, or the code
// would not have its 44 digits.
void verificarCampoLivre(const QString& banco, const QString& campoLivre, const TblTitulo& titulo) {
    const bool digitos =
        std::all_of(campoLivre.begin(), campoLivre.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (campoLivre.size() != TamanhoCampoLivre || !digitos)
        throw platform::Exception(
            QStringLiteral(
                "O campo livre do código de barras do banco %1 deve ter %2 dígitos, mas ficou \"%3\" (%4 "
                "caracteres): confira os dados da conta e do título - Nosso número: %5")
                .arg(banco)
                .arg(TamanhoCampoLivre)
                .arg(campoLivre)
                .arg(campoLivre.size())
                .arg(titulo.NossoNumero));
}

QImage imagemErro() {
    const QFontMetrics metricas{QFont()};
    QImage imagem(metricas.horizontalAdvance(TextoErro) + 2, AlturaImagem, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    QPainter pintor(&imagem);
    pintor.setPen(Qt::black);
    // The point marks the baseline of the text, so y is the ascent; at 0 the letters would lie
    // above the image.
    pintor.drawText(QPoint(0, metricas.ascent()), TextoErro);
    return imagem;
}

} // namespace

QString TblCobCodBar::LinhaDigitavel() const {
    const QStringView codigo(Codigo);
    // Counting from 0, positions 0-3 and 19-23 form the first group, 24-33 and 34-43 the other
    // two, 4 is the check digit and 5-18 hold factor and amount.
    const QString grupo1 = codigo.mid(0, 4) % codigo.mid(19, 5);
    const QStringView geral = codigo.mid(4, 1), valor = codigo.mid(5, 14);
    // The 57 places start as blanks, and those skipped by p + 1 and ++p remain as separators. With
    // one check digit for each group 54 are used, and truncate drops the rest.
    QString linha(12 + 1 + 13 + 1 + 13 + 1 + geral.size() + 1 + valor.size(), u' ');
    QChar* destino = linha.data();
    qsizetype p = escreverGrupo(destino, 0, grupo1);
    p = escreverGrupo(destino, p + 1, codigo.mid(24, 10));
    p = escreverGrupo(destino, p + 1, codigo.mid(34, 10));
    ++p;
    for (QChar c : geral)
        destino[p++] = c;
    ++p;
    for (QChar c : valor)
        destino[p++] = c;
    linha.truncate(p);
    return linha;
}

QString TblCobCodBar::Padrao() const {
    QString digitos;
    for (QChar c : Codigo) {
        if (c < u'0' || c > u'9')
            return TextoErro;
        digitos += c;
    }
    // Digits are encoded in pairs, so an odd count needs a leading zero; a 44-digit code does not.
    if (digitos.size() % 2 != 0)
        digitos.prepend(u'0');
    QString padrao = QStringLiteral("0000");
    padrao.reserve(4 + digitos.size() * 5 + 3);
    for (qsizetype i = 0; i + 1 < digitos.size(); i += 2) {
        // The first digit of a pair gives the bars and the second the spaces, interleaved: for 12,
        // 10001 and 01001 become 1001000011.
        const char* barras = padroesDigitos[static_cast<size_t>(digitos[i].unicode() - u'0')];
        const char* espacos = padroesDigitos[static_cast<size_t>(digitos[i + 1].unicode() - u'0')];
        for (int k = 0; k < 5; ++k) {
            padrao += QLatin1Char(barras[k]);
            padrao += QLatin1Char(espacos[k]);
        }
    }
    return padrao + QStringLiteral("100");
}

QImage TblCobCodBar::Imagem() const {
    const QString padrao = Padrao();
    // A successful pattern holds only 0 and 1, so it cannot be confused with the error text.
    if (padrao == TextoErro)
        return imagemErro();
    int largura = 0;
    // A digit has three narrow and two wide elements, 9 pixels in all. For 44 digits that is 396,
    // plus 4 for the start and 5 for the end: 405 pixels.
    for (QChar c : padrao)
        largura += c == u'0' ? 1 : 3;
    QImage imagem(largura, AlturaImagem, QImage::Format_RGB32);
    int x = 0;
    for (qsizetype j = 0; j < padrao.size(); ++j) {
        // Even positions are black. The start has four elements and a pair ten, so the first digit
        // of a pair always falls on the bars.
        const QRgb cor = j % 2 == 0 ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
        const int passo = padrao[j] == u'0' ? 1 : 3;
        for (int y = 0; y < AlturaImagem; ++y) {
            // The cast relies on Format_RGB32 storing each pixel as one 32-bit QRgb.
            auto* linha = reinterpret_cast<QRgb*>(imagem.scanLine(y));
            std::fill(linha + x, linha + x + passo, cor);
        }
        x += passo;
    }
    return imagem;
}

std::unique_ptr<TblCobCodBar> TblTitulo::CodigoBarra() {
    auto resultado = std::make_unique<TblCobCodBar>();
    const QString codigo = Cedente().ContaBancaria().Banco().Codigo();
    QString parteBanco = ParteBanco(codigo);
    const QString fator = CampoN(CalcularFatorVencimento(DataVencimento), 4);
    const QString valor = parteValor(*this);

    const bool bradescoCorrespondente = codigo == QStringLiteral("229");
    // For bank 229 the last argument is 237 while the first is still the original parteBanco,
    // which is why parteBanco is replaced only after this call.
    const auto banco =
        InstanciarBanco(parteBanco, OperacaoBanco::GetCampoLivreCodigoBarra, despacho::CodigoBarra,
                        bradescoCorrespondente ? QStringLiteral("237") : parteBanco);
    if (bradescoCorrespondente)
        parteBanco = QStringLiteral("237");
    const QString campoLivre = banco->GetCampoLivreCodigoBarra(*this);
    verificarCampoLivre(parteBanco, campoLivre, *this);

    const QString semDigito = parteBanco % u'9' % fator % valor % campoLivre;
    // This changes the title itself: the key is filled for bank 021 and emptied for the others.
    ChaveASBACE = codigo == QStringLiteral("021") ? campoLivre : QString();
    // The digit is calculated over the rest of the code and then inserted as its fifth character.
    // A result of 0 is replaced by 1.
    QString digito = Modulo11(semDigito, 9);
    if (digito == QStringLiteral("0"))
        digito = QStringLiteral("1");
    resultado->Codigo = QStringView(semDigito).left(4) % digito % QStringView(semDigito).mid(4);
    return resultado;
}

} // namespace plant::boletos
