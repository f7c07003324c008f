/*
 * Computes the Modulo10 digits, free field and boleto text of bank 341. agenciaConta is the shared
 * piece: it enters the nosso número digit ahead of c.Cart and c.NN, and it also stands in the
 * barcode followed by a digit of its own.
 */
#include "boletos/blBancoRegras.h"
#include "boletos/blBancos.h"
#include "boletos/blCobCNAB400.h"
#include "platform/base/Text.h"

#include <QStringBuilder>

namespace plant::boletos {

namespace {

// Agency [4] and account [5].
QString agenciaConta(const CamposBanco& c) {
    return N(c.Ag, 4) % N(c.Conta, 5);
}

class TblBanco341 : public TblBancoCNAB400 {
public:
    TblBanco341() : TblBancoCNAB400(QStringLiteral("341")) {}
    QString GetNomeBanco() const override { return QStringLiteral("Banco Itaú S.A."); }

    QString CalcularDigitoNossoNumero(const TblTitulo& ATitulo) const override {
        const CamposBanco c(ATitulo);
        // The % operator yields a QStringBuilder expression, so the text is turned into a QString
        // before Modulo10 receives it.
        return Modulo10(QString(agenciaConta(c) % N(c.Cart, 3) % N(c.NN, 8)));
    }

    QString GetCampoLivreCodigoBarra(const TblTitulo& ATitulo) const override {
        const CamposBanco c(ATitulo);
        const QString ac = agenciaConta(c);
        // 3 + 8 + 1 + 4 + 5 + 1 + 3 gives the 25 positions of the free field. The second digit is
        // computed from ac; c.DConta is not read.
        return N(c.Cart, 3) % N(c.NN, 8) % CalcularDigitoNossoNumero(ATitulo) % ac % Modulo10(ac) % u"000";
    }

    void FormatarBoleto(const TblTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const CamposBanco c(ATitulo);
        AAgenciaCodigoCedente = N(c.Ag, 4) + "/" + N(c.CC, 5) + "-" + c.DCC;
        ANossoNumero = N(c.Cart, 3) + "/" + N(c.NN, 8) + "-" + ATitulo.CalcularDigitoNossoNumero();
        ACarteira = N(c.Cart, 3);
        AEspecieDocumento = QStringLiteral("DM");
        AUsoBanco = platform::Trim(c.Uso);
    }
};

} // namespace

std::unique_ptr<TblBancoClasse> CriarTblBanco341() {
    return std::make_unique<TblBanco341>();
}

} // namespace plant::boletos
