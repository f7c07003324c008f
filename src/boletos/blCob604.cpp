/*
 * Lays out the printed boleto fields of bank 604 on top of the rules inherited from
 * BancoAgenciaCarteira, and hands the bank out as a TblBancoClasse through CriarTblBanco604.
 */
#include "boletos/blBancoRegras.h"
#include "boletos/blBancos.h"
#include "platform/base/Text.h"

namespace plant::boletos {

namespace {

class TblBanco604 : public BancoAgenciaCarteira {
public:
    TblBanco604() : BancoAgenciaCarteira(QStringLiteral("604")) {}
    QString GetNomeBanco() const override { return QStringLiteral("BANCO INDUSTRIAL DO BRASIL"); }
    void FormatarBoleto(const TblTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const CamposBanco c(ATitulo);
        AAgenciaCodigoCedente = N(c.Ag, 4) + N(c.DAg, 1) + "/" + N(c.CC, 8) + N(c.DCC, 1);
        // The check digit is calculated from the whole title and not from the text joined here, so
        // changing these separators does not alter it.
        ANossoNumero = N(c.Ag, 4) + N(c.DAg, 1) + "/" + N(c.Cart, 3) + "/" + N(c.NN, 10) + "-" +
                       CalcularDigitoNossoNumero(ATitulo);
        ACarteira = N(c.Cart, 3);
        AEspecieDocumento = QStringLiteral("DM");
        AUsoBanco = platform::Trim(c.Uso);
    }
};

} // namespace

std::unique_ptr<TblBancoClasse> CriarTblBanco604() {
    return std::make_unique<TblBanco604>();
}

} // namespace plant::boletos
