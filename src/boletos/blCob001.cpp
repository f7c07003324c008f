/*
 * Turns a title into what a bank 001 slip needs: the check digit of the nosso número, the free
 * field of the barcode and the printed fields. The length of the agreement picks one of two number
 * widths, and each of these methods tests it again on its own CamposBanco. The class adds no
 * state, so the calls need no order.
 */
#include "boletos/blBancoRegras.h"
#include "boletos/blBancos.h"
#include "platform/base/Text.h"

namespace plant::boletos {

namespace {

// Agreements of 7 characters use the 17-digit nosso número.
bool convenio7(const CamposBanco& c) {
    return c.Conv.size() == 7;
}

class TblBanco001 : public TblBancoClasse {
public:
    TblBanco001() : TblBancoClasse(QStringLiteral("001")) {}
    QString GetNomeBanco() const override { return QStringLiteral("Banco do Brasil SA"); }
    QString CalcularDigitoNossoNumero(const TblTitulo& ATitulo) const override {
        const CamposBanco c(ATitulo);
        return Modulo11(convenio7(c) ? N(c.NN, 17) : N(c.NN, 11), 9);
    }
    QString GetCampoLivreCodigoBarra(const TblTitulo& ATitulo) const override {
        const CamposBanco c(ATitulo);
        // Agency and account stay out of this form: the widths are 6 + 17 + 2 = 25.
        if (convenio7(c))
            return QStringLiteral("000000") + N(c.NN, 17) + N(c.Cart, 2);
        // Also 25 wide: 11 + 4 + 8 + 2.
        return N(c.NN, 11) + N(c.Ag, 4) + N(c.CC, 8) + N(c.Cart, 2);
    }
    void FormatarBoleto(const TblTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const CamposBanco c(ATitulo);
        AAgenciaCodigoCedente = N(c.Ag, 4) + "-" + c.DAg + "/" + N(c.CC, 8) + "-" + c.DCC;
        ANossoNumero = convenio7(c) ? N(c.NN, 17) : N(c.NN, 11);
        // Only the printed number can carry the digit; the free field omits it in both forms.
        if (c.conta.ImprimirDigitoBoleto == 1)
            ANossoNumero += "-" + CalcularDigitoNossoNumero(ATitulo);
        ACarteira = N(c.Cart, 2);
        AEspecieDocumento = QStringLiteral("DM");
        AUsoBanco = platform::Trim(c.Uso);
    }
};

} // namespace

std::unique_ptr<TblBancoClasse> CriarTblBanco001() {
    return std::make_unique<TblBanco001>();
}

} // namespace plant::boletos
