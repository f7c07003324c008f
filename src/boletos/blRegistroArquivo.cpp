#include "boletos/blRegistroArquivo.h"

#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/base/Text.h"

namespace plant::boletos {

namespace {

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

QString doisDigitos(int valor) {
    return QStringLiteral("%1").arg(valor, 2, 10, QChar(u'0'));
}

bool semData(const QString& texto) {
    for (QChar c : texto)
        if (c != u'0' && c != u' ')
            return false;
    return true;
}

} // namespace

QString IdentificacaoTitulo(const TblTitulo* titulo) {
    return QStringLiteral(" - Nosso número: %1 / Seu número: %2")
        .arg(titulo ? titulo->NossoNumero : QString(), titulo ? titulo->SeuNumero : QString());
}

void EscreverCampoRegistro(QChar* destino, Forma forma, QStringView valor, int largura,
                           const TblTitulo* titulo) {
    switch (forma) {
    case Forma::Constante:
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
        FormatarCampoEm(destino, valor, largura, true, u'0');
        return;
    case Forma::Uf:
        FormatarCampoEm(destino, valor, largura, false, u' ');
        return;
    case Forma::Centavos:
        centavosNoCampo(destino, valor, largura, titulo);
        return;
    }
    throw std::logic_error("unknown field form");
}

void ErroTabelaRegistro(int coluna) {
    throw std::logic_error("record table does not tile its record at column " + std::to_string(coluna));
}

void ErroOcorrenciaRemessa(const TblTitulo* titulo) {
    throw platform::Exception(QStringLiteral("Ocorrência inválida em remessa") + IdentificacaoTitulo(titulo));
}

QString DataDDMMAAAA(platform::TDateTime data) {
    const auto d = platform::DecodeDate(data);
    return doisDigitos(d.day) + doisDigitos(d.month) + QStringLiteral("%1").arg(d.year, 4, 10, QChar(u'0'));
}

QString DataDDMMAA(platform::TDateTime data) {
    const auto d = platform::DecodeDate(data);
    return doisDigitos(d.day) + doisDigitos(d.month) + doisDigitos(d.year % 100);
}

QString HoraHHMMSS(platform::TDateTime data) {
    platform::DateParts d;
    platform::TimeParts t;
    platform::DecodeDateTime(data, d, t);
    return doisDigitos(t.hour) + doisDigitos(t.minute) + doisDigitos(t.second);
}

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
    return QStringLiteral("03");
}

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

Currency ValorRetorno(const QString& texto) {
    return Currency::fromRaw(std::llround(platform::StrToFloat(texto) * 100.0));
}

platform::TDateTime DataRetorno(const QString& texto) {
    if (semData(texto))
        return 0;
    const int dia = platform::StrToInt(texto.mid(0, 2));
    const int mes = platform::StrToInt(texto.mid(2, 2));
    int ano = platform::StrToInt(texto.mid(4));
    if (texto.size() == 6)
        ano += ano > 69 ? 1900 : 2000;
    return platform::EncodeDate(ano, mes, dia);
}

TTipoInscricao TipoInscricaoRetorno(const QString& texto) {
    if (texto == QStringLiteral("1") || texto == QStringLiteral("01"))
        return tiPessoaFisica;
    if (texto == QStringLiteral("2") || texto == QStringLiteral("02"))
        return tiPessoaJuridica;
    return tiOutro;
}

} // namespace plant::boletos
