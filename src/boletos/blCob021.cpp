/*
 * Produces the bank 021 free field and printed fields from a title. The free field is a
 * 23-character base closed by a two-digit key computed over that base, so the base must be
 * complete first. The nosso número has its own pair of check digits, which is printed but stays
 * out of the barcode.
 */
#include "boletos/blBancoRegras.h"
#include "boletos/blBancos.h"
#include "platform/base/Text.h"

namespace plant::boletos {

namespace {

// The ASBACE key of the 23 digits of the free field: two digits.
QString CalcularChaveASBACE(const QString& base) {
    int k1 = Modulo10(base).toInt();
    // The remainder covers the base and k1 together, so it must be taken again whenever k1
    // changes.
    int r = Modulo11(base + QString::number(k1), 7, true).toInt();
    // Each of the ten first digits gives another remainder, so the loop ends within ten turns.
    for (int volta = 0; r == 1 && volta < 10; ++volta) {
        // Wraps from 9 to 0 to keep k1 a single digit.
        k1 = (k1 + 1) % 10;
        r = Modulo11(base + QString::number(k1), 7, true).toInt();
    }
    // Remainder 4 gives 7; 0 would give 11 and 1 would give 10, both too long for one digit, hence
    // the special case and the loop.
    const int k2 = r == 0 ? 0 : 11 - r;
    return QString::number(k1) + QString::number(k2);
}

class TblBanco021 : public TblBancoClasse {
public:
    TblBanco021() : TblBancoClasse(QStringLiteral("021")) {}
    QString GetNomeBanco() const override { return QStringLiteral("BANESTES"); }

    QString CalcularDigitoNossoNumero(const TblTitulo& ATitulo) const override {
        const CamposBanco c(ATitulo);
        const QString d1 = Modulo11(N(c.NN, 8), 9);
        // The second digit also covers the first, so d1 must come before it.
        return d1 + Modulo11(N(c.NN, 8) + d1, 10);
    }

    QString GetCampoLivreCodigoBarra(const TblTitulo& ATitulo) const override {
        const CamposBanco c(ATitulo);
        // The cut follows the joining: an 11-character Conta pushes DConta out.
        const QString base = N(c.NN, 8) + N((c.Conta + c.DConta).left(11), 11) + QStringLiteral("4021");
        return base + CalcularChaveASBACE(base);
    }

    void FormatarBoleto(const TblTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const CamposBanco c(ATitulo);
        AAgenciaCodigoCedente = N(c.Ag, 4) + "/" + N(c.CC, 11) + "-" + c.DCC;
        ANossoNumero = N(c.NN, 8) + "-" + CalcularDigitoNossoNumero(ATitulo);
        ACarteira = N(c.Cart, 2);
        AEspecieDocumento = QStringLiteral("DM");
        AUsoBanco = platform::Trim(c.Uso);
    }
};

} // namespace

std::unique_ptr<TblBancoClasse> CriarTblBanco021() {
    return std::make_unique<TblBanco021>();
}

} // namespace plant::boletos
