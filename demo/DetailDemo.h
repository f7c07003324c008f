#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QTextStream>

namespace host {

// The receiving detail at the demo station with the network scale (BALANCA02), run in the
// host over the receiving list: one demo receiving of each type opened from the list in the
// detail, the purchase weighed on the scale in each of its entry forms. The host's loopback
// scale sends a box put on and taken off; each reading is written out as the screen shows it
// (net weight, lamp, confirm button). Every screen is written out (the panels it shows) and
// saved as a PNG in Folder. Messages are written out and answered as the operator would;
// nothing is saved on the receivings. Answers the exit status.
int RunDetailDemo(QSqlDatabase& connection, const QString& folder, QTextStream& out);

} // namespace host
