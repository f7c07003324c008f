#pragma once

#include "boletos/blBancoClasse.h"

namespace plant::boletos {

// The CNAB400 remittance writer and return reader that banks 341 and 653 share; only the bank's
// own code and name differ between them.
class TblBancoCNAB400 : public TblBancoClasse {
public:
    using TblBancoClasse::TblBancoClasse;
    // Always the CNAB400 layout, whatever the collection's layout says.
    bool GerarRemessa(TblCobranca& ACobranca, QStringList& Remessa) const override;
    bool LerRetorno(TblCobranca& ACobranca, const QStringList& Retorno) const override;
};

// The trailer of the CNAB400 remittances: "9", blanks, then the sequence number of titles + 2.
QString TrailerRemessa400(int quantidadeTitulos);

} // namespace plant::boletos
