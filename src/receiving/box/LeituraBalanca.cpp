/*
 * Turns serial frames of fixed-protocol scales into a status and a weight, and decides when a
 * weighing is steady enough to accept. LeFrameBalancaFixa cuts the frame by the station's model
 * and converts the weight text. ArmacaoPesagem::Conta judges one reading at a time and keeps its
 * state between calls, so readings must reach it in order.
 */
#include "receiving/box/LeituraBalanca.h"

#include "platform/base/Format.h"

#include <cmath>

namespace plant {

namespace {

// Code 0 means that no character is configured.
QString Caracter(int codigo) {
    return codigo != 0 ? QString(QChar(codigo)) : QString();
}

// 1-based character of Texto, or an empty text beyond its ends.
QString CaracterEm(const QString& texto, int posicao) {
    return posicao >= 1 && posicao <= texto.size() ? texto.mid(posicao - 1, 1) : QString();
}

QString SoDigitos(const QString& texto) {
    QString digitos;
    for (QChar c : texto)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digitos += c;
    return digitos;
}

} // namespace

bool TestaReal(const QString& Linha) {
    if (Linha.isEmpty())
        return true;
    double valor = 0;
    return platform::TryStrToFloat(Linha.trimmed(), valor);
}

// With "[" and "]", the text "[a][b][c" gives "b", since the unfinished last pair is ignored. An
// empty cFim takes everything up to the end of the text.
QString RetornaValor(const QString& cIni, const QString& cFim, const QString& sS) {
    QString ultimo;
    int de = 0;
    while (true) {
        const int inicio = sS.indexOf(cIni, de);
        if (inicio < 0)
            break;
        const int conteudo = inicio + int(cIni.size());
        const int fim = cFim.isEmpty() ? int(sS.size()) : sS.indexOf(cFim, conteudo);
        if (fim < 0)
            break;
        ultimo = sS.mid(conteudo, fim - conteudo);
        // Moving on by at least one character ends the loop even when cFim is empty.
        de = fim + std::max(1, int(cFim.size()));
        if (de > sS.size())
            break;
    }
    return ultimo;
}

FrameBalancaFixa LeFrameBalancaFixa(const TParametrizacaoPeriferico& parametros, const QString& frame) {
    FrameBalancaFixa leitura;
    const QString modelo = parametros.Balanca.trimmed().toUpper();
    const QString inicio = Caracter(parametros.CaracterInicio);
    // q is the 1-based position of the start character, or 0 when it is missing or not configured.
    // Only DIGITRON goes on without it, and a frame that ends on the start character is refused.
    const int q = inicio.isEmpty() ? 0 : int(frame.indexOf(inicio)) + 1;
    const int L = int(frame.size());
    if (!(L > q && (q > 0 || modelo == QLatin1String(kBalancaDigitron))))
        return leitura;

    QString textoPeso;
    if (modelo == QLatin1String(kBalancaToledo)) {
        // CaracterEm counts from 1 and mid from 0: with the start character first (q = 1), the
        // status is the 3rd character and the weight the 5th to the 10th.
        leitura.status = CaracterEm(frame, q + 2);
        textoPeso = frame.mid(q + 3, 6);
    } else if (modelo == QLatin1String(kBalancaLider)) {
        const QString carga = RetornaValor(inicio, Caracter(parametros.CaracterFim), frame);
        // The status is the last character of the payload and the weight is what precedes its
        // first occurrence: "125.5E" gives "E" and "125,5".
        leitura.status = carga.right(1);
        const int posicaoStatus = leitura.status.isEmpty() ? -1 : int(carga.indexOf(leitura.status));
        textoPeso = posicaoStatus < 0 ? carga : carga.left(posicaoStatus);
        textoPeso = textoPeso.replace(QLatin1Char('.'), QLatin1Char(',')).trimmed();
    } else if (modelo == QLatin1String(kBalancaDigitron)) {
        // The status position counts from the start of the frame, but the weight position counts
        // from the start character, which is position 1.
        leitura.status = CaracterEm(frame, parametros.PosicoesInicioEstab);
        const QString resto = frame.mid(std::max(q, 1) - 1, L - 1);
        textoPeso =
            SoDigitos(resto.mid(parametros.PosicoesInicioPeso - 1, parametros.TamanhoString).trimmed());
    } else {
        leitura.valido = true;
        return leitura;
    }

    // A weight that is not a number is no reading at all; a blank one reads 0.
    if (!textoPeso.trimmed().isEmpty()) {
        if (!TestaReal(textoPeso))
            return leitura;
        // The scale sends implied decimals: "001250" with one decimal reads 125.
        leitura.peso = platform::StrToFloat(textoPeso.trimmed()) / std::pow(10.0, parametros.NumeroDecimais);
    }
    leitura.valido = true;
    return leitura;
}

bool ArmacaoPesagem::Conta(const TParametrizacaoPeriferico& parametros, double w, const QString& status,
                           long double pesoMinimo) {
    // A reading at or below the minimum arms a new weighing and drops the count so far. Nothing in
    // this method disarms it again.
    if (w <= pesoMinimo) {
        NovaPesagem = true;
        contadorPesagens = 0;
        nPesoAnterior = 1;
    }
    if (w <= 0)
        return false;
    if (status == parametros.CaracterEstab ||
        (parametros.UtilizaEstabilizacaoBalanca == 0 && parametros.QuantidadeVerificacaoPeso > 0)) {
        // A changed weight restarts the count at 0, so the first reading of a new weight does not
        // count. With 3 verifications, a steady 50 kg is normally accepted on its fourth reading.
        ++contadorPesagens;
        if (w != nPesoAnterior)
            contadorPesagens = 0;
        nPesoAnterior = w;
    }
    return NovaPesagem && w == nPesoAnterior && contadorPesagens >= parametros.QuantidadeVerificacaoPeso;
}

double Redonda(double valor) {
    const double inteiro = std::trunc(valor);
    const double fracao = valor - inteiro;
    // The small addition lifts halves that binary storage keeps just below the half: 1.15 gives
    // 1.4999... + 0.0001, which rounds to 2, so the result is 1.2 and not 1.1.
    return std::round(fracao * 10 + 0.0001) / 10 + (valor - fracao);
}

} // namespace plant
