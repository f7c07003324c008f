/*
 * Gives bank 643 its name and boleto layout while the remaining rules come from
 * BancoAgenciaCarteira; callers see it as a TblBancoClasse, since the class is local to this unit.
 */
#include "boletos/blBancoRegras.h"
#include "boletos/blBancos.h"
#include "platform/base/Text.h"

namespace plant::boletos {

namespace {

class TblBanco643 : public BancoAgenciaCarteira {
public:
    TblBanco643() : BancoAgenciaCarteira(QStringLiteral("643")) {}
    QString GetNomeBanco() const override { return QStringLiteral("Banco Pine S/A"); }
    void FormatarBoleto(const TblTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const CamposBanco c(ATitulo);
        AAgenciaCodigoCedente = N(c.Ag, 4) + "/" + N(c.CC, 7);
        // The inherited check digit is joined straight to the number with no dash, so code that
        // splits this text cannot look for one.
        ANossoNumero =
            N(c.Ag, 4) + "/" + N(c.Cart, 3) + "/" + N(c.NN, 10) + CalcularDigitoNossoNumero(ATitulo);
        ACarteira = N(c.Cart, 3);
        AEspecieDocumento = QStringLiteral("DM");
        AUsoBanco = c.Uso;
    }
};

} // namespace

std::unique_ptr<TblBancoClasse> CriarTblBanco643() {
    return std::make_unique<TblBanco643>();
}

} // namespace plant::boletos
