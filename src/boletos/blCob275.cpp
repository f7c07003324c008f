/*
 * Computes the digit, free field and boleto text of bank 275, each from a CamposBanco built anew
 * from the title. The printed nosso número and its digit use c.NN at width 15, whereas the barcode
 * carries it at 13 and leaves that digit out.
 */
#include "boletos/blBancoRegras.h"
#include "boletos/blBancos.h"
#include "platform/base/Text.h"

namespace plant::boletos {

namespace {

class TblBanco275 : public TblBancoClasse {
public:
    TblBanco275() : TblBancoClasse(QStringLiteral("275")) {}
    QString GetNomeBanco() const override { return QStringLiteral("Banco Real S.A."); }
    QString CalcularDigitoNossoNumero(const TblTitulo& ATitulo) const override {
        const CamposBanco c(ATitulo);
        return Modulo10(N(c.NN, 15) + N(c.Ag, 4) + N(c.Conta, 7));
    }
    QString GetCampoLivreCodigoBarra(const TblTitulo& ATitulo) const override {
        const CamposBanco c(ATitulo);
        // The widths 4 + 7 + 1 + 13 make the 25 positions of the free field.
        return N(c.Ag, 4) + N(c.Conta, 7) + N(c.DConta, 1) + N(c.NN, 13);
    }
    void FormatarBoleto(const TblTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const CamposBanco c(ATitulo);
        AAgenciaCodigoCedente = N(c.Ag, 4) + "/" + N(c.Conta, 7) + "-" + c.DConta;
        ANossoNumero = N(c.NN, 15) + "-" + CalcularDigitoNossoNumero(ATitulo);
        ACarteira = N(c.Cart, 1);
        // The caller's value is wiped, so the document type stays blank for this bank.
        AEspecieDocumento.clear();
        AUsoBanco = platform::Trim(c.Uso);
    }
};

} // namespace

std::unique_ptr<TblBancoClasse> CriarTblBanco275() {
    return std::make_unique<TblBanco275>();
}

} // namespace plant::boletos
