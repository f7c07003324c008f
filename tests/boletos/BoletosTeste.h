#pragma once

#include "boletos/blBancoRegistro.h"
#include "boletos/blCobranca.h"
#include "platform/base/DateTime.h"
#include "platform/base/Exceptions.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

// Texts in the failure messages of the tests.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace plant::boletos::teste {

// Every test of the set runs with the bank classes registered, as after the library's start-up.
class BoletosTest : public ::testing::Test {
protected:
    void SetUp() override { registerBankClasses(); }
};

// A title with every field the bank rules read filled with known values:
// agency 0123-4, account 456789-0, beneficiary code 112233-9, agreement 1234567, nosso número
// 12345678, portfolio 18, bank-use "  USO ", due 2024-03-15, amount 1234,56.
std::unique_ptr<TblTitulo> TituloPadrao(const QString& banco);

// A payer, address included, for the file records.
void PreencherSacado(TblTitulo& titulo);

// The message of the platform error the call raises; fails the test when it raises none.
template <class F>
QString MensagemDe(F&& chamada) {
    try {
        chamada();
    } catch (const platform::Exception& e) {
        return e.message();
    }
    ADD_FAILURE() << "no error raised";
    return {};
}

// Columns De to Ate (1-based) of a record.
inline QString Col(const QString& linha, int de, int ate) {
    return linha.mid(de - 1, ate - de + 1);
}

// Texts laid at their columns (1-based).
using CamposRegistro = std::initializer_list<std::pair<int, QString>>;

// A record of Tamanho characters on a background, with texts laid over it at their columns; a
// text that would run past the record fails the test.
QString Registro(int tamanho, QChar fundo, CamposRegistro campos);

// The header of a CNAB400 return of the bank (company FRIGORIFICO SAO JORGE LTDA), with more
// texts laid over it.
QString CabecalhoRetorno400(const QString& banco, CamposRegistro campos);
// A CNAB400 return: the header, the details and the trailer.
QStringList Retorno400(const QString& cabecalho, const QStringList& detalhes);

// A return file that is irregular but readable as far as its records go, made from a good one, and
// what reading it gives: the titles read, and the refusal (empty when none) after them.
struct RetornoIrregular {
    const char* nome;
    QStringList linhas;
    int titulos;
    QString mensagem;
};
// The irregular returns of a layout of Tamanho-character records: blank lines among the details,
// empty lines after the trailers, a short record of a type the reader passes over, and a detail
// cut short after three good ones. Detalhes holds four good details, each of its record lines;
// OutroTipo is a short record of a type no reader reads.
std::vector<RetornoIrregular> RetornosIrregulares(const QStringList& cabecalhos,
                                                  const QList<QStringList>& detalhes,
                                                  const QStringList& trailers, const QString& outroTipo,
                                                  int tamanho);

// A collection of titles written and read by one bank's files.
class CobrancaTest : public BoletosTest {
protected:
    // Adds a title (TituloPadrao with the payer filled) of Banco, or of the bank of the test when
    // Banco is empty, with the nosso número; answers the stored copy.
    TblTitulo& adicionar(const QString& nossoNumero, const QString& banco = QString());
    // The remittance the bank of the test writes for the collection (a refusal fails the test).
    QStringList gerar();
    // The message with which the bank of the test refuses to write Linhas.
    QString erroAoGerar(QStringList& linhas);
    // The bank of the test reads the return lines into the collection.
    bool ler(const QStringList& linhas);
    // The message with which the bank of the test refuses the return lines.
    QString erroAoLer(const QStringList& linhas);
    // Reads each irregular return with the bank of the test and checks the titles read and the
    // refusal after them.
    void lerIrregulares(const std::vector<RetornoIrregular>& casos);
    const TblTitulo& titulo(int i) const { return cobranca.Titulos().Items(i); }

    QString codigoBanco = QStringLiteral("104");
    TblCobranca cobranca;
};

} // namespace plant::boletos::teste
