#include "core/Rotinas.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace plant {

namespace {

constexpr QChar kBlank = u' ';

const std::array<QString, 12>& monthNames() {
    static const std::array<QString, 12> names = {
        QStringLiteral("Janeiro"), QStringLiteral("Fevereiro"), QStringLiteral("Março"),
        QStringLiteral("Abril"),   QStringLiteral("Maio"),      QStringLiteral("Junho"),
        QStringLiteral("Julho"),   QStringLiteral("Agosto"),    QStringLiteral("Setembro"),
        QStringLiteral("Outubro"), QStringLiteral("Novembro"),  QStringLiteral("Dezembro")};
    return names;
}

} // namespace

QString SomenteNumeros(const QString& Texto) {
    QString result;
    for (const QChar c : Texto)
        if (c >= u'0' && c <= u'9')
            result.append(c);
    return result;
}

QString TiraEspacosEsquerda(const QString& Texto) {
    qsizetype first = 0;
    while (first < Texto.size() && Texto.at(first) == kBlank)
        ++first;
    return Texto.mid(first);
}

QString TiraEspacosDireita(const QString& Texto) {
    qsizetype end = Texto.size();
    while (end > 0 && Texto.at(end - 1) == kBlank)
        --end;
    return Texto.left(end);
}

QString TiraEspacos(const QString& Texto) {
    return TiraEspacosEsquerda(TiraEspacosDireita(Texto));
}

QString ReplicaCaracter(QChar C, int N) {
    return N > 0 ? QString(N, C) : QString();
}

QString ReplicaTexto(const QString& Texto, int N) {
    return N > 0 ? Texto.repeated(N) : QString();
}

QString AlinhaDireita(const QString& Texto, int Largura) {
    const qsizetype missing = std::max<qsizetype>(Largura - Texto.size(), 0);
    qsizetype first = 0;
    qsizetype end = Texto.size();
    while (end > 0 && Texto.at(end - 1) == kBlank)
        --end;
    while (first < end && Texto.at(first) == kBlank)
        ++first;
    // The blanks and the trimmed text written into one string: item columns are aligned row by row.
    QString result(missing + end - first, kBlank);
    std::copy(Texto.constData() + first, Texto.constData() + end, result.data() + missing);
    return result;
}

// In N rounds (N = Largura - length), with a 1-based position P from the first character: the
// first blank at or after P, at Q, gets a blank inserted after it and P moves to Q + 2; when
// no blank is left, a blank goes in at P and P moves one on.
QString JustificaTexto(const QString& Texto, int Largura) {
    if (Texto.size() >= Largura)
        return Texto.left(std::max(Largura, 0));
    if (!Texto.contains(kBlank))
        return Texto;
    QString result = Texto;
    qsizetype p = 0; // 0-based form of P
    for (qsizetype round = Largura - Texto.size(); round > 0; --round) {
        const qsizetype q = result.indexOf(kBlank, p);
        if (q >= 0) {
            result.insert(q + 1, kBlank);
            p = q + 2;
        } else {
            result.insert(p, kBlank);
            p += 1;
        }
    }
    return result;
}

QString TrocaCaracter(const QString& Texto, QChar De, QChar Para) {
    QString result = Texto;
    result.replace(De, Para);
    return result;
}

QString NomeMes(std::uint8_t Mes) {
    if (Mes < 1 || Mes > 12)
        return {};
    return monthNames()[Mes - 1];
}

void DecompoeDataHora(TDataHoraPartes& Partes, platform::TDateTime DataHora) {
    platform::DateParts date;
    platform::TimeParts time;
    platform::DecodeDateTime(DataHora, date, time);
    Partes.Ano = static_cast<std::uint16_t>(date.year);
    Partes.Mes = static_cast<std::uint16_t>(date.month);
    Partes.Dia = static_cast<std::uint16_t>(date.day);
    Partes.Hora = static_cast<std::uint16_t>(time.hour);
    Partes.Minuto = static_cast<std::uint16_t>(time.minute);
    Partes.Segundo = static_cast<std::uint16_t>(time.second);
    Partes.Milissegundo = static_cast<std::uint16_t>(time.millisecond);
}

double ArredondaValor(double Valor, std::uint8_t Casas) {
    const long double factor = std::pow(10.0L, static_cast<long double>(Casas));
    // nearbyint follows the current rounding mode: to nearest, halves to even.
    const long double rounded = std::nearbyintl(static_cast<long double>(Valor) * factor);
    return static_cast<double>(rounded / factor);
}

} // namespace plant
