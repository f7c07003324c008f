#pragma once

#include "boletos/blBancoClasse.h"
#include "boletos/blCobranca.h"
#include "boletos/blCobrancaRotinas.h"

#include <QString>
#include <algorithm>

namespace plant::boletos {

// The short names the bank rules use for the fields of a title and of its beneficiary.
struct CamposBanco {
    explicit CamposBanco(const TblTitulo& t)
        : titulo(t), cedente(t.Cedente()), conta(t.Cedente().ContaBancaria()), Ag(conta.CodigoAgencia),
          DAg(conta.DigitoAgencia), Conta(conta.NumeroConta), DConta(conta.DigitoConta),
          CC(cedente.CodigoCedente), DCC(cedente.DigitoCodigoCedente), Conv(cedente.CodigoConvenio),
          NN(t.NossoNumero), Cart(t.Carteira), Uso(conta.UsoBanco), BC(conta.BancoCorrespondente) {}

    const TblTitulo& titulo;
    const TblCedente& cedente;
    const TblContaBancaria& conta;
    const QString& Ag;     // agency
    const QString& DAg;    // agency digit
    const QString& Conta;  // account number
    const QString& DConta; // account digit
    const QString& CC;     // beneficiary code
    const QString& DCC;    // beneficiary code digit
    const QString& Conv;   // collection agreement
    const QString& NN;     // nosso número
    const QString& Cart;   // portfolio
    const QString& Uso;    // bank-use box
    const QString& BC;     // correspondent bank
};

// Field forms of the rules: N, right-aligned zero-filled; A, left-aligned blank-filled;
// B, right-aligned blank-filled.
inline QString N(const QString& value, int width) {
    return CampoN(value, width);
}
inline QString A(const QString& value, int width) {
    return CampoA(value, width);
}
inline QString B(const QString& value, int width) {
    return FormatarCampo(value, width, false, u' ');
}

// The width of a beneficiary code that may outgrow its usual width.
inline int LarguraMinima(const QString& value, int width) {
    return std::max(width, static_cast<int>(value.size()));
}

// The uso box written in Width positions when it holds anything, else left as it came.
void UsoSePreenchido(const CamposBanco& c, QString& AUsoBanco, int width);

// Banks whose digit is Modulo10 of Ag [4] + Cart [3] + NN [10] and whose free field is
// Ag [4] + Cart [3] + Conv [7] + NN [10] + DV.
class BancoAgenciaCarteira : public TblBancoClasse {
public:
    using TblBancoClasse::TblBancoClasse;
    QString CalcularDigitoNossoNumero(const TblTitulo& ATitulo) const override;
    QString GetCampoLivreCodigoBarra(const TblTitulo& ATitulo) const override;
};

// Banks 246 and 212: the rules above and one slip layout.
class BancoAbc : public BancoAgenciaCarteira {
public:
    using BancoAgenciaCarteira::BancoAgenciaCarteira;
    void FormatarBoleto(const TblTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override;
};

// Banks whose digit comes from the remainder of Modulo11 base 7 ("P" for 1): the digit of a
// text by that rule.
QString DigitoRestoModulo11Base7(const QString& digits);

// Banks whose digit is that rule over Cart [2] + NN [11] and whose free field is
// Ag [4] + Cart [2] + NN [11] + Conta [7] + "0".
class BancoCarteiraConta : public TblBancoClasse {
public:
    using TblBancoClasse::TblBancoClasse;
    QString CalcularDigitoNossoNumero(const TblTitulo& ATitulo) const override;
    QString GetCampoLivreCodigoBarra(const TblTitulo& ATitulo) const override;
};

} // namespace plant::boletos
