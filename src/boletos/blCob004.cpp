/*
 * Derives the bank 004 barcode field and printed fields from a title, with one fixed layout for
 * the nosso número. The check digit method feeds both results, so barcode and paper show the same
 * digit. Nothing is kept between calls; each reads the title anew.
 */
#include "boletos/blBancoRegras.h"
#include "boletos/blBancos.h"
#include "platform/base/Text.h"

namespace plant::boletos {

namespace {

class TblBanco004 : public TblBancoClasse {
public:
    TblBanco004() : TblBancoClasse(QStringLiteral("004")) {}
    QString GetNomeBanco() const override { return QStringLiteral("BANCO DO NORDESTE"); }
    QString CalcularDigitoNossoNumero(const TblTitulo& ATitulo) const override {
        const CamposBanco c(ATitulo);
        return Modulo11(N(c.NN, 7), 9);
    }
    QString GetCampoLivreCodigoBarra(const TblTitulo& ATitulo) const override {
        const CamposBanco c(ATitulo);
        // The widths add up to 25: 4 + 7 + 1 + 7 + 1 + 2 + 3. The account comes from Conta and
        // DConta here, while the printed text takes CC and DCC.
        return N(c.Ag, 4) + N(c.Conta, 7) + N(c.DConta, 1) + N(c.NN, 7) +
               N(CalcularDigitoNossoNumero(ATitulo), 1) + N(c.Cart, 2) + QStringLiteral("000");
    }
    void FormatarBoleto(const TblTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const CamposBanco c(ATitulo);
        AAgenciaCodigoCedente = N(c.Ag, 4) + "-" + c.DAg + "/" + N(c.CC, 7) + "-" + c.DCC;
        ANossoNumero = N(c.NN, 7) + "-" + CalcularDigitoNossoNumero(ATitulo);
        ACarteira = N(c.Cart, 2);
        AEspecieDocumento = QStringLiteral("DM");
        AUsoBanco = platform::Trim(c.Uso);
    }
};

} // namespace

std::unique_ptr<TblBancoClasse> CriarTblBanco004() {
    return std::make_unique<TblBanco004>();
}

} // namespace plant::boletos
