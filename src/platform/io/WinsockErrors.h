#pragma once

#include <QAbstractSocket>
#include <QString>

namespace platform {

// Socket errors carry the Winsock numbers the plant's screens know (10061 refused, 10054
// reset by the peer, 11001 host not found...). These map Qt's socket errors and the Linux
// errno values onto them.
int WinsockErrorFromSocketError(QAbstractSocket::SocketError error);
int WinsockErrorFromErrno(int error);

// The operator's text of a Winsock error number; empty for a number without one.
QString WinsockErrorText(int code);

} // namespace platform
