#pragma once

#include "platform/base/DateTime.h"

#include <QString>

namespace plant {

// A traced receiving item: what was received for it and what production used of it.
struct TRastreioOrigem {
    double idOrdemRecebimento = 0;
    platform::TDateTime dataRecebimento = 0;
    double idRastreioOrigem = 0;
    double pesoRecepcionado = 0;
    double pesoProduzido = 0;
    double saldoProduzir = 0;
    QString unidadeMedida;
};

// Loads the traced item IdRastreio through "Data_Base": received = weight of its lots that
// came from receiving boxes, produced = weight of its lots made by a production order (returns
// excluded). An item that does not exist, is ignored or has no lot yet gives every field 0
// or empty. Database errors propagate.
TRastreioOrigem RetornaRastreioOrigem(double IdRastreio);

// The refusal of a label that would produce more than the item's balance.
QString MensagemSaldoRastreio(const TRastreioOrigem& item);

} // namespace plant
