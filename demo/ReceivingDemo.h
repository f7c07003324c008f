#pragma once

#include <QSqlDatabase>
#include <QTextStream>

namespace host {

// The demo receiving's close and its undo on the library's receiving list, without a screen:
// the open receiving 1 is closed (its open pallet with it) and reopened, each time told to the
// plant's webhook service (the host's loopback server, which writes each notification out); the
// integration log's rows and the receiving's state are written after each step, then its
// receiving report as text. The list runs in the host's copy of the library code on a connection
// of its own; the webhook module opens its own from the same plant database. Answers the exit
// status.
int RunReceivingDemo(QSqlDatabase& connection, QTextStream& out);

} // namespace host
