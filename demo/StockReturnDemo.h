#pragma once

#include <QSqlDatabase>
#include <QTextStream>

namespace host {

// The demo stock return on its detail screen, without a screen: receiving 4 (the client's
// cancelled invoice 88001) is opened from the receiving list at the dock station RETORNO01,
// whose barcode reader and scale are pseudo-terminals the host speaks on. The reader reads two
// boxes of the invoice and one of another invoice (refused), then the entry form turns to the
// scale and one more box of the invoice is weighed and confirmed. Each outcome, every message
// and the receiving's box rows are written out. Answers the exit status (0 when the three boxes
// of the invoice were written and the other refused).
int RunStockReturnDemo(QSqlDatabase& connection, QTextStream& out);

} // namespace host
