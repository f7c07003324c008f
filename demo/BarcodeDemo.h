#pragma once

#include <QSqlDatabase>
#include <QTextStream>

namespace host {

// The barcode reading of the receiving detail, without a screen: the demo purchase 13 from
// supplier 500 is opened from the receiving list in its detail at the station BALANCA01, whose
// serial barcode reader (and scale) are pseudo-terminals the host speaks on. The reader reads
// two of the plant's own box labels (38 characters ending "A", and 40), the pallet label of the
// pallet the supplier shipped (its two expected boxes), and, with supplier labels switched on,
// the supplier's label, whose pieces the demo operator types in the label dialog before
// confirming it. Then the received-boxes dialog lists the boxes of the Alcatra, and the reversal
// screen reads the 40-character label again from the reader and reverses its box. Each outcome,
// every message and the receiving's box rows are written out. Answers the exit status: 0 when
// every reading wrote its boxes, the dialog listed them and the box was reversed.
int RunBarcodeDemo(QSqlDatabase& connection, QTextStream& out);

} // namespace host
