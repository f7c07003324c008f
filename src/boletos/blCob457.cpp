/*
 * Prints the boleto fields of bank 457 over the BancoCarteiraConta base, through which it inherits
 * CalcularDigitoNossoNumero. FormatarBoleto assigns each of its outputs, so none of the caller's
 * earlier values remain.
 */
#include "boletos/blBancoRegras.h"
#include "boletos/blBancos.h"
#include "platform/base/Text.h"

namespace plant::boletos {

namespace {

class TblBanco457 : public BancoCarteiraConta {
public:
    TblBanco457() : BancoCarteiraConta(QStringLiteral("457")) {}
    QString GetNomeBanco() const override { return QStringLiteral("UY3"); }
    void FormatarBoleto(const TblTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const CamposBanco c(ATitulo);
        // c.DAg and c.DCC go in as they are, so an empty one leaves its dash with nothing after
        // it.
        AAgenciaCodigoCedente =
            N(c.Ag, 4) + "-" + c.DAg + "/" + N(c.CC, LarguraMinima(c.CC, 7)) + "-" + c.DCC;
        ANossoNumero = N(c.Cart, 2) + "/" + N(c.NN, 11) + "-" + CalcularDigitoNossoNumero(ATitulo);
        ACarteira = N(c.Cart, 2);
        AEspecieDocumento = QStringLiteral("DM");
        AUsoBanco = c.Uso;
    }
};

} // namespace

std::unique_ptr<TblBancoClasse> CriarTblBanco457() {
    return std::make_unique<TblBanco457>();
}

} // namespace plant::boletos
