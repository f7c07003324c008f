#pragma once

#include <QString>

namespace plant {

// Registers, once, the stand-ins of every package of the plant's Oracle database that the
// library calls, for the embedded SQLite plant database: the session package (company, rights,
// national-language set-up), the error-text package, the scale-port procedure, the
// accounting-inconsistency package, the label layout usage procedure, the entry-lot package
// variables of a cancelled print, the lot stock movement, the production-order hours history and the pallet
// package (putting a pallet into a storage address and taking it out), the triangular transfer's
// receiving of a local export order's lots and its undo, and the receiving divergence read as a
// table. Names already registered (by a test) are left as they are. Later calls do nothing.
void RegisterPlantStandIns();

// The two sides of the receiving history the history stand-in writes.
enum class LadoHistorico {
    Faltou, // a box expected and not received: the consistency row
    Sobrou, // a box received and not expected: the received box
};

// The embedded database's insert of one side of the receiving history for the receiving bound
// to its one parameter: one row per box of that side not yet written, numbered on from the
// highest history id; JUSTIFICADO 0.
QString TextoGeraHistoricoRecepcao(LadoHistorico lado);

} // namespace plant
