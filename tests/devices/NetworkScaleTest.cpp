/*
 * Sends weight frames over a loopback TCP connection: the socket's read event hands each received
 * piece to the frame cutter, and each frame it yields is parsed into a weight and a stable flag.
 */
#include "core/RotinasBalanca.h"
#include "devices/U_RotinaBalanca.h"
#include "platform/io/ClientSocket.h"
#include "support/PseudoTerminal.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

using devicetest::waitUntil;
using namespace plant;

// A network scale on the loopback sends its frames in arbitrary pieces; the screen cuts
// them with TBalanca and reads each weight.
TEST(NetworkScale, WeightsFromPiecesOfFrames) {
    QTcpServer scale;
    scale.listen(QHostAddress::LocalHost);
    QTcpSocket* line = nullptr;
    QObject::connect(&scale, &QTcpServer::newConnection, [&] { line = scale.nextPendingConnection(); });

    TParametrizacaoPeriferico parametros;
    parametros.Parametrizado = true;
    parametros.balancaComunicacao = "I";
    parametros.balancaIP = "127.0.0.1";
    // The field is a signed 16-bit integer, so a port above 32767 is stored as a negative number,
    // for example 50000 as -15536.
    parametros.balancaIpPorta = std::int16_t(scale.serverPort());

    TBalanca balanca;
    balanca.CaracterInicioString = 0x02;
    balanca.TamanhoBuffer = 12;
    balanca.PosicaoCaracterEstabilizacao = 1;
    balanca.CaracterPesoEstavel = "E";
    balanca.PosicaoInicioPeso = 3;
    balanca.TamanhoPeso = 6;
    balanca.CasasDecimaisPeso = 3;
    balanca.UtilizaEstabilizacaoBalanca = 1;

    QList<QPair<double, bool>> readings;
    platform::ClientSocket socket;
    socket.OnRead = [&](platform::ClientSocket& s) {
        // The follow-up calls with empty text add nothing and take out frames already buffered,
        // until an empty answer ends the loop.
        for (QString frame = balanca.geraStringLeitura(s.ReceiveText()); !frame.isEmpty();
             frame = balanca.geraStringLeitura({})) {
            balanca.processarString(frame);
            readings << qMakePair(balanca.Peso(), balanca.PesoEstavel());
        }
    };
    ASSERT_TRUE(AbrePortaBalanca(&socket, parametros));
    ASSERT_TRUE(waitUntil([&] { return line != nullptr; }));

    // The explicit 15 keeps the leading zero byte from ending the text, and the split literals
    // keep 0x02 and the E after it from merging into one hex escape. "I 001250" reads as 1.25, not
    // stable; "E 012500" as 12.5, stable.
    const QByteArray pieces[] = {QByteArray("\x00garbage\x02I 0012", 15), "50    \x02",
                                 "E 012500    \x02"
                                 "E 01",
                                 "2500    \x02"};
    for (const QByteArray& piece : pieces) {
        line->write(piece);
        line->flush();
        devicetest::pump(20);
    }
    ASSERT_TRUE(waitUntil([&] { return readings.size() == 3; }));
    EXPECT_EQ(readings, (QList<QPair<double, bool>>{{1.25, false}, {12.5, true}, {12.5, true}}));
    FechaPorta(&socket);
}
