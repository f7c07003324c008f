/*
 * Builds the check digits, free fields and slip boxes that several bank classes share. The class
 * methods wrap the title in CamposBanco, pad its fields with N and join them. BancoAgenciaCarteira
 * and BancoAbc take the check digit from the virtual CalcularDigitoNossoNumero, so a subclass that
 * overrides it changes the free field and the slip too.
 */
#include "boletos/blBancoRegras.h"

#include "platform/base/Text.h"

namespace plant::boletos {

void UsoSePreenchido(const CamposBanco& c, QString& AUsoBanco, int width) {
    // Blanks alone count as empty, and then the caller's text survives.
    if (!platform::Trim(c.Uso).isEmpty())
        AUsoBanco = N(c.Uso, width);
}

QString BancoAgenciaCarteira::CalcularDigitoNossoNumero(const TblTitulo& ATitulo) const {
    const CamposBanco c(ATitulo);
    return Modulo10(N(c.Ag, 4) + N(c.Cart, 3) + N(c.NN, 10));
}

QString BancoAgenciaCarteira::GetCampoLivreCodigoBarra(const TblTitulo& ATitulo) const {
    const CamposBanco c(ATitulo);
    // 4 + 3 + 7 + 10 digits plus one check digit fill the 25 positions of the free field.
    return N(c.Ag, 4) + N(c.Cart, 3) + N(c.Conv, 7) + N(c.NN, 10) + CalcularDigitoNossoNumero(ATitulo);
}

void BancoAbc::FormatarBoleto(const TblTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                              QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const {
    const CamposBanco c(ATitulo);
    AAgenciaCodigoCedente = N(c.Ag, 5) + "/" + N(c.CC, 8) + c.DCC;
    ANossoNumero = N(c.Ag, 4) + N(c.DAg, 1) + "/" + N(c.Cart, 3) + "/" + N(c.NN, 10) + "-" +
                   CalcularDigitoNossoNumero(ATitulo);
    ACarteira = N(c.Cart, 3);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = platform::Trim(c.Uso);
}

QString DigitoRestoModulo11Base7(const QString& digits) {
    const int r = Modulo11(digits, 7, true).toInt();
    if (r == 1)
        return QStringLiteral("P");
    if (r == 0)
        return QStringLiteral("0");
    // A remainder of 2 gives 9 and 10 gives 1; 0 and 1 left above, since 11 and 10 are not single
    // digits.
    return QString::number(11 - r);
}

QString BancoCarteiraConta::CalcularDigitoNossoNumero(const TblTitulo& ATitulo) const {
    const CamposBanco c(ATitulo);
    return DigitoRestoModulo11Base7(N(c.Cart, 2) + N(c.NN, 11));
}

QString BancoCarteiraConta::GetCampoLivreCodigoBarra(const TblTitulo& ATitulo) const {
    const CamposBanco c(ATitulo);
    return N(c.Ag, 4) + N(c.Cart, 2) + N(c.NN, 11) + N(c.Conta, 7) + QStringLiteral("0");
}

} // namespace plant::boletos
