/*
 * Holds the nosso número digit, the free field and the boleto layout of bank 745, written directly
 * on TblBancoClasse because nothing here uses the agency and portfolio rules of other banks.
 */
#include "boletos/blBancoRegras.h"
#include "boletos/blBancos.h"
#include "platform/base/Text.h"

namespace plant::boletos {

namespace {

class TblBanco745 : public TblBancoClasse {
public:
    TblBanco745() : TblBancoClasse(QStringLiteral("745")) {}
    QString GetNomeBanco() const override { return QStringLiteral("CITIBANK"); }
    QString CalcularDigitoNossoNumero(const TblTitulo& ATitulo) const override {
        const CamposBanco c(ATitulo);
        return Modulo11(N(c.NN, 11), 9);
    }
    QString GetCampoLivreCodigoBarra(const TblTitulo& ATitulo) const override {
        const CamposBanco c(ATitulo);
        // The widths 1 + 3 + 9 + 11 and the single check digit make the 25 digits that
        // TblTitulo::CodigoBarra requires.
        return QStringLiteral("3") + N(c.Cart, 3) + N(platform::Trim(c.Conv), 9) + N(c.NN, 11) +
               CalcularDigitoNossoNumero(ATitulo);
    }
    void FormatarBoleto(const TblTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const CamposBanco c(ATitulo);
        Q_UNUSED(ACarteira);
        AAgenciaCodigoCedente = N(c.Ag, 4) + "/" + N(platform::Trim(c.Conv), 9);
        ANossoNumero = N(c.NN, 10) + "-" + CalcularDigitoNossoNumero(ATitulo);
        // Kinds other than these two leave AEspecieDocumento as the caller passed it, and
        // ACarteira is not written at all, so both need a sensible value before the call.
        if (ATitulo.EspecieDocumento == edDuplicataMercantil)
            AEspecieDocumento = QStringLiteral("DM");
        else if (ATitulo.EspecieDocumento == edDuplicataMercantialIndicacao)
            AEspecieDocumento = QStringLiteral("DMI");
        AUsoBanco = platform::Trim(c.Uso);
    }
};

} // namespace

std::unique_ptr<TblBancoClasse> CriarTblBanco745() {
    return std::make_unique<TblBanco745>();
}

} // namespace plant::boletos
