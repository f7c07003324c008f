#pragma once

#include "boletos/blCobranca.h"
#include "boletos/blCobrancaRotinas.h"
#include "platform/base/DateTime.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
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

// Values of the record fields.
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

// ---- Reading fixed-width records -----------------------------------------------------------------

// A line of a return file with its number in the file (1-based), for the messages.
struct LinhaRetorno {
    const QString& texto;
    int numero;
};

// The text of columns De to Ate (1-based, inclusive). A line that does not reach them raises an
// error naming the line and the columns.
QString Colunas(const LinhaRetorno& linha, int de, int ate);
// One character column, blank when the line does not reach it (for telling records apart).
QChar Coluna(const QString& linha, int coluna);

// One field of a return record and what to do with its text.
template <class Alvo>
struct CampoRetorno {
    int de;
    int ate;
    void (*ler)(Alvo&, const QString&);
};

template <class Alvo, size_t K>
void LerRegistro(const std::array<CampoRetorno<Alvo>, K>& campos, const LinhaRetorno& linha, Alvo& alvo) {
    for (const auto& campo : campos)
        campo.ler(alvo, Colunas(linha, campo.de, campo.ate));
}

// An amount field: the decimal text in cents.
Currency ValorRetorno(const QString& texto);
// A date field "ddmmyyyy" or "ddmmyy" (two-digit years above 69 are 19yy, the others 20yy). A field
// of zeros or blanks is no date (0); anything else that is not a date raises the platform's error.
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
