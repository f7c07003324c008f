#pragma once

#include "core/ParametrizacaoPeriferico.h"

#include <QObject>
#include <QString>

namespace platform {
class ComPort;
class ComDataPacket;
} // namespace platform

namespace plant {

// The station's work folder: "QUORVANE/" in the user's private temporary folder (mode
// 0700), created when missing, always with a trailing "/".
QString PastaTemporaria();

// (Re)opens the scale's serial port (platform::ComPort) or network socket
// (platform::ClientSocket) from the station's parameters; true when it opened.
bool AbrePortaBalanca(QObject* Porta, TParametrizacaoPeriferico Parametros);
// (Re)opens barcode reader 1 on its serial port and binds its packet; true when it opened.
bool AbrePortaLeitor(QObject* Porta, platform::ComDataPacket* Pacote, TParametrizacaoPeriferico Parametros);
// Closes a serial port (remembering its settings) or a network socket.
void FechaPorta(QObject* Porta);
// Stores a serial port's settings in the ini file Pasta + Arquivo (the station folder when
// Pasta is blank). Errors are ignored.
void GravaConfiguracaoPorta(QObject* Porta, const QString& Pasta, const QString& Arquivo);
// True when the serial device can be opened exclusively right now.
bool PortaExiste(const QString& Porta);
// Reopens Porta under Nome and answers the first text it receives within about 124 ms.
void TestaPortaSerial(platform::ComPort& Porta, const QString& Nome, QString& Resposta);
// Searches the serial ports for the one the scale answers on (when the station asks for it).
void DetectaPortaBalanca(TParametrizacaoPeriferico Parametros, platform::ComPort& Porta);
// Records a detected scale port on the station's scale item.
void GravaPortaSerialBalanca(TParametrizacaoPeriferico Parametros, const QString& Porta);

} // namespace plant
