/*
 * Adds the nosso número digit, the bar code free field and the boleto layout of bank 653 to the
 * remittance and return handling inherited from TblBancoCNAB400.
 */
#include "boletos/blBancoRegras.h"
#include "boletos/blBancos.h"
#include "boletos/blCobCNAB400.h"
#include "platform/base/Text.h"

#include <QStringBuilder>

namespace plant::boletos {

namespace {

class TblBanco653 : public TblBancoCNAB400 {
public:
    TblBanco653() : TblBancoCNAB400(QStringLiteral("653")) {}
    QString GetNomeBanco() const override { return QStringLiteral("Banco Indusval S. A. - Voiter"); }

    QString CalcularDigitoNossoNumero(const TblTitulo& ATitulo) const override {
        return Modulo10(N(ATitulo.NossoNumero, 8));
    }

    QString GetCampoLivreCodigoBarra(const TblTitulo& ATitulo) const override {
        const CamposBanco c(ATitulo);
        // The widths 5 + 8 + 8 + 4 add up to the 25 digits that TblTitulo::CodigoBarra demands; a
        // change to one has to be made up in another.
        return QStringLiteral("30000") + N(c.NN, 8) + N(c.cedente.CodigoEmpresaBanco, 8) +
               QStringLiteral("0000");
    }

    void FormatarBoleto(const TblTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const CamposBanco c(ATitulo);
        AAgenciaCodigoCedente = N(c.Ag, 4) + "/" + N(c.CC, 9) + "-" + c.DCC;
        // Neither this text nor the free field carries the digit from CalcularDigitoNossoNumero,
        // so a caller that wants it has to ask for it.
        ANossoNumero = N(c.NN, 8);
        ACarteira = N(c.Cart, 3);
        AEspecieDocumento = QStringLiteral("DM");
        AUsoBanco = platform::Trim(c.Uso);
    }
};

} // namespace

std::unique_ptr<TblBancoClasse> CriarTblBanco653() {
    return std::make_unique<TblBanco653>();
}

} // namespace plant::boletos
