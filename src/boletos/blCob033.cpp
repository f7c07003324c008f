/*
 * Supplies the Santander (code 033) rules for slips: the check digit, the free field of the
 * barcode and the printed texts. Each method that takes a title builds its own CamposBanco from
 * it, and nossoNumero picks the 7- or 12-digit form shared by the check digit and the printed
 * number. The class is local to these rules, so callers obtain it through CriarTblBanco033.
 */
#include "boletos/blBancoRegras.h"
#include "boletos/blBancos.h"
#include "platform/base/Text.h"

namespace plant::boletos {

namespace {

// Nosso números of more than 7 characters take 12 digits, the others 7.
QString nossoNumero(const CamposBanco& c) {
    return c.NN.size() > 7 ? N(c.NN, 12) : N(c.NN, 7);
}

class TblBanco033 : public TblBancoClasse {
public:
    TblBanco033() : TblBancoClasse(QStringLiteral("033")) {}
    QString GetNomeBanco() const override { return QStringLiteral("Santander"); }
    QString CalcularDigitoNossoNumero(const TblTitulo& ATitulo) const override {
        const CamposBanco c(ATitulo);
        return Modulo11(nossoNumero(c), 9);
    }
    QString GetCampoLivreCodigoBarra(const TblTitulo& ATitulo) const override {
        const CamposBanco c(ATitulo);
        // The 7-digit form gets five zeros in front, so this block is 12 wide either way and the
        // fields after it keep their places.
        const QString meio = c.NN.size() > 7 ? N(c.NN, 12) : QStringLiteral("00000") + N(c.NN, 7);
        // With a one-character check digit the widths add up to 1 + 7 + 12 + 1 + 1 + 3 = 25.
        return QStringLiteral("9") + N(c.CC, 7) + meio + CalcularDigitoNossoNumero(ATitulo) +
               QStringLiteral("0") + N(c.Cart, 3);
    }
    void FormatarBoleto(const TblTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const CamposBanco c(ATitulo);
        AAgenciaCodigoCedente = N(c.Ag, 4) + "/" + (c.CC.size() > 7 ? N(c.CC, 9) : N(c.CC, 7));
        ANossoNumero = nossoNumero(c) + "-" + CalcularDigitoNossoNumero(ATitulo);
        ACarteira = N(c.Cart, 3);
        AEspecieDocumento = QStringLiteral("DM");
        AUsoBanco = platform::Trim(c.Uso);
    }
};

} // namespace

std::unique_ptr<TblBancoClasse> CriarTblBanco033() {
    return std::make_unique<TblBanco033>();
}

} // namespace plant::boletos
