/*
 * Builds the fields of bank 399 along two paths, registered and unregistered collection, which
 * differ in the digit, the barcode layout and how much boleto text is filled. conta637 decides how
 * the account and its digit share their space; the barcode and FormatarBoleto both ask it, so a
 * change there affects both.
 */
#include "boletos/blBancoRegras.h"
#include "boletos/blBancos.h"
#include "platform/base/DateTime.h"
#include "platform/base/Text.h"

namespace plant::boletos {

namespace {

bool registrada(const TblTitulo& titulo) {
    return titulo.CobrancaRegistrada != 0;
}

// The nosso número without its last three characters: nothing is left of a shorter one.
QString semUltimosTres(const QString& nossoNumero) {
    // For example 12345 gives 12, while 123 gives an empty string.
    return nossoNumero.size() > 3 ? nossoNumero.left(nossoNumero.size() - 3) : QString();
}

// Through correspondent bank 637 an account digit of one character follows a 6-digit account.
bool conta637(const CamposBanco& c) {
    return c.BC == QStringLiteral("637") && c.DConta.size() == 1;
}

class TblBanco399 : public TblBancoClasse {
public:
    TblBanco399() : TblBancoClasse(QStringLiteral("399")) {}
    QString GetNomeBanco() const override { return QStringLiteral("HSBC"); }
    bool Publica(OperacaoBanco) const override { return true; }

    QString CalcularDigitoNossoNumero(const TblTitulo& ATitulo) const override {
        const CamposBanco c(ATitulo);
        // The unregistered digit runs over c.NN as it stands, including the last three characters
        // that the barcode drops.
        return registrada(ATitulo) ? Modulo11(N(c.NN, 10), 7) : Modulo11(c.NN, 9);
    }

    QString GetCampoLivreCodigoBarra(const TblTitulo& ATitulo) const override {
        const CamposBanco c(ATitulo);
        // The unregistered layout is 7 + 13 + 4 + 1, which fills the 25 positions of the free
        // field.
        if (!registrada(ATitulo))
            return N(c.CC, 7) + N(semUltimosTres(c.NN), 13) + N(ATitulo.DataJuliana, 4) + QStringLiteral("2");
        // This part has to be 7 characters long for 10 + 1 + 4 + 7 + 3 to give 25: 5 + 2, or 6 + 1
        // when conta637 holds. The last case adds c.DConta as it is, so it reaches 7 with a
        // two-character digit.
        QString parteConta;
        if (c.BC != QStringLiteral("637"))
            parteConta = N(c.Conta, 5) + N(c.DConta, 2);
        else
            parteConta = conta637(c) ? N(c.Conta, 6) + c.DConta : N(c.Conta, 5) + c.DConta;
        return N(c.NN, 10) + Modulo11(N(c.NN, 10), 7) + N(c.Ag, 4) + parteConta + QStringLiteral("001");
    }

    void FormatarBoleto(const TblTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override {
        Q_UNUSED(ACarteira);
        const CamposBanco c(ATitulo);
        AEspecieDocumento.clear();
        // Any value but 1 stops here, and the outputs not yet written keep what the caller passed
        // in; ACarteira keeps it in every case.
        if (ATitulo.CobrancaRegistrada != 1)
            return;
        AAgenciaCodigoCedente = conta637(c) ? N(c.Ag, 4) + "/" + N(c.Conta, 6) + "-" + c.DConta
                                            : N(c.Ag, 4) + "/" + N(c.Conta, 5) + "-" + N(c.DConta, 2);
        ANossoNumero = N(c.NN, 10) + "-" + CalcularDigitoNossoNumero(ATitulo);
        AUsoBanco = platform::Trim(c.Uso);
    }

    // The Julian date of the bank: the day of the year followed by the last digit of the year
    // (2024-02-01 gives 0324, that is 324).
    int DataJuliano(double DT) const override {
        const platform::DateParts data = platform::DecodeDate(DT);
        const double inicioAno = platform::EncodeDate(data.year, 1, 1);
        // DateOf drops the time of day, and the added 1 makes 1 January day 1: 2023-12-31 gives
        // 364 + 1 = 365, and then 3653.
        const int diaDoAno = static_cast<int>(platform::DateOf(DT) - inicioAno) + 1;
        return diaDoAno * 10 + data.year % 10;
    }
};

} // namespace

std::unique_ptr<TblBancoClasse> CriarTblBanco399() {
    return std::make_unique<TblBanco399>();
}

} // namespace plant::boletos
