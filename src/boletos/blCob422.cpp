/*
 * Computes the digit, free field and boleto text of bank 422, with c.NN at width 8 throughout.
 * CalcularDigitoNossoNumero is the one source of the digit for both barcode and boleto. The
 * account part, though, is c.Conta in the barcode and c.CC on the boleto.
 */
#include "boletos/blBancoRegras.h"
#include "boletos/blBancos.h"
#include "platform/base/Text.h"

namespace plant::boletos {

namespace {

class TblBanco422 : public TblBancoClasse {
public:
    TblBanco422() : TblBancoClasse(QStringLiteral("422")) {}
    QString GetNomeBanco() const override { return QStringLiteral("Banco Safra"); }
    QString CalcularDigitoNossoNumero(const TblTitulo& ATitulo) const override {
        const CamposBanco c(ATitulo);
        return Modulo11Bradesco(N(c.NN, 8), 9);
    }
    QString GetCampoLivreCodigoBarra(const TblTitulo& ATitulo) const override {
        const CamposBanco c(ATitulo);
        // 1 + 5 + 8 + 1 + 8 + 1 + 1 makes the 25 positions of the free field, with the fixed 7
        // first and the fixed 2 last.
        return QStringLiteral("7") + N(c.Ag, 5) + N(c.Conta, 8) + N(c.DCC, 1) + N(c.NN, 8) +
               N(CalcularDigitoNossoNumero(ATitulo), 1) + QStringLiteral("2");
    }
    void FormatarBoleto(const TblTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const CamposBanco c(ATitulo);
        AAgenciaCodigoCedente = N(c.Ag, 5) + "/" + N(c.CC, 8) + "-" + N(c.DCC, 1);
        // The digit is printed as returned, without the N(..., 1) used in the barcode.
        ANossoNumero = N(c.NN, 8) + "-" + CalcularDigitoNossoNumero(ATitulo);
        ACarteira = N(c.Cart, 2);
        AEspecieDocumento = QStringLiteral("DM");
        AUsoBanco = platform::Trim(c.Uso);
    }
};

} // namespace

std::unique_ptr<TblBancoClasse> CriarTblBanco422() {
    return std::make_unique<TblBanco422>();
}

} // namespace plant::boletos
