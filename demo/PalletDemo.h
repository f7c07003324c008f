#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QTextStream>

namespace host {

// The demo pallet's road on the library's pallet screens: listed on the palletising panel,
// closed with its label printed to a file port (shown as text), put into a storage address
// by reading its label, looked up, and the GRF packages of the demo layouts sent to a file
// port. Messages are written out and answered as the operator would. With
// PLANT_DEMO_SNAPSHOTS set to a folder, each screen is also saved there as a PNG. Answers the
// exit status. The screens run in the host's copy of the library code, on a connection of
// their own to the plant database under the "Data_Base" name.
int RunPalletDemo(QSqlDatabase& connection, const QString& folder, QTextStream& out);

} // namespace host
