/*
 * Builds the digits, free field and boleto text of bank 356, using Modulo10 over the same parts in
 * the same order: c.NN, c.Ag, c.Conta. What changes is the width given to c.NN: 15 in
 * CalcularDigitoNossoNumero, 13 in the barcode and 7 in the agency text.
 */
#include "boletos/blBancoRegras.h"
#include "boletos/blBancos.h"
#include "platform/base/Text.h"

namespace plant::boletos {

namespace {

class TblBanco356 : public TblBancoClasse {
public:
    TblBanco356() : TblBancoClasse(QStringLiteral("356")) {}
    QString GetNomeBanco() const override { return QStringLiteral("Banco Real ABN AMRO"); }
    QString CalcularDigitoNossoNumero(const TblTitulo& ATitulo) const override {
        const CamposBanco c(ATitulo);
        return Modulo10(N(c.NN, 15) + N(c.Ag, 4) + N(c.Conta, 7));
    }
    QString GetCampoLivreCodigoBarra(const TblTitulo& ATitulo) const override {
        const CamposBanco c(ATitulo);
        // The digit sits between c.Conta and c.NN, and 4 + 7 + 1 + 13 makes the 25 positions of
        // the free field.
        return N(c.Ag, 4) + N(c.Conta, 7) + Modulo10(N(c.NN, 13) + N(c.Ag, 4) + N(c.Conta, 7)) + N(c.NN, 13);
    }
    void FormatarBoleto(const TblTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const CamposBanco c(ATitulo);
        AAgenciaCodigoCedente =
            N(c.Ag, 4) + "/" + N(c.Conta, 7) + "-" + Modulo10(N(c.NN, 7) + N(c.Ag, 4) + N(c.Conta, 7));
        // The digit is printed after c.Conta above, so none follows the number.
        ANossoNumero = N(c.NN, 7);
        ACarteira = N(c.Cart, 2);
        AEspecieDocumento = QStringLiteral("DM");
        AUsoBanco = platform::Trim(c.Uso);
    }
};

} // namespace

std::unique_ptr<TblBancoClasse> CriarTblBanco356() {
    return std::make_unique<TblBanco356>();
}

} // namespace plant::boletos
