#pragma once

#include "boletos/blBancoRegistro.h"
#include "boletos/blCobranca.h"
#include "platform/base/DateTime.h"
#include "platform/base/Exceptions.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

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

} // namespace plant::boletos::teste
