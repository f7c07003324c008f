#include "devices/U_RotinaBalanca.h"

#include "platform/base/Format.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/Text.h"

#include <cmath>

namespace plant {

namespace {

QString withoutLineBreaks(const QString& text) {
    if (!text.contains(u'\r') && !text.contains(u'\n'))
        return text;
    QString result = text;
    result.remove(u'\r');
    result.remove(u'\n');
    return result;
}

void removeFirst(QString& text, QChar c) {
    const qsizetype at = text.indexOf(c);
    if (at >= 0)
        text.remove(at, 1);
}

double powerOfTen(int exponent) {
    static constexpr double table[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11};
    if (exponent >= 0 && exponent < int(std::size(table)))
        return table[exponent];
    return std::pow(10.0, exponent);
}

// Reads a text of digits in the regional number format: blanks may lead or trail, and one
// point passes only where the decimal separator is a point. No sign, no other character.
bool readUnsignedNumber(const QString& text, double& value) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    const bool pointAllowed = platform::formatSettings().decimalSeparator == u'.';
    double mantissa = 0;
    int fractionDigits = 0;
    bool inFraction = false;
    int digits = 0;
    for (qsizetype i = begin; i < end; ++i) {
        const QChar c = text[i];
        if (c == u'.' && pointAllowed && !inFraction) {
            inFraction = true;
            continue;
        }
        if (c < u'0' || c > u'9')
            return false;
        mantissa = mantissa * 10 + (c.unicode() - u'0');
        ++digits;
        if (inFraction)
            ++fractionDigits;
    }
    if (digits == 0)
        return false;
    value = mantissa / powerOfTen(fractionDigits);
    return true;
}

// A bracketed weight in the regional number format: blanks around it, an optional sign,
// digits with at most one decimal separator, and nothing else (no "inf", "nan" or exponent).
bool readSignedDecimal(const QString& text, double& value) {
    const QString number = platform::Trim(text);
    const QChar separator = platform::formatSettings().decimalSeparator;
    QString plain; // the number with a point for the separator
    bool separatorSeen = false;
    int digits = 0;
    for (qsizetype i = 0; i < number.size(); ++i) {
        const QChar c = number[i];
        if ((c == u'-' || c == u'+') && i == 0) {
            plain += c;
        } else if (c == separator && !separatorSeen) {
            separatorSeen = true;
            plain += u'.';
        } else if (c >= u'0' && c <= u'9') {
            plain += c;
            ++digits;
        } else {
            return false;
        }
    }
    if (digits == 0)
        return false;
    bool ok = false;
    value = plain.toDouble(&ok);
    return ok;
}

// A weight or indicator field: its first comma and first point are dropped; what remains
// must be digits, with at most one further point and blanks only around them.
bool readField(QString field, double& value) {
    removeFirst(field, u',');
    removeFirst(field, u'.');
    return readUnsignedNumber(field, value);
}

} // namespace

QString TBalanca::geraStringLeitura(const QString& str) {
    try {
        FStringSerial += str;
        const int frameLength = TamanhoBuffer > 0 ? TamanhoBuffer : DefaultFrameLength;
        if (FStringSerial.size() < frameLength)
            return {};
        QString frame;
        const qsizetype start = (CaracterInicioString >= 0 && CaracterInicioString <= 0xFFFF)
                                    ? FStringSerial.indexOf(QChar(char16_t(CaracterInicioString)))
                                    : -1;
        if (start >= 0) {
            if (FStringSerial.size() - start - 1 < frameLength) {
                FStringSerial.remove(0, start);
            } else {
                frame = FStringSerial.mid(start + 1, frameLength);
                FStringSerial.remove(0, start + 1 + frameLength);
            }
        }
        if (FStringSerial.size() > MaxBufferedCharacters)
            FStringSerial.remove(0, FStringSerial.size() - MaxBufferedCharacters);
        return frame;
    } catch (const std::exception&) {
        FStringSerial.clear();
        return {};
    }
}

void TBalanca::processarString(const QVariant& stringBalanca) {
    processarString(stringBalanca.toString());
}

void TBalanca::processarString(const QString& stringBalanca) {
    StringProcessada = false;
    if (TamanhoBuffer > 0 && stringBalanca.size() != TamanhoBuffer) {
        refuse();
        return;
    }
    if (FormaEnvioPeso == 1) {
        double sequence = vSeqPesagemAnterior;
        readSequenceIndicator(stringBalanca, sequence);
        if (sequence != vSeqPesagemAnterior) {
            FPesoAnterior = FPeso;
            FPesoEstavel = true;
            FPeso = 0;
            QuantidadeVezesPesoVerificado = 0;
            StringProcessada = true;
            vSeqPesagemAnterior = sequence;
            return;
        }
    }
    if (ProtocoloCapturaPeso == 2) {
        // A bracketed frame that is malformed or holds no weight is refused before it counts
        // as processed: the weight last reported and its stable flag stay as they are.
        if (!bracketedShapeIsValid(stringBalanca) || !readBracketedWeight(stringBalanca))
            return;
        acceptBracketedReading();
        return;
    }
    if (!readPositionalWeight(stringBalanca)) {
        refuse();
        return;
    }
    StringProcessada = true;
}

