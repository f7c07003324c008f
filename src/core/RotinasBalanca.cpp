/*
 * Opens, closes and probes the serial ports and sockets of scales and barcode readers. Each
 * opening routine first closes the device through FechaPorta, which saves a connected serial
 * port's settings to PORT.INI in the work folder. A station without parameters loads that file
 * back, so the settings stored last are used again. The kind of device is decided at run time by
 * qobject_cast, and a failed open is answered with false, in some cases after a warning box.
 */
#include "core/RotinasBalanca.h"

#include "platform/base/Exceptions.h"
#include "platform/base/Services.h"
#include "platform/base/Text.h"
#include "platform/io/ClientSocket.h"
#include "platform/io/ComDataPacket.h"
#include "platform/io/ComPort.h"
#include "platform/io/SerialDevice.h"
#include "platform/ui/Dialogs.h"

#include <QThread>
#include <algorithm>
#include <array>

namespace plant {

namespace {

// One file serves scale and reader alike: closing any connected serial port through FechaPorta
// writes to it.
const QString PortFile = QStringLiteral("PORT.INI");
const QString WarningCaption = QStringLiteral(".:: Advertência ::.");

constexpr std::array scaleBaudRates{110,   300,   600,   1200,  2400,   4800,   9600,  14400,
                                    19200, 38400, 56000, 57600, 115200, 128000, 256000};
// Narrower than the scale's table: 115200 is applied to a scale, but on a reader it is passed over
// and the port keeps its present rate.
constexpr std::array readerBaudRates{2400, 4800, 9600, 14400, 19200, 38400};

constexpr int ReopenWaitMs = 250;
constexpr int ProbeRounds = 31;
constexpr int ProbeWaitMs = 4;
constexpr int ProbeReadSize = 1024;

// The line settings of one device in the station's parameters.
struct LineSettings {
    int baudRate;
    int dataBits;
    double stopBits;
    TParidadePeriferico parity;
    TControleFluxo flow;
};

platform::Parity portParity(TParidadePeriferico parity) {
    switch (parity) {
    case ppPar:
        return platform::Parity::Even;
    case ppImpar:
        return platform::Parity::Odd;
    case ppMarca:
        return platform::Parity::Mark;
    case ppEspaco:
        return platform::Parity::Space;
    // No parity shares the return below with values outside the enum.
    case ppNenhum:
        break;
    }
    return platform::Parity::None;
}

platform::FlowControl portFlow(TControleFluxo flow) {
    switch (flow) {
    case cfHardware:
        return platform::FlowControl::Hardware;
    case cfSoftware:
        return platform::FlowControl::Software;
    case cfNenhum:
        break;
    }
    return platform::FlowControl::None;
}

template <std::size_t N>
void applyLine(platform::ComPort& port, const LineSettings& line, const std::array<int, N>& baudRates) {
    // A rate missing from the table, such as the unset 0, leaves the port's own rate in place.
    // Data bits outside 5 to 8 are skipped in the same way.
    if (std::find(baudRates.begin(), baudRates.end(), line.baudRate) != baudRates.end())
        port.SetBaudRate(line.baudRate);
    if (line.dataBits >= 5 && line.dataBits <= 8)
        port.SetDataBits(line.dataBits);
    // Stop bits have no such fallback: whatever is neither 1 nor 1.5, including the unset 0,
    // becomes two. Both compared values are exact in binary, so plain equality works.
    port.SetStopBits(line.stopBits == 1     ? platform::StopBits::One
                     : line.stopBits == 1.5 ? platform::StopBits::OneAndHalf
                                            : platform::StopBits::Two);
    port.SetParity(portParity(line.parity));
    port.SetFlowControl(portFlow(line.flow));
}

void warnMissingPort(const QString& name) {
    platform::MessageBox(QStringLiteral("Porta de Comunicação parametrizada \"") + name +
                             QStringLiteral("\" não existe ou está indisponível."),
                         WarningCaption, platform::MB_ICONWARNING);
}

void warnUnknownDevice() {
    platform::MessageBox(QStringLiteral("Dispositivo desconhecido.\rEntre em contato com o suporte técnico!"),
                         WarningCaption, platform::MB_ICONWARNING);
}

QString errorMessage(const std::exception& error) {
    // The platform's exceptions carry a Qt text; others offer only bytes, decoded here with the
    // local 8-bit encoding.
    if (const auto* own = dynamic_cast<const platform::Exception*>(&error))
        return own->message();
    return QString::fromLocal8Bit(error.what());
}

bool openScaleSerial(platform::ComPort& port, const TParametrizacaoPeriferico& parametros,
                     const QString& folder) {
    if (parametros.Parametrizado) {
        port.SetPort(parametros.PortaComunicacao);
        applyLine(port,
                  {parametros.BitsSegundos, parametros.BitsDados, parametros.BitsParada, parametros.Paridade,
                   parametros.ControleFluxo},
                  scaleBaudRates);
    } else {
        // The file supplies the port name as well as the line settings, so the name is read back
        // from the port below.
        port.LoadSettings(folder + PortFile);
    }
    const QString name = port.Port();
    // No port name ends the attempt without a message; a named port that is unavailable does get a
    // warning.
    if (name.isEmpty())
        return false;
    if (!PortaExiste(name)) {
        warnMissingPort(name);
        return false;
    }
    try {
        port.Open();
        // Drops what is already buffered, so reading starts with data that arrives after the
        // opening.
        port.ClearBuffer(true, true);
        return true;
    } catch (const std::exception&) {
        // A failure at this point shows no message; the caller learns of it only through the
        // result.
        return false;
    }
}

bool openScaleSocket(platform::ClientSocket& socket, const TParametrizacaoPeriferico& parametros) {
    try {
        socket.SetActive(false);
        socket.Close();
        // Blocks the calling thread for a quarter of a second between closing and reopening the
        // connection.
        QThread::msleep(ReopenWaitMs);
        socket.Host = parametros.balancaIP;
        socket.Port = parametros.balancaIpPorta;
        socket.Open();
        return true;
    } catch (const std::exception& error) {
        platform::MessageBox(QStringLiteral("Não foi possível abrir a porta de comunicação \"") +
                                 parametros.balancaIP + u':' + QString::number(parametros.balancaIpPorta) +
                                 u'\r' + errorMessage(error),
                             WarningCaption, platform::MB_ICONWARNING);
        return false;
    }
}

} // namespace

QString PastaTemporaria() {
    const QString folder = platform::tempFolder().Path() + QStringLiteral("QUORVANE/");
    platform::EnsurePrivateFolder(folder);
    return folder;
}

bool AbrePortaBalanca(QObject* Porta, TParametrizacaoPeriferico Parametros) {
    const QString folder = PastaTemporaria();
    // Must precede PortaExiste, which needs to open the device exclusively: a port still held by
    // this object would count as unavailable.
    FechaPorta(Porta);
    if (auto* serial = qobject_cast<platform::ComPort*>(Porta))
        return openScaleSerial(*serial, Parametros, folder);
    if (auto* socket = qobject_cast<platform::ClientSocket*>(Porta))
        return openScaleSocket(*socket, Parametros);
    // Reached for a null Porta too, since qobject_cast answers null for null.
    warnUnknownDevice();
    return false;
}

bool AbrePortaLeitor(QObject* Porta, platform::ComDataPacket* Pacote, TParametrizacaoPeriferico Parametros) {
    const QString folder = PastaTemporaria();
    FechaPorta(Porta);
    auto* port = qobject_cast<platform::ComPort*>(Porta);
    if (!port) {
        warnUnknownDevice();
        return false;
    }
    QString name = Parametros.PortaComunicacaoLeitor;
    // Without parameters the port name is known only once the file is loaded, so this comes before
    // the availability check. With parameters, the port is not touched until that check has
    // passed.
    if (!Parametros.Parametrizado) {
        port->LoadSettings(folder + PortFile);
        name = port->Port();
    }
    if (!PortaExiste(name)) {
        warnMissingPort(name);
        return false;
    }
    try {
        if (Parametros.Parametrizado) {
            port->SetPort(name);
            applyLine(*port,
                      {Parametros.BitsSegundosLeitor, Parametros.BitsDadosLeitor, Parametros.BitsParadaLeitor,
                       Parametros.ParidadeLeitor, Parametros.ControleFluxoLeitor},
                      readerBaudRates);
        }
        // The packet is bound and given its delimiters before the port opens, so the first
        // characters received are already framed by them. They come from Parametros even when the
        // line settings came from the file.
        if (Pacote) {
            Pacote->SetComPort(port);
            Pacote->StartString = Parametros.StringInicioLeitor;
            Pacote->StopString = Parametros.StringFimLeitor;
        }
        port->Open();
        port->ClearBuffer(true, true);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void FechaPorta(QObject* Porta) {
    if (auto* serial = qobject_cast<platform::ComPort*>(Porta)) {
        // A port that is not connected leaves the stored settings untouched.
        if (!serial->Connected())
            return;
        // The blank folder selects the station's work folder, the same place the opening routines
        // load from.
        GravaConfiguracaoPorta(serial, QString(), PortFile);
        serial->ClearBuffer(true, true);
        serial->Close();
        return;
    }
    if (auto* socket = qobject_cast<platform::ClientSocket*>(Porta)) {
        // Errors while closing a socket are dropped, so that a broken connection does not stop the
        // reopening that may follow.
        try {
            if (socket->Active())
                socket->Close();
        } catch (const std::exception&) {
        }
    }
}

void GravaConfiguracaoPorta(QObject* Porta, const QString& Pasta, const QString& Arquivo) {
    try {
        // A given folder is joined to the file name as it stands, so it must end with a separator:
        // "C:/x" with "PORT.INI" would give "C:/xPORT.INI". The default folder is obtained inside
        // the try, so failing to create it is ignored as well.
        const QString folder = platform::Trim(Pasta).isEmpty() ? PastaTemporaria() : Pasta;
        if (auto* serial = qobject_cast<platform::ComPort*>(Porta))
            serial->StoreSettings(folder + Arquivo);
    } catch (const std::exception&) {
    }
}

bool PortaExiste(const QString& Porta) {
    return platform::SerialDeviceAvailable(Porta);
}

// An empty Resposta means either that the port did not open or that nothing arrived. Once opened,
// the port stays open on Nome, whatever the result; the next call closes it before switching.
void TestaPortaSerial(platform::ComPort& Porta, const QString& Nome, QString& Resposta) {
    Resposta.clear();
    Porta.Close();
    Porta.SetPort(Nome);
    try {
        Porta.Open();
    } catch (const platform::EComPort&) {
        return;
    }
    // At most 31 rounds of 4 ms, or 124 ms of waiting. The first non-empty read ends the loop, so
    // the answer may be only part of a frame.
    for (int round = 0; round < ProbeRounds && Resposta.isEmpty(); ++round) {
        Porta.WaitForData(ProbeWaitMs);
        Resposta = Porta.ReadStr(ProbeReadSize);
    }
}

} // namespace plant
