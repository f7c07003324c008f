/*
 * Holds the Caixa (code 104) rules for slips and the entry points for its remittance and return
 * files. The check digit, the barcode and the printed number work on the same 17-digit form of the
 * nosso número, so they agree with each other. GerarRemessa picks a writer by the collection's
 * layout, while LerRetorno picks a reader by the length of the first line and records that layout
 * in the collection. Both leave the record work to private methods, one per layout and direction.
 */
#include "boletos/blCob104.h"

#include "boletos/blBancoRegras.h"
#include "boletos/blBancos.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Text.h"

#include <QStringBuilder>

namespace plant::boletos {

namespace {

// The beneficiary code: 7 digits, or 6 followed by its digit.
QString codigoBeneficiario(const TblCedente& cedente) {
    // Both branches ask for 7 characters in all, so the free field keeps its length whichever form
    // the beneficiary uses.
    if (cedente.Cedente7posicoes)
        return N(cedente.CodigoCedente, 7);
    return N(cedente.CodigoCedente, 6) % N(cedente.DigitoCodigoCedente, 1);
}

QString especieDocumento(TEspecieDocumento especie) {
    switch (especie) {
    case edApoliceSeguro:
        return QStringLiteral("AP");
    case edCheque:
        return QStringLiteral("CH");
    case edDuplicataMercantil:
        return QStringLiteral("DM");
    case edDuplicataMercantialIndicacao:
        return QStringLiteral("DMI");
    case edDuplicataRural:
        return QStringLiteral("DR");
    case edDuplicataServico:
        return QStringLiteral("DS");
    case edDuplicataServicoIndicacao:
        return QStringLiteral("DSI");
    case edFatura:
        return QStringLiteral("FAT");
    case edLetraCambio:
        return QStringLiteral("LC");
    case edMensalidadeEscolar:
        return QStringLiteral("ME");
    case edNotaCreditoComercial:
        return QStringLiteral("NCC");
    case edNotaCreditoExportacao:
        return QStringLiteral("NCE");
    case edNotaCreditoIndustrial:
        return QStringLiteral("NCI");
    case edNotaCreditoRural:
        return QStringLiteral("NCR");
    case edNotaDebito:
        return QStringLiteral("ND");
    case edNotaPromissoria:
        return QStringLiteral("NP");
    case edNotaPromissoriaRural:
        return QStringLiteral("NPR");
    case edNotaSeguro:
        return QStringLiteral("NS");
    case edParcelaConsorcio:
        return QStringLiteral("PC");
    case edRecibo:
        return QStringLiteral("RC");
    case edTriplicataMercantil:
        return QStringLiteral("TM");
    case edTriplicataServico:
        return QStringLiteral("TS");
    default:
        // A kind without an abbreviation prints as an empty text; it is not an error.
        return {};
    }
}

} // namespace

TblBanco104::TblBanco104() : TblBancoClasse(QStringLiteral("104")) {}

QString TblBanco104::GetNomeBanco() const {
    return QStringLiteral("Caixa Econ. Federal");
}

QString TblBanco104::CalcularDigitoNossoNumero(const TblTitulo& ATitulo) const {
    return Modulo11(N(ATitulo.NossoNumero, 17), 9);
}

QString TblBanco104::GetCampoLivreCodigoBarra(const TblTitulo& ATitulo) const {
    const QString numero = N(ATitulo.NossoNumero, 17);
    // The view points into numero, which therefore has to stay a named local until campo has been
    // built.
    const QStringView nn(numero);
    // The 17 digits are regrouped as digits 3-5, 1, 6-8, 2 and 9-17. For example 14123456789012345
    // gives 123, 1, 456, 4 and 789012345. With the 7-digit beneficiary code that makes 24 digits,
    // and the check digit over them all brings the field to 25.
    const QString campo = codigoBeneficiario(ATitulo.Cedente()) % nn.mid(2, 3) % nn.mid(0, 1) % nn.mid(5, 3) %
                          nn.mid(1, 1) % nn.mid(8, 9);
    return campo % Modulo11(campo, 9);
}

void TblBanco104::FormatarBoleto(const TblTitulo& ATitulo, QString& AAgenciaCodigoCedente,
                                 QString& ANossoNumero, QString& ACarteira, QString& AEspecieDocumento,
                                 QString& AUsoBanco) const {
    const CamposBanco c(ATitulo);
    // The width follows the same 7-position flag as codigoBeneficiario.
    AAgenciaCodigoCedente = N(c.Ag, 4) + "/" + N(c.CC, c.cedente.Cedente7posicoes ? 7 : 6) + "-" + c.DCC;
    ANossoNumero = N(c.NN, 17) + "-" + ATitulo.CalcularDigitoNossoNumero();
    ACarteira = A(c.Cart, 2);
    AEspecieDocumento = especieDocumento(ATitulo.EspecieDocumento);
    AUsoBanco = platform::Trim(c.Uso);
}

bool TblBanco104::GerarRemessa(TblCobranca& ACobranca, QStringList& Remessa) const {
    switch (ACobranca.LayoutArquivo) {
    case laCNAB240:
        return GerarRemessaCNAB240(ACobranca, Remessa);
    case laCNAB400:
        return GerarRemessaCNAB400(ACobranca, Remessa);
    case laOutro:
        break;
    }
    return false;
}

bool TblBanco104::LerRetorno(TblCobranca& ACobranca, const QStringList& Retorno) const {
    // Cleared before any check, so a refused return leaves no titles of an earlier file behind.
    ACobranca.Titulos().Clear();
    if (Retorno.isEmpty())
        throw platform::Exception(QStringLiteral("O retorno está vazio. Não há dados para processar"));
    // Only the first line decides the layout here; the readers check the length of the detail
    // records themselves.
    const qsizetype tamanho = Retorno.first().size();
    if (tamanho == 240) {
        ACobranca.LayoutArquivo = laCNAB240;
        return LerRetornoCNAB240(ACobranca, Retorno);
    }
    if (tamanho == 400) {
        ACobranca.LayoutArquivo = laCNAB400;
        return LerRetornoCNAB400(ACobranca, Retorno);
    }
    // Set before the exception, so the collection does not keep the layout of an earlier file.
    ACobranca.LayoutArquivo = laOutro;
    throw platform::Exception(QStringLiteral("Tamanho de registro inválido: %1").arg(tamanho));
}

std::unique_ptr<TblBancoClasse> CriarTblBanco104() {
    return std::make_unique<TblBanco104>();
}

} // namespace plant::boletos
