/*
 * Builds the digit, free field and boleto text of bank 479. The digit is computed from c.NN at
 * width 8, while the number it follows is formatted with 14 in both the barcode and the boleto
 * text.
 */
#include "boletos/blBancoRegras.h"
#include "boletos/blBancos.h"
#include "platform/base/Text.h"

namespace plant::boletos {

namespace {

class TblBanco479 : public TblBancoClasse {
public:
    TblBanco479() : TblBancoClasse(QStringLiteral("479")) {}
    QString GetNomeBanco() const override { return QStringLiteral("Bank Boston"); }
    QString CalcularDigitoNossoNumero(const TblTitulo& ATitulo) const override {
        const CamposBanco c(ATitulo);
        return Modulo11(N(c.NN, 8), 9);
    }
    QString GetCampoLivreCodigoBarra(const TblTitulo& ATitulo) const override {
        const CamposBanco c(ATitulo);
        // 9 + 14 + 1 + 1 makes the 25 positions of the free field, ending in a fixed 8.
        return N(c.CC, 9) + N(c.NN, 14) + CalcularDigitoNossoNumero(ATitulo) + QStringLiteral("8");
    }
    void FormatarBoleto(const TblTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const CamposBanco c(ATitulo);
        // Both parts are joined as they are, so their lengths follow the data.
        AAgenciaCodigoCedente = c.Ag + "/" + c.CC;
        ANossoNumero = B(c.NN, 14) + "-" + CalcularDigitoNossoNumero(ATitulo);
        ACarteira = A(c.Cart, 3);
        AEspecieDocumento = QStringLiteral("DM");
        AUsoBanco = platform::Trim(c.Uso);
    }
};

} // namespace

// The class sits in an unnamed namespace, so other files cannot name it and get it through this
// function as a TblBancoClasse.
std::unique_ptr<TblBancoClasse> CriarTblBanco479() {
    return std::make_unique<TblBanco479>();
}

} // namespace plant::boletos
