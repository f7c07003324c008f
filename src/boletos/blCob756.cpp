/*
 * Calculates the weighted nosso número digit of bank 756 and uses it in the free field and, when
 * the account asks for it, on the printed boleto.
 */
#include "boletos/blBancoRegras.h"
#include "boletos/blBancos.h"
#include "platform/base/Text.h"

#include <array>

namespace plant::boletos {

namespace {

// The digit over agency, beneficiary code with its digit and nosso número, weights 3, 1, 9, 7
// from the left.
QString digitoSicoob(const QString& digitos) {
    static constexpr std::array<int, 4> pesos = {3, 1, 9, 7};
    int soma = 0;
    // The weights start again after four characters. For 12345 the sum is 3 + 2 + 27 + 28 + 15 =
    // 75, the remainder by 11 is 9 and the digit is 2.
    for (qsizetype i = 0; i < digitos.size(); ++i)
        soma += ValorDigito(digitos[i]) * pesos[static_cast<size_t>(i % 4)];
    const int r = soma % 11;
    // Remainders 0 and 1 would give 11 and 10, which do not fit in one digit, so both become 0.
    return QString::number(r <= 1 ? 0 : 11 - r);
}

class TblBanco756 : public TblBancoClasse {
public:
    TblBanco756() : TblBancoClasse(QStringLiteral("756")) {}
    QString GetNomeBanco() const override { return QStringLiteral("SICOOB"); }

    QString CalcularDigitoNossoNumero(const TblTitulo& ATitulo) const override {
        const CamposBanco c(ATitulo);
        return digitoSicoob(N(c.Ag, 4) + N(c.CC, 9) + N(c.DCC, 1) + N(c.NN, 7));
    }

    QString GetCampoLivreCodigoBarra(const TblTitulo& ATitulo) const override {
        const CamposBanco c(ATitulo);
        // The widths 1 + 4 + 2 + 6 + 1 + 7 + 1 + 3 make the required 25 digits. Leading zeros of
        // c.CC are dropped first because it has six places here, against nine in the digit
        // calculation.
        return N(c.Cart, 1) + N(c.Ag, 4) + N(c.Cart, 2) + N(RemoverZerosEsquerda(c.CC), 6) + N(c.DCC, 1) +
               N(c.NN, 7) + N(CalcularDigitoNossoNumero(ATitulo), 1) +
               FormatarCampo(ATitulo.Parcela, 3, true, u'0');
    }

    void FormatarBoleto(const TblTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const CamposBanco c(ATitulo);
        AAgenciaCodigoCedente = N(c.Ag, 4) + "/" + N(RemoverZerosEsquerda(c.CC), 6) + c.DCC;
        ANossoNumero = N(c.NN, 7);
        // The setting affects the printed text only; the free field carries the digit either way.
        if (c.conta.ImprimirDigitoBoleto == 1)
            ANossoNumero += "-" + CalcularDigitoNossoNumero(ATitulo);
        ACarteira = N(c.Cart, 1);
        AEspecieDocumento = QStringLiteral("DM");
        AUsoBanco = platform::Trim(c.Uso);
    }
};

} // namespace

std::unique_ptr<TblBancoClasse> CriarTblBanco756() {
    return std::make_unique<TblBanco756>();
}

} // namespace plant::boletos
