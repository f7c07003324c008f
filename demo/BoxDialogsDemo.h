#pragma once

#include <QSqlDatabase>
#include <QTextStream>

namespace host {

// The received boxes of demo receiving 9 on the library's box screens, opened stand-alone over
// the receiving list: the received-boxes dialog (one box deleted, one box's destination
// changed in the alteration dialog), the label-quantity dialog (three labels, each weighing
// written out) and the reversal screen (a box label, then the demo hook rack "G31").
// Scripted, messages are written out and answered as the operator would, and each screen is
// saved as a PNG when PLANT_DEMO_SNAPSHOTS names a folder; Interactive, the same screens
// open modally, one after the other, for the person at the display. Answers the exit status.
int RunBoxDialogsDemo(QSqlDatabase& connection, QTextStream& out, bool interactive);

} // namespace host
