/*
 * Builds the digits, free field and boleto text of bank 347. Two digits exist side by side:
 * digitoCampo, a Modulo10 that goes into both the barcode and the agency text, and
 * CalcularDigitoNossoNumero, a Modulo11 that neither of those uses. Sharing digitoCampo keeps the
 * printed digit equal to the one in the barcode.
 */
#include "boletos/blBancoRegras.h"
#include "boletos/blBancos.h"
#include "platform/base/Text.h"

namespace plant::boletos {

namespace {

// The digit of nosso número, agency and beneficiary code.
QString digitoCampo(const CamposBanco& c) {
    return Modulo10(N(c.NN, 13) + N(c.Ag, 4) + N(c.CC, 7));
}

// Maps the document type to the two-character code to print; a type with no case yields a null
// QString, which leaves the field empty.
QString especie(TEspecieDocumento especieDocumento) {
    switch (especieDocumento) {
    // Each indicação type shares the code of its plain type.
    case edDuplicataMercantil:
    case edDuplicataMercantialIndicacao:
        return QStringLiteral("01");
    case edDuplicataServico:
    case edDuplicataServicoIndicacao:
        return QStringLiteral("08");
    case edNotaSeguro:
        return QStringLiteral("03");
    case edRecibo:
        return QStringLiteral("05");
    default:
        return {};
    }
}

class TblBanco347 : public TblBancoClasse {
public:
    TblBanco347() : TblBancoClasse(QStringLiteral("347")) {}
    QString GetNomeBanco() const override { return QStringLiteral("SUDAMERIS"); }
    QString CalcularDigitoNossoNumero(const TblTitulo& ATitulo) const override {
        const CamposBanco c(ATitulo);
        return Modulo11(N(c.Cart, 2) + N(c.NN, 6), 9);
    }
    QString GetCampoLivreCodigoBarra(const TblTitulo& ATitulo) const override {
        const CamposBanco c(ATitulo);
        // The widths 4 + 7 + 1 + 13 add up to the 25 positions of the free field.
        return N(c.Ag, 4) + N(c.CC, 7) + digitoCampo(c) + N(c.NN, 13);
    }
    void FormatarBoleto(const TblTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const CamposBanco c(ATitulo);
        AAgenciaCodigoCedente = N(c.Ag, 4) + "." + N(c.CC, 7) + "." + digitoCampo(c);
        ANossoNumero = N(c.NN, 13);
        ACarteira = A(c.Cart, 2);
        AEspecieDocumento = especie(ATitulo.EspecieDocumento);
        AUsoBanco = platform::Trim(c.Uso);
    }
};

} // namespace

std::unique_ptr<TblBancoClasse> CriarTblBanco347() {
    return std::make_unique<TblBanco347>();
}

} // namespace plant::boletos
