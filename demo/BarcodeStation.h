#pragma once

#include <QSqlDatabase>
#include <QTextStream>

namespace host {

// The barcode reading for a person at a display: the demo purchase 13 from supplier 500 opened
// from the receiving list in its detail at the station BALANCA01, whose serial reader and scale
// are pseudo-terminals; beside it a panel of the station's devices offers the same labels as the
// scripted run (two own labels, the pallet label and the supplier's label, with a switch for
// supplier labels). The person completes the supplier-label dialog and opens the received-boxes
// dialog and the reversal screen (which reads the labels from the same reader) themselves.
// Answers when the detail is closed: 0, or 1 when the purchase is not on the list.
int OpenBarcodeStation(QSqlDatabase& connection, QTextStream& out);

} // namespace host
