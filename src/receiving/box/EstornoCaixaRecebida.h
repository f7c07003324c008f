#pragma once

#include <QString>

namespace plant {

// Taking one received box back out of its receiving, shared by the received-boxes dialog and
// the reversal screen. None of these routines starts, commits or rolls back a transaction:
// the caller holds one around the pallet reopening and the deletion of each box (or of a whole
// hook rack), so that they succeed or fail together.

// The pallet of a box's receiving item, read before the box is deleted.
struct SituacaoPalletCaixa {
    bool possuiPallet = false;        // the box is on a pallet
    QString situacao;                 // the pallet's SITUACAO ("I" open, "C" closed, ...)
    double idPallet = 0;              // its ID_PALLET
    double existePalletPosterior = 0; // highest id of another open receiving pallet of the same
                                      // product, return lot and receiving; 0 for none
};

// Reads the pallet state of the box row IdItemRecepcaoProduto (possuiPallet false when the
// row has no pallet or the pallet row is missing).
SituacaoPalletCaixa LeSituacaoPalletCaixa(double IdItemRecepcaoProduto);

// What became of the box's pallet before its deletion.
enum class LiberacaoPallet {
    Livre,    // no pallet, or an open one: the deletion may go on
    Reaberto, // a closed pallet without a later open one, reopened on the operator's Yes
    Negado,   // the operator answered No to the reopening
    Recusado, // the pallet cannot be reopened; the refusal naming the later pallet was shown
};

// Frees the box's pallet for the deletion: asks "Atenção! Esta operação irá reabrir o Pallet
// (id). Deseja reabrir ?" for a closed pallet without a later open one and, on Yes, sets its
// situation to "I" (in the caller's transaction); shows the refusal naming
// EXISTE_PALLET_POSTERIOR for every pallet that cannot be reopened, and also on No when
// RecusaAoNegar.
LiberacaoPallet LiberaPalletCaixa(double IdItemRecepcaoProduto, bool RecusaAoNegar);

// Deletes the box row with its links, in order: the order lot of a triangular transfer's box
// (and the order item's totals), the dismantling stamp of hook rack IdGancheira (none for 0),
// the first RFID tag of the box's entry lot, the box row. Never commits.
void ExcluiCaixaRecebida(double IdItemRecepcaoProduto, double IdGancheira);

// True when the stored receiving has a closing date (false when the row is missing).
bool RecepcaoEncerrada(double id_recepcao_produto);

// True when the connected user's employee row allows reversing received boxes
// (PERMITE_ESTORNAR_RECEPCAO set and not 0); a user without an employee row may not.
bool FuncionarioPermiteEstornar();

// Why boxes of the receiving cannot be reversed right now (closed, read from the database, or
// an employee without the right), or empty when they can.
QString RecusaEstornoRecepcao(double id_recepcao_produto);

} // namespace plant
