/*
 * Builds the fields of bank 409 around two chained Modulo11 digits: the first covers the number,
 * the second covers a leading 1, the number and the first digit. The barcode and the boleto text
 * each work out the second digit, so a change to its base has to be made in both.
 */
#include "boletos/blBancoRegras.h"
#include "boletos/blBancos.h"
#include "platform/base/Format.h"
#include "platform/base/Text.h"

namespace plant::boletos {

namespace {

class TblBanco409 : public TblBancoClasse {
public:
    TblBanco409() : TblBancoClasse(QStringLiteral("409")) {}
    QString GetNomeBanco() const override { return QStringLiteral("UNIBANCO"); }
    QString CalcularDigitoNossoNumero(const TblTitulo& ATitulo) const override {
        const CamposBanco c(ATitulo);
        return Modulo11(N(c.NN, 10), 9);
    }
    QString GetCampoLivreCodigoBarra(const TblTitulo& ATitulo) const override {
        const CamposBanco c(ATitulo);
        const QString dv = CalcularDigitoNossoNumero(ATitulo);
        // 2 + 6 + 4 + 1 + 10 + 1 + 1 gives the 25 positions of the free field. The due date is
        // among them, as 240305 for 5 March 2024, so moving it changes the barcode.
        return QStringLiteral("04") +
               platform::FormatDateTime(QStringLiteral("yymmdd"), ATitulo.DataVencimento) + N(c.Ag, 4) +
               N(c.DAg, 1) + N(c.NN, 10) + dv + Modulo11("1" + N(c.NN, 10) + dv, 9);
    }
    void FormatarBoleto(const TblTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const CamposBanco c(ATitulo);
        const QString dv = CalcularDigitoNossoNumero(ATitulo);
        AAgenciaCodigoCedente = B(c.Ag, 4) + "-" + N(c.DAg, 1) + "/" + N(c.CC, 6) + "-" + N(c.DCC, 1);
        // The printed 1 is the same one that heads the base of the second digit.
        ANossoNumero = "1/" + N(c.NN, 10) + dv + "/" + Modulo11("1" + N(c.NN, 10) + dv, 9);
        ACarteira = A(c.Cart, 3);
        AEspecieDocumento = QStringLiteral("DM");
        AUsoBanco = platform::Trim(c.Uso);
    }
};

} // namespace

std::unique_ptr<TblBancoClasse> CriarTblBanco409() {
    return std::make_unique<TblBanco409>();
}

} // namespace plant::boletos
