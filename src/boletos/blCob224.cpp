/*
 * Prints the boleto fields of bank 224 and hands the bank out through a factory. FormatarBoleto
 * fills all of its outputs itself, while the nosso número digit it appends is inherited through
 * BancoAgenciaCarteira, as this class does not override it.
 */
#include "boletos/blBancoRegras.h"
#include "boletos/blBancos.h"
#include "platform/base/Text.h"

namespace plant::boletos {

namespace {

class TblBanco224 : public BancoAgenciaCarteira {
public:
    TblBanco224() : BancoAgenciaCarteira(QStringLiteral("224")) {}
    QString GetNomeBanco() const override { return QStringLiteral("BANCO FIBRA"); }
    void FormatarBoleto(const TblTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const CamposBanco c(ATitulo);
        // c.DCC follows the second part with no separator and is not passed through N.
        AAgenciaCodigoCedente = N(c.Ag, 4) + "/" + N(c.CC, 9) + c.DCC;
        ANossoNumero =
            N(c.Ag, 4) + "/" + N(c.Cart, 3) + "/" + N(c.NN, 10) + "-" + CalcularDigitoNossoNumero(ATitulo);
        ACarteira = N(c.Cart, 3);
        AEspecieDocumento = QStringLiteral("DM");
        AUsoBanco = c.Uso;
    }
};

} // namespace

std::unique_ptr<TblBancoClasse> CriarTblBanco224() {
    return std::make_unique<TblBanco224>();
}

} // namespace plant::boletos
