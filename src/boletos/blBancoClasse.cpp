/*
 * Holds the defaults a bank class inherits: remittance and return processing throw an exception
 * naming the bank, and DataJuliano yields 0. A bank that supports one of them overrides it.
 */
#include "boletos/blBancoClasse.h"

#include "platform/base/Exceptions.h"

#include <array>

namespace plant::boletos {

// The enum value is the index into the array, so the names must keep the order of OperacaoBanco
// and grow together with it.
QString NomeOperacao(OperacaoBanco operacao) {
    static const std::array<const char*, 7> nomes = {"GetNomeBanco",
                                                     "CalcularDigitoNossoNumero",
                                                     "GetCampoLivreCodigoBarra",
                                                     "FormatarBoleto",
                                                     "GerarRemessa",
                                                     "LerRetorno",
                                                     "DataJuliano"};
    return QString::fromLatin1(nomes[static_cast<size_t>(operacao)]);
}

// GetNomeBanco is virtual, so the message carries the name given by the concrete bank.
bool TblBancoClasse::GerarRemessa(TblCobranca&, QStringList&) const {
    throw platform::Exception(
        QStringLiteral("Geração de arquivo remessa não está disponível para o banco %1 - %2")
            .arg(Codigo(), GetNomeBanco()));
}

bool TblBancoClasse::LerRetorno(TblCobranca&, const QStringList&) const {
    throw platform::Exception(
        QStringLiteral("Processamento de arquivo retorno não está disponível para o banco %1 - %2")
            .arg(Codigo(), GetNomeBanco()));
}

int TblBancoClasse::DataJuliano(double) const {
    return 0;
}

} // namespace plant::boletos
