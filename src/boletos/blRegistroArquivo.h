#pragma once

#include "boletos/blCobranca.h"
#include "boletos/blCobrancaRotinas.h"
#include "platform/base/DateTime.h"
#include "platform/base/Exceptions.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <span>
#include <stdexcept>

namespace plant::boletos {

// ---- Writing fixed-width records -----------------------------------------------------------------

// How a field of a remittance record is written:
//   Constante  exactly as given (it must have the field's width)
//   N          right-aligned, zero-filled, a longer value keeps its rightmost characters
//   A          left-aligned, blank-filled, a longer value keeps its leftmost characters
//   Cep        left-aligned, zero-filled
//   Uf         right-aligned, blank-filled
//   Centavos   whole cents right-aligned, zero-filled; a negative amount or one with more digits
//              than the field are refused with a message naming the title
enum class Forma { Constante, N, A, Cep, Uf, Centavos };

// One field of a record: columns De to Ate (1-based, inclusive), its form, and where its value
// comes from: the function, or the fixed text when there is no function.
template <class Contexto>
struct CampoRegistro {
    int de;
    int ate;
    Forma forma;
    QString (*valor)(const Contexto&);
    const char16_t* fixo = nullptr;
};

// The title a record is written for (null for headers and trailers), named in the refusals.
struct ContextoRegistro {
    const TblCobranca* cobranca = nullptr;
    const TblTitulo* titulo = nullptr;
    int indice = 0;
};

// The title of a record and the parties it names (for records written for a title).
inline const TblTitulo& Titulo(const ContextoRegistro& x) {
    return *x.titulo;
}
inline const TblCedente& Cedente(const ContextoRegistro& x) {
    return x.titulo->Cedente();
}
inline const TblContaBancaria& Conta(const ContextoRegistro& x) {
    return x.titulo->Cedente().ContaBancaria();
}
inline const TblPessoa& Sacado(const ContextoRegistro& x) {
    return x.titulo->Sacado();
}

// " - Nosso número: %1 / Seu número: %2" of a title, closing the refusals of a record.
QString IdentificacaoTitulo(const TblTitulo* titulo);

// One field in its form, written over its width at Destino.
void EscreverCampoRegistro(QChar* destino, Forma forma, QStringView valor, int largura,
                           const TblTitulo* titulo);
// Raises the error of a record table that does not tile its record.
[[noreturn]] void ErroTabelaRegistro(int coluna);
// Refuses a title whose occurrence the bank's remittance has no code for.
[[noreturn]] void ErroOcorrenciaRemessa(const TblTitulo* titulo);

// Writes a record from its field table. The table must cover columns 1 to Tamanho in order.
template <class Contexto, size_t K>
QString MontarRegistro(const std::array<CampoRegistro<Contexto>, K>& campos, const Contexto& contexto,
                       int tamanho) {
    QString linha(tamanho, Qt::Uninitialized);
    int coluna = 1;
    for (const auto& campo : campos) {
        if (campo.de != coluna || campo.ate < campo.de || campo.ate > tamanho)
            ErroTabelaRegistro(campo.de);
        QChar* destino = linha.data() + (campo.de - 1);
        const int largura = campo.ate - campo.de + 1;
        if (campo.valor)
            EscreverCampoRegistro(destino, campo.forma, campo.valor(contexto), largura, contexto.titulo);
        else
            EscreverCampoRegistro(destino, campo.forma, QStringView(campo.fixo), largura, contexto.titulo);
        coluna = campo.ate + 1;
    }
    if (coluna != tamanho + 1)
        ErroTabelaRegistro(coluna);
    return linha;
}

// Values of the record fields. A date of 0 (no date) is written as zeros.
QString DataDDMMAAAA(platform::TDateTime data);
QString DataDDMMAA(platform::TDateTime data);
QString HoraHHMMSS(platform::TDateTime data);
QString Centavos(Currency valor);
// The lines of the instruction list, each followed by a line break (CR LF).
QString TextoInstrucoes(const TblTitulo& titulo);
// Street, number and complement of an address, separated by blanks.
QString EnderecoCompleto(const TblEndereco& endereco);
// The inscription type as "01", "02" or "03".
QString TipoInscricao2(TTipoInscricao tipo);

// A remittance occurrence and the movement code a bank writes for it.
struct CodigoOcorrencia {
    TTipoOcorrencia ocorrencia;
    const char16_t* codigo;
};
// The bank's movement code for the title's occurrence; an occurrence the table does not hold
// refuses the title.
template <size_t K>
QString CodigoDaOcorrencia(const std::array<CodigoOcorrencia, K>& tabela, const TblTitulo& titulo) {
    for (const auto& linha : tabela)
        if (linha.ocorrencia == titulo.TipoOcorrencia)
            return QString::fromUtf16(linha.codigo);
    ErroOcorrenciaRemessa(&titulo);
}

// A kind of document and the code a bank writes for it.
struct CodigoEspecie {
    TEspecieDocumento especie;
    const char16_t* codigo;
};
// The bank's code for the kind of document; "99" for a kind the table does not hold.
template <size_t K>
QString CodigoDaEspecie(const std::array<CodigoEspecie, K>& tabela, TEspecieDocumento especie) {
    for (const auto& linha : tabela)
        if (linha.especie == especie)
            return QString::fromUtf16(linha.codigo);
    return QStringLiteral("99");
}

// ---- Reading fixed-width records -----------------------------------------------------------------

// A line of a return file with its number in the file (1-based), for the messages.
struct LinhaRetorno {
    const QString& texto;
    int numero;
};

// The line of a return at Indice (from 0), numbered for the messages.
LinhaRetorno LinhaDoRetorno(const QStringList& retorno, qsizetype indice);

// The text of columns De to Ate (1-based, inclusive). A line that does not reach them raises an
// error naming the line and the columns.
QString Colunas(const LinhaRetorno& linha, int de, int ate);
// One character column, blank when the line does not reach it (for telling records apart).
QChar Coluna(const QString& linha, int coluna);

// Raises EConvertError naming the line and the columns of a field that does not convert, with the
// conversion's own message.
[[noreturn]] void ErroCampoRetorno(const LinhaRetorno& linha, int de, int ate, const QString& motivo);

// Columns De to Ate of the line through Converter; a conversion error becomes the error naming the
// line and the columns.
template <class Converter>
auto CampoConvertido(const LinhaRetorno& linha, int de, int ate, Converter&& converter) {
    const QString texto = Colunas(linha, de, ate);
    try {
        return converter(texto);
    } catch (const platform::EConvertError& e) {
        ErroCampoRetorno(linha, de, ate, e.message());
    }
}

// One field of a return record and what to do with its text.
template <class Alvo>
struct CampoRetorno {
    int de;
    int ate;
    void (*ler)(Alvo&, const QString&);
};

// Reads every field of the table from the line into Alvo. A field that does not convert raises
// EConvertError naming the line and its columns.
template <class Alvo, size_t K>
void LerRegistro(const std::array<CampoRetorno<Alvo>, K>& campos, const LinhaRetorno& linha, Alvo& alvo) {
    for (const auto& campo : campos)
        CampoConvertido(linha, campo.de, campo.ate, [&](const QString& texto) { campo.ler(alvo, texto); });
}

// A detail record read holds Tamanho characters: a shorter or longer one (a record cut, or two
// records run together) raises an error naming the line. Lines that are not read (blank lines,
// record types the reader passes over) are never measured.
void VerificarTamanhoRegistro(const LinhaRetorno& linha, int tamanho);

// Index one past the last line that is not empty: empty lines after the last record (an editor's
// or a transfer's extra line end) are no records.
qsizetype FimDosRegistros(const QStringList& retorno);

// A record a return closes with: its record type at column Coluna, and its name for the messages.
struct TrailerRetorno {
    int coluna;
    QChar tipo;
    const char16_t* nome;
};
// The last records before Fim are the trailers, in order, each of Tamanho characters and none of
// them before the line at index Primeiro (from 0). A file that ends without them (cut short)
// raises an error naming the line.
void VerificarTrailers(const QStringList& retorno, qsizetype primeiro, qsizetype fim, int tamanho,
                       std::span<const TrailerRetorno> trailers);

// The trailer a CNAB400 return closes with: record type 9 in column 1.
inline constexpr std::array<TrailerRetorno, 1> Trailers400 = {{{1, u'9', u"trailer do arquivo"}}};

// An amount field: decimal digits only, read as cents. Signs, exponents, separators and blanks
// raise EConvertError.
Currency ValorRetorno(const QString& texto);
// A number or code field: decimal digits only. Anything else raises EConvertError.
int NumeroRetorno(const QString& texto);
// A number field that may carry blanks around its digits.
int NumeroRetornoSemBrancos(const QString& texto);
// A date field "ddmmyyyy" or "ddmmyy" (two-digit years above 69 are 19yy, the others 20yy). A field
// of zeros or blanks is no date (0); any other field must be digits forming a real date, or it
// raises EConvertError.
platform::TDateTime DataRetorno(const QString& texto);
// An inscription type written "1"/"01", "2"/"02"; anything else is tiOutro.
TTipoInscricao TipoInscricaoRetorno(const QString& texto);

// A table from a bank's occurrence number to TipoOcorrencia: the first row whose range holds the
// number, else the table's last row (its "any other number").
struct FaixaOcorrencia {
    int de;
    int ate;
    TTipoOcorrencia ocorrencia;
};
template <size_t K>
TTipoOcorrencia OcorrenciaDoCodigo(const std::array<FaixaOcorrencia, K>& tabela, int codigo) {
    for (size_t i = 0; i + 1 < K; ++i)
        if (codigo >= tabela[i].de && codigo <= tabela[i].ate)
            return tabela[i].ocorrencia;
    return tabela[K - 1].ocorrencia;
}

} // namespace plant::boletos
