/*
 * Builds the check digit, barcode free field and boleto text of bank 237, with variants chosen by
 * c.BC. Each method makes its own CamposBanco from the title, so nothing is kept between calls.
 * For 422, nossoNumero422 feeds both the digit and the free field, which keeps the two in step
 * within a calendar year.
 */
#include "boletos/blBancoRegras.h"
#include "boletos/blBancos.h"
#include "platform/base/Format.h"
#include "platform/base/Services.h"
#include "platform/base/Text.h"

namespace plant::boletos {

namespace {

// The two-digit year of the current date.
QString anoAtual() {
    return platform::FormatDateTime(QStringLiteral("yy"), platform::clock().Now());
}

// Through correspondent bank 422 the nosso número carries the year and a digit of its own.
QString nossoNumero422(const CamposBanco& c) {
    // The year comes from the clock and not from the title, so the same title gives another number
    // once the year changes.
    return anoAtual() + N(c.NN, 8) + Modulo11Bradesco(N(c.NN, 8), 9);
}

class TblBanco237 : public TblBancoClasse {
public:
    TblBanco237() : TblBancoClasse(QStringLiteral("237")) {}
    QString GetNomeBanco() const override { return QStringLiteral("BRADESCO S.A."); }

    QString CalcularDigitoNossoNumero(const TblTitulo& ATitulo) const override {
        const CamposBanco c(ATitulo);
        QString base;
        // Each branch makes a base of 13 characters: 2 + 2 + 9, 2 + (2 + 8 + 1) and 2 + 11.
        if (c.BC == QStringLiteral("320"))
            base = N(c.Cart, 2) + N(c.conta.CodigoAgenciaCorrespondente, 2) + N(c.NN, 9);
        else if (c.BC == QStringLiteral("422"))
            base = N(c.Cart, 2) + nossoNumero422(c);
        else
            base = N(c.Cart, 2) + N(c.NN, 11);
        return DigitoRestoModulo11Base7(base);
    }

    QString GetCampoLivreCodigoBarra(const TblTitulo& ATitulo) const override {
        const CamposBanco c(ATitulo);
        // These two take c.CC where the other cases take c.Conta.
        if (c.BC == QStringLiteral("229") || c.BC == QStringLiteral("707"))
            return N(c.Ag, 4) + N(c.Cart, 2) + N(c.NN, 11) + N(c.CC, 7) + QStringLiteral("0");
        if (c.BC == QStringLiteral("422"))
            return N(c.Ag, 4) + N(c.Cart, 2) + nossoNumero422(c) + N(c.Conta, 7) + QStringLiteral("0");
        // The widths 4 + 2 + 11 + 7 + 1 fill the 25 positions of the free field; for 422 the year,
        // number and digit take the same 11.
        return N(c.Ag, 4) + N(c.Cart, 2) + N(c.NN, 11) + N(c.Conta, 7) + QStringLiteral("0");
    }

    void FormatarBoleto(const TblTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const CamposBanco c(ATitulo);
        const QString dv = CalcularDigitoNossoNumero(ATitulo);
        AAgenciaCodigoCedente =
            N(c.Ag, 4) + "-" + c.DAg + "/" + N(c.CC, LarguraMinima(c.CC, 7)) + "-" + c.DCC;
        AEspecieDocumento = QStringLiteral("DM");
        // This layout needs an empty c.BC. The digit still comes from the 2 + 11 base, not from
        // the groups printed here.
        if (c.BC.isEmpty() && c.conta.NossoNumeroRegraPadrao == 1) {
            ANossoNumero = N(c.Cart, 3) + "/" + N(c.NN.left(4), 4) + "/" + N(c.NN, 7) + "-" + dv;
            ACarteira = N(c.Cart, 3);
            UsoSePreenchido(c, AUsoBanco, 7);
        } else if (c.BC == QStringLiteral("422")) {
            ANossoNumero =
                N(c.Cart, 2) + "/" + N(anoAtual(), 2) + N(c.NN, 8) + Modulo11Bradesco(c.NN, 9) + "-" + dv;
            ACarteira = N(c.Cart, 2);
            const QString uso = platform::Trim(c.Uso);
            // A c.Uso of blanks alone counts as empty after Trim and gets the fixed text.
            AUsoBanco = uso.isEmpty() ? QStringLiteral("CIP130") : uso;
        } else {
            ANossoNumero = N(c.Cart, 2) + "/" + N(c.NN, 11) + "-" + dv;
            ACarteira = N(c.Cart, 2);
            AUsoBanco = c.Uso;
        }
    }
};

} // namespace

std::unique_ptr<TblBancoClasse> CriarTblBanco237() {
    return std::make_unique<TblBanco237>();
}

} // namespace plant::boletos
