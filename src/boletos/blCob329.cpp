/*
 * Prints the boleto fields of bank 329 on top of BancoCarteiraConta, through which it inherits the
 * digit and whatever else is not overridden here. FormatarBoleto gives the digit method the whole
 * title, not the text it prints.
 */
#include "boletos/blBancoRegras.h"
#include "boletos/blBancos.h"
#include "platform/base/Text.h"

namespace plant::boletos {

namespace {

class TblBanco329 : public BancoCarteiraConta {
public:
    TblBanco329() : BancoCarteiraConta(QStringLiteral("329")) {}
    QString GetNomeBanco() const override { return QStringLiteral("QI SCD"); }
    void FormatarBoleto(const TblTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const CamposBanco c(ATitulo);
        AAgenciaCodigoCedente = N(c.Ag, 4) + "/" + N(c.CC, LarguraMinima(c.CC, 7)) + "-" + c.DCC;
        // Just the first 11 characters are printed: a c.NN of 13 loses its last two.
        ANossoNumero = N(c.NN.left(11), 11) + "-" + CalcularDigitoNossoNumero(ATitulo);
        ACarteira = N(c.Cart, 3);
        AEspecieDocumento = QStringLiteral("DM");
        UsoSePreenchido(c, AUsoBanco, 7);
    }
};

} // namespace

std::unique_ptr<TblBancoClasse> CriarTblBanco329() {
    return std::make_unique<TblBanco329>();
}

} // namespace plant::boletos
