/*
 * Converts between lists of lines and text files in Windows-1252. Writing joins the lines, encodes
 * the whole text and replaces the file in one call; reading loads all bytes, picks the decoder and
 * splits the text with DividirLinhas.
 */
#include "boletos/blArquivoTexto.h"

#include "platform/base/Encoding.h"
#include "platform/base/Exceptions.h"
#include "platform/base/FileReplacement.h"

#include <QFile>

namespace plant::boletos {

namespace {

// Plain ASCII reads and writes the same in Windows-1252; the files of the set are almost always
// ASCII, so that case takes the direct conversion.
bool ascii(QStringView texto) {
    for (QChar c : texto)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

bool ascii(const QByteArray& bytes) {
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

QByteArray paraAnsi(const QString& texto) {
    return ascii(texto) ? texto.toLatin1() : platform::ToAnsi(texto);
}

QString deAnsi(const QByteArray& bytes) {
    return ascii(bytes) ? QString::fromLatin1(bytes) : platform::FromAnsi(bytes);
}

bool temMarcaDeOrdem(const QByteArray& bytes) {
    // UTF-8, UTF-16 little-endian and UTF-16 big-endian marks, in that order.
    return bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
}

} // namespace

void GravarLinhas(const QString& nomeArquivo, const QStringList& linhas) {
    qsizetype tamanho = 0;
    // Two extra characters per line for CR LF, so the text is reserved once and does not grow
    // while being joined.
    for (const QString& linha : linhas)
        tamanho += linha.size() + 2;
    QString texto;
    texto.reserve(tamanho);
    for (const QString& linha : linhas) {
        texto += linha;
        texto += QStringLiteral("\r\n");
    }
    platform::WriteFileReplacing(nomeArquivo, paraAnsi(texto));
}

QStringList CarregarLinhas(const QString& nomeArquivo) {
    QFile arquivo(nomeArquivo);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw platform::EInOutError(
            QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(nomeArquivo, arquivo.errorString()));
    const QByteArray bytes = arquivo.readAll();
    // The mark is tested first because its bytes are all above 0x7F and deAnsi would turn them
    // into characters of the first line.
    return DividirLinhas(temMarcaDeOrdem(bytes) ? platform::DecodeText(bytes) : deAnsi(bytes));
}

// "A\r\n\r\nB" gives "A", an empty line and "B"; "A\r\n" gives only "A", and an empty text gives
// no lines.
QStringList DividirLinhas(const QString& texto) {
    QStringList linhas;
    qsizetype inicio = 0;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c != u'\r' && c != u'\n')
            continue;
        linhas << texto.mid(inicio, i - inicio);
        // Skips the LF of a CR LF pair, which would otherwise end a second, empty line.
        if (c == u'\r' && i + 1 < texto.size() && texto[i + 1] == u'\n')
            ++i;
        inicio = i + 1;
    }
    if (inicio < texto.size())
        linhas << texto.mid(inicio);
    return linhas;
}

} // namespace plant::boletos
