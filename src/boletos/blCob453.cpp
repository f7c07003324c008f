/*
 * Builds the digit, free field and boleto text of bank 453, with the contract from c.conta as the
 * piece that digit and barcode have in common. The digit covers c.Ag at width 4, the 10-character
 * contract and c.NN at 7; the barcode gives c.Ag a width of 3 after a fixed 0.
 */
#include "boletos/blBancoRegras.h"
#include "boletos/blBancos.h"
#include "platform/base/Text.h"

namespace plant::boletos {

namespace {

// The contract: type [2] + number [7] + digit [1].
QString contrato(const CamposBanco& c) {
    return N(c.conta.TipoContrato, 2) + N(c.conta.NumeroContrato, 7) + N(c.conta.DigitoContrato, 1);
}

class TblBanco453 : public TblBancoClasse {
public:
    TblBanco453() : TblBancoClasse(QStringLiteral("453")) {}
    QString GetNomeBanco() const override { return QStringLiteral("BANCO RURAL"); }
    QString CalcularDigitoNossoNumero(const TblTitulo& ATitulo) const override {
        const CamposBanco c(ATitulo);
        // Text that is not a number makes toInt return 0, which leads to the digit 0.
        const int r = Modulo10Rural(N(c.Ag, 4) + contrato(c) + N(c.NN, 7)).toInt();
        // A remainder of 3 gives 7; 0 is handled apart because 10 - 0 would give two characters.
        return QString::number(r == 0 ? 0 : 10 - r);
    }
    QString GetCampoLivreCodigoBarra(const TblTitulo& ATitulo) const override {
        const CamposBanco c(ATitulo);
        // 1 + 3 + 10 + 7 + 1 + 3 gives the 25 positions of the free field.
        return QStringLiteral("0") + N(c.Ag, 3) + contrato(c) + N(c.NN, 7) +
               N(CalcularDigitoNossoNumero(ATitulo), 1) + QStringLiteral("000");
    }
    void FormatarBoleto(const TblTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const CamposBanco c(ATitulo);
        AAgenciaCodigoCedente =
            N(c.Ag, 4) + " " + N(c.conta.TipoConta, 2) + "." + N(c.Conta, 7) + "-" + c.DConta;
        ANossoNumero = N(c.NN, 7) + "-" + CalcularDigitoNossoNumero(ATitulo);
        // The text is fixed: c.Cart is not read for this bank.
        ACarteira = QStringLiteral("CV");
        AEspecieDocumento = QStringLiteral("DM");
        AUsoBanco = N(c.Uso, 10);
    }
};

} // namespace

std::unique_ptr<TblBancoClasse> CriarTblBanco453() {
    return std::make_unique<TblBanco453>();
}

} // namespace plant::boletos