void TBalanca::refuse() {
    FPeso = FPesoAnterior;
    FPesoEstavel = FPesoEstavelAnterior;
}

bool TBalanca::readSequenceIndicator(const QString& frame, double& value) {
    const QString text = withoutLineBreaks(frame);
    const QString rest = platform::Copy(text, PosicaoInicioIndicadorPesagem, text.size());
    TamanhoIndicadorPesagem = std::int16_t(platform::Pos(QStringLiteral(" "), rest));
    PosicaoInicioPeso = std::int16_t(PosicaoInicioIndicadorPesagem + TamanhoIndicadorPesagem);
    const QString indicator = platform::Copy(text, PosicaoInicioIndicadorPesagem, TamanhoIndicadorPesagem);
    return readField(indicator, value);
}

bool TBalanca::bracketedShapeIsValid(const QString& frame) const {
    QString text = frame;
    removeFirst(text, u'[');
    removeFirst(text, u']');
    if (text.contains(u'[') || text.contains(u']'))
        return false;
    removeFirst(text, u'.');
    if (text.contains(u'.'))
        return false;
    if (text.indexOf(u'U', 1) >= 0)
        return false;
    removeFirst(text, u'U');
    return !text.contains(u'U');
}

bool TBalanca::readBracketedWeight(const QString& frame) {
    QString text = withoutLineBreaks(frame);
    removeFirst(text, u'[');
    removeFirst(text, u']');
    text.replace(u'.', platform::formatSettings().decimalSeparator);
    const QChar first = text.isEmpty() ? QChar() : text[0];
    bool stable = first == u'-' || (first >= u'0' && first <= u'9');
    if (first == u'U')
        text.remove(0, 1);
    double number = 0;
    // Only a plain decimal number is a weight: no "inf", "nan" or exponent, and a text that is
    // not one never counts as a repeated reading.
    if (!readSignedDecimal(text, number))
        return false;
    QuantidadeVezesPesoVerificado = number == FPesoAnterior ? QuantidadeVezesPesoVerificado + 1 : 0;
    if (UtilizaEstabilizacaoBalanca == 0 && QuantidadeVezesPesoVerificado < QuantidadeVerificacoesPeso)
        stable = false;
    if (QuantidadeVerificacoesPeso == 0 && UtilizaEstabilizacaoBalanca == 0)
        stable = false;
    FPesoEstavel = stable;
    FPesoAnterior = FPeso;
    FPeso = number;
    return true;
}

void TBalanca::acceptBracketedReading() {
    QuantidadeChecagemPeso = FPeso == FPesoAnteriorChecagem ? QuantidadeChecagemPeso + 1 : 0;
    FPesoAnteriorChecagem = FPeso;
    if (QuantidadeChecagemPeso >= 2) {
        StringProcessada = true;
        return;
    }
    FPeso = FPesoAnterior;
    FPesoEstavelAnterior = FPesoEstavel;
    StringProcessada = false;
}

bool TBalanca::readPositionalWeight(const QString& frame) {
    const QString text = withoutLineBreaks(frame);
    double field = 0;
    // A field that is not a number (a sign included) is refused: it neither repeats the
    // previous weight nor counts towards stability.
    if (!readField(platform::Copy(text, PosicaoInicioPeso, TamanhoPeso), field))
        return false;
    FPeso = field / powerOfTen(CasasDecimaisPeso);
    QuantidadeVezesPesoVerificado = FPeso == FPesoAnterior ? QuantidadeVezesPesoVerificado + 1 : 0;
    decidePositionalStability(text);
    return true;
}

void TBalanca::decidePositionalStability(const QString& text) {
    bool stable = false;
    if (FormaEnvioPeso == 1)
        stable = true;
    else if (UtilizaEstabilizacaoBalanca == 1)
        stable = platform::Copy(text, PosicaoCaracterEstabilizacao, 1) == CaracterPesoEstavel;
    else if (UtilizaEstabilizacaoBalanca == 0)
        stable = QuantidadeVezesPesoVerificado >= QuantidadeVerificacoesPeso;
    if (QuantidadeVerificacoesPeso == 0 && UtilizaEstabilizacaoBalanca == 0)
        stable = false;
    if (UtilizaProtocoloPrt1)
        stable = true;
    FPesoEstavel = stable;
    FPesoAnterior = FPeso;
    FPesoEstavelAnterior = stable;
}

} // namespace plant
