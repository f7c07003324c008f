/*
 * Supplies the name and the boleto layout of bank 707, and leaves the check digit and the other
 * rules to BancoAgenciaCarteira.
 */
#include "boletos/blBancoRegras.h"
#include "boletos/blBancos.h"
#include "platform/base/Text.h"

namespace plant::boletos {

namespace {

class TblBanco707 : public BancoAgenciaCarteira {
public:
    TblBanco707() : BancoAgenciaCarteira(QStringLiteral("707")) {}
    QString GetNomeBanco() const override { return QStringLiteral("DAYCOVAL"); }
    void FormatarBoleto(const TblTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const CamposBanco c(ATitulo);
        const QString dv = CalcularDigitoNossoNumero(ATitulo);
        // The two digits go in as they are: an empty c.DAg leaves the dash directly before the
        // slash, and an empty c.DCC leaves the text ending in a dash.
        AAgenciaCodigoCedente = N(c.Ag, 4) + "-" + c.DAg + "/" + N(c.CC, 7) + "-" + c.DCC;
        ANossoNumero = N(c.Ag, 4) + c.DAg + "/" + N(c.Cart, 3) + "/" + N(c.NN, 10) + "-" + dv;
        ACarteira = N(c.Cart, 3);
        AEspecieDocumento = QStringLiteral("DM");
        AUsoBanco = c.Uso;
    }
};

} // namespace

std::unique_ptr<TblBancoClasse> CriarTblBanco707() {
    return std::make_unique<TblBanco707>();
}

} // namespace plant::boletos
