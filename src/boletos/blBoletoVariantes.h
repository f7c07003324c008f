#pragma once

#include "boletos/blBoleto5.h"

namespace plant::boletos {

// The slip form of bank 399 for collection without registration: the standard grid with the
// issuer ("Cedente") and payer ("Sacado") captions, the instalment box, two issuer-address lines
// and the heading "CNR - COBRANÇA NÃO REGISTRADA".
class TBoletoSemRegistro : public TBoleto {
public:
    TBoletoSemRegistro();
};

// The slip form of Caixa (bank 104): the Caixa logo, the digitable line at the top of the payer
// receipt, the Caixa captions, the customer-service lines and no CIP box.
class TBoleto104 : public TBoleto {
public:
    TBoleto104();
};

// The slip form of BANESTES (bank 021): the BANESTES logo, a CIP box and the ASBACE key line
// under each instruction box.
class TBoleto021 : public TBoleto {
public:
    TBoleto021();
};

} // namespace plant::boletos
