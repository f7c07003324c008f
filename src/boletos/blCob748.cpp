/*
 * Calculates the nosso número digit, the free field and the boleto texts of bank 748, with one
 * helper choosing between beneficiary code and account.
 */
#include "boletos/blBancoRegras.h"
#include "boletos/blBancos.h"
#include "platform/base/Text.h"

namespace plant::boletos {

namespace {

// The beneficiary code in 5 digits, or the account when the code is all zeros.
QString codigoOuConta(const CamposBanco& c) {
    const QString codigo = N(c.CC, 5);
    // The same choice feeds the nosso número digit and the free field, so the bar code carries the
    // code its digit was calculated from.
    return codigo == QStringLiteral("00000") ? N(c.Conta, 5) : codigo;
}

class TblBanco748 : public TblBancoClasse {
public:
    TblBanco748() : TblBancoClasse(QStringLiteral("748")) {}
    QString GetNomeBanco() const override { return QStringLiteral("SICREDI"); }

    QString CalcularDigitoNossoNumero(const TblTitulo& ATitulo) const override {
        const CamposBanco c(ATitulo);
        return Modulo11(N(c.Ag, 4) + N(c.conta.PostoAgencia, 2) + codigoOuConta(c) + N(c.NN, 8), 9);
    }

    QString GetCampoLivreCodigoBarra(const TblTitulo& ATitulo) const override {
        const CamposBanco c(ATitulo);
        const QString tipo = ATitulo.CobrancaRegistrada == 1 ? QStringLiteral("1") : QStringLiteral("3");
        const QString campo = tipo + N(c.Cart, 1) + N(c.NN + CalcularDigitoNossoNumero(ATitulo), 9) +
                              N(c.Ag, 4) + N(c.conta.PostoAgencia, 2) + codigoOuConta(c) +
                              QStringLiteral("10");
        // The closing digit covers the 24 before it, 1 + 1 + 9 + 4 + 2 + 5 + 2, so the other parts
        // have to be in campo before this call.
        return campo + Modulo11(campo, 9);
    }

    void FormatarBoleto(const TblTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const CamposBanco c(ATitulo);
        AAgenciaCodigoCedente = N(c.Ag, 4) + "." + c.conta.PostoAgencia + "." + N(c.CC, 5);
        // A c.NN of 24123456 is cut into 24 and 123456, which gives 24/123456 and then a dash and
        // the digit. Characters after the eighth are not printed.
        ANossoNumero =
            N(c.NN.left(2), 2) + "/" + N(c.NN.mid(2, 6), 6) + "-" + CalcularDigitoNossoNumero(ATitulo);
        ACarteira = N(c.Cart, 3);
        AEspecieDocumento = QStringLiteral("DM");
        UsoSePreenchido(c, AUsoBanco, 7);
    }
};

} // namespace

std::unique_ptr<TblBancoClasse> CriarTblBanco748() {
    return std::make_unique<TblBanco748>();
}

} // namespace plant::boletos
