// The scale side of the receiving detail on real devices: serial scales on a pseudo-terminal,
// a network scale on the loopback, and the weighing panel's widgets offscreen.
#include "receiving/detail/BalancaRecepcao.h"

#include "platform/base/Services.h"
#include "platform/io/ClientSocket.h"
#include "platform/io/ComDataPacket.h"
#include "platform/io/ComPort.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Led.h"
#include "platform/ui/NumEdit.h"
#include "support/LoopbackDevices.h"
#include "support/PseudoTerminal.h"
#include "support/ScaleFrames.h"
#include "support/ScriptedModals.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace plant;
using devicetest::PseudoTerminal;
using devicetest::waitUntil;

namespace {

const char STX = 2, ETX = 3;

class BalancaRecepcaoTest : public ::testing::Test {
protected:
    QTemporaryDir temp;
    platform::ScopedService<platform::TempFolder> folder{
        std::make_unique<platform::FixedTempFolder>(temp.path())};
    platform::ScopedService<platform::Waiter> waits{std::make_unique<platform::RecordingWaiter>()};
    QWidget janela;
    QWidget* pnlProduto = new QWidget(&janela);
    platform::TNumEdit* edProduto = new platform::TNumEdit(pnlProduto, "edProduto");
    platform::TNumEdit* edtTara = new platform::TNumEdit(pnlProduto, "edtTara");
    platform::TNumEdit* edPeso = new platform::TNumEdit(pnlProduto, "edPeso");
    QPushButton* B_Pesagem = new QPushButton("     F5 - Confirma", pnlProduto);
    QCheckBox* cbPesoAutomatico = new QCheckBox("Pesagem Automática", &janela);
    QLabel* lblPeso = new QLabel("0.000", &janela);
    platform::TLed* LedProduto = new platform::TLed(pnlProduto, "LedProduto");
    platform::ComPort port;
    platform::ComDataPacket packet;
    platform::ClientSocket socket;
    BalancaRecepcao balanca;
    int forma = BalancaRecepcao::feBalanca;
    QList<QObject*> confirmacoes; // senders of the confirm handler

    void SetUp() override {
        auto* layout = new QVBoxLayout(&janela);
        layout->addWidget(pnlProduto);
        auto* painel = new QVBoxLayout(pnlProduto);
        for (QWidget* w : std::initializer_list<QWidget*>{edProduto, edtTara, edPeso, B_Pesagem, LedProduto})
            painel->addWidget(w);
        layout->addWidget(cbPesoAutomatico);
        layout->addWidget(lblPeso);
        edPeso->SetDecimals(3);
        B_Pesagem->setEnabled(false); // disabled at design
        LedProduto->SetValue(false);
        balanca.edProduto = edProduto;
        balanca.edtTara = edtTara;
        balanca.edPeso = edPeso;
        balanca.B_Pesagem = B_Pesagem;
        balanca.cbPesoAutomatico = cbPesoAutomatico;
        balanca.lblPeso = lblPeso;
        balanca.LedProduto = LedProduto;
        balanca.pnlProduto = pnlProduto;
        balanca.ComPortBalanca = &port;
        balanca.ComDataPacketBalanca = &packet;
        balanca.ssClientBalanca = &socket;
        balanca.FormaEntradaAtual = [this] { return forma; };
        balanca.vconfirmou_peso_transferencia = false;
        // B_PesagemClick as far as the scale sees it: a confirmed weighing clears the arming.
        balanca.Confirma = [this](QObject* sender) {
            confirmacoes << sender;
            balanca.armacao.NovaPesagem = false;
        };
        QObject::connect(B_Pesagem, &QPushButton::clicked, [this] { balanca.Confirma(B_Pesagem); });
        socket.OnRead = [this](platform::ClientSocket& s) { balanca.ssClientBalancaRead(s); };
        socket.OnError = [](platform::ClientSocket& s, int code) {
            BalancaRecepcao::ssClientBalancaError(s, code);
        };
        packet.SetComPort(&port);
        packet.IncludeStrings = true;
        packet.OnPacket = [this](const QString& text) { balanca.ComDataPacketBalancaPacket(&packet, text); };
        edProduto->SetValue(1001);
        edtTara->SetValue(0.5);
        balanca.peso_minimo = 1.5;
        janela.show();
        janela.activateWindow();
        QApplication::setActiveWindow(&janela);
        edPeso->setFocus();
        ASSERT_TRUE(waitUntil([&] { return edPeso->hasFocus(); }));
    }
    void TearDown() override {
        port.Close();
        socket.Close();
    }

    void serial(const PseudoTerminal& device, const char* modelo, const QString& rotina = {}) {
        TParametrizacaoPeriferico& p = balanca.parametroPeriferico;
        p.Balanca = modelo;
        p.TipoRotinaBalanca = rotina;
        p.balancaComunicacao = "S";
        p.CaracterInicio = STX;
        p.CaracterFim = ETX;
        packet.StartString = QString(QChar(STX));
        packet.StopString = QString(QChar(ETX));
        port.SetPort(device.path());
        balanca.AtivaPesagem();
        ASSERT_TRUE(port.Connected());
    }
    // Sends one frame and lets the packet arrive.
    void frame(const PseudoTerminal& device, const QByteArray& payload) {
        device.send(STX + payload + ETX);
        devicetest::pump(60);
    }
    QList<int> esperas() { return static_cast<platform::RecordingWaiter&>(platform::waiter()).waits; }

    // Automatic weighing with the scale sending the gross weight Bruto (grams) every few
    // milliseconds through Envia: the first confirmation is refused with the detail's box about
    // the pieces, which the operator takes a while to close while the scale goes on sending;
    // the weighing stays armed. After the box the scale is still read: the armed weighing is
    // confirmed with the next reading, and a new load is shown and confirmed.
    void pesaDepoisDaRecusa(const std::function<void(const QByteArray& frame)>& envia) {
        testsupport::ScriptedModals modals;
        modals.acceptUnscriptedMessages().holdMessages(300);
        cbPesoAutomatico->setChecked(true);
        balanca.Confirma = [this](QObject* sender) {
            confirmacoes << sender;
            if (confirmacoes.size() == 1) {
                platform::MessageDlg(
                    QStringLiteral("O valor informado no campo Peças deve ser maior que zero!"),
                    platform::MsgDlgType::Warning, platform::mbOK);
                return;
            }
            balanca.armacao.NovaPesagem = false;
        };
        int gramas = 0;
        QTimer balancaEnvia;
        balancaEnvia.setInterval(10);
        QObject::connect(&balancaEnvia, &QTimer::timeout, [&] {
            envia(QStringLiteral("E %1").arg(gramas, 6, 10, QLatin1Char('0')).toLatin1());
        });
        balancaEnvia.start();
        ASSERT_TRUE(waitUntil([&] { return balanca.armacao.NovaPesagem; })); // at the minimum: armed
        gramas = 12500;
        ASSERT_TRUE(waitUntil([&] { return modals.messages.size() == 1; }));
        EXPECT_EQ(modals.messages[0].text, "O valor informado no campo Peças deve ser maior que zero!");
        ASSERT_TRUE(waitUntil([&] { return confirmacoes.size() == 2; }))
            << "the armed weighing is confirmed with a reading after the box";
        EXPECT_DOUBLE_EQ(edPeso->Value(), 12.0);
        gramas = 0;
        ASSERT_TRUE(waitUntil([&] { return balanca.armacao.NovaPesagem; }));
        gramas = 9000;
        ASSERT_TRUE(waitUntil([&] { return confirmacoes.size() == 3; })) << "the next load is weighed";
        EXPECT_DOUBLE_EQ(edPeso->Value(), 8.5);
        balancaEnvia.stop();
        EXPECT_EQ(modals.messages.size(), 1u);
    }
};

// TOLEDO on a pseudo-terminal: the scale must go back to the minimum, then two equal stable
// readings light the button; an unstable equal reading keeps it lit, a weight that is not a
// number changes nothing; automatic mode confirms once per load.
TEST_F(BalancaRecepcaoTest, ToledoArmsLightsAndConfirmsOncePerLoad) {
    PseudoTerminal device;
    balanca.parametroPeriferico.CaracterEstab = "S";
    balanca.parametroPeriferico.QuantidadeVerificacaoPeso = 1;
    balanca.parametroPeriferico.NumeroDecimais = 3;
    serial(device, kBalancaToledo);
    EXPECT_EQ(LedProduto->toolTip(), "Balança Ativada.");

    struct Passo {
        const char* frame;
        bool aceso;      // button enabled after it
        double mostrado; // edPeso after it
    };
    const Passo passos[] = {
        {"0S 000000", false, -0.5}, // at the minimum: armed, net of the tare shown
        {"0S 012500", false, 12.0}, // first stable reading: counter 0
        {"0S 012500", true, 12.0},  // second: lit
        {"0M 012500", true, 12.0},  // unstable and equal: still lit
        {"0S 01A500", true, 12.0},  // not a number: dropped
        {"0S 013000", false, 12.5}, // another weight: counting again
    };
    for (const Passo& passo : passos) {
        SCOPED_TRACE(passo.frame);
        frame(device, passo.frame);
        EXPECT_EQ(B_Pesagem->isEnabled(), passo.aceso);
        EXPECT_TRUE(LedProduto->Value() || !passo.aceso) << "the lamp follows a lit button";
        EXPECT_DOUBLE_EQ(edPeso->Value(), passo.mostrado);
    }
    EXPECT_TRUE(confirmacoes.isEmpty());

    cbPesoAutomatico->setChecked(true);
    frame(device, "0S 013000"); // lit and confirmed at once
    ASSERT_EQ(confirmacoes.size(), 1);
    EXPECT_EQ(confirmacoes[0], B_Pesagem);
    for (int i = 0; i < 3; ++i)
        frame(device, "0S 013000"); // the same load stays on the scale
    EXPECT_EQ(confirmacoes.size(), 1);
    EXPECT_FALSE(B_Pesagem->isEnabled());
    frame(device, "0S 000800"); // back to the minimum
    frame(device, "0S 009000");
    frame(device, "0S 009000");
    EXPECT_EQ(confirmacoes.size(), 2);
}

// The confirm protocol: F5 writes the command byte, the scale answers, and the answer is
// confirmed with the packet as sender; the next weighing waits 4000 ms.
TEST_F(BalancaRecepcaoTest, ConfirmProtocolAsksAndConfirmsTheAnswer) {
    PseudoTerminal device;
    balanca.parametroPeriferico.protocoloBalancaPrix = 1;
    balanca.parametroPeriferico.ComandoLeituraPrix = 'P';
    balanca.parametroPeriferico.CaracterEstab = "S";
    balanca.parametroPeriferico.NumeroDecimais = 3;
    cbPesoAutomatico->setChecked(true);
    serial(device, kBalancaToledo);
    EXPECT_FALSE(cbPesoAutomatico->isChecked());
    EXPECT_FALSE(cbPesoAutomatico->isEnabled());
    EXPECT_TRUE(B_Pesagem->isEnabled());
    EXPECT_TRUE(LedProduto->Value());

    balanca.SolicitaPeso();
    EXPECT_EQ(device.received(), QByteArray("P"));
    frame(device, "0S 010250");
    ASSERT_EQ(confirmacoes.size(), 1);
    EXPECT_EQ(confirmacoes[0], &packet);
    EXPECT_DOUBLE_EQ(edPeso->Value(), 9.75);

    balanca.AguardaProximaPesagem();
    EXPECT_EQ(esperas(), QList<int>{4000});
    EXPECT_EQ(lblPeso->text(), "Aguardando Pesagem...");
    EXPECT_TRUE(B_Pesagem->isEnabled());
}

// A LIDER frame through the port; packets outside scale mode are ignored while a held transfer
// box is confirmed.
TEST_F(BalancaRecepcaoTest, LiderFrameThroughThePort) {
    PseudoTerminal device;
    balanca.parametroPeriferico.CaracterEstab = "S";
    serial(device, kBalancaLider);
    frame(device, "  12.5S");
    EXPECT_DOUBLE_EQ(edPeso->Value(), 12.0);
    EXPECT_DOUBLE_EQ(balanca.UltimoPesoBruto, 12.5);

    forma = BalancaRecepcao::feManual;
    balanca.vconfirmou_peso_transferencia = true;
    frame(device, "  20.0S");
    EXPECT_DOUBLE_EQ(balanca.UltimoPesoBruto, 12.5);
}

// The generic reader: each frame waits the station's time first, stability comes from the
// parser, the label shows the net weight and turns lime once stable above the minimum.
TEST_F(BalancaRecepcaoTest, GenericReadingThroughTheParser) {
    PseudoTerminal device;
    TParametrizacaoPeriferico& p = balanca.parametroPeriferico;
    p.TempoEspera = 150;
    p.CaracterInicio = 0;
    devicetest::FrameGenerico(p, 2); // the packet keeps its start character
    balanca.ConfiguraBalanca();
    EXPECT_EQ(lblPeso->text(), "0.00");
    serial(device, "FILIZOLA", "G");
    frame(device, "I 012500");
    EXPECT_EQ(lblPeso->text(), "12,000");
    EXPECT_EQ(lblPeso->palette().color(QPalette::WindowText), QColor(0x33, 0x33, 0xFF));
    EXPECT_FALSE(B_Pesagem->isEnabled());
    frame(device, "E 012500"); // stable, but the scale was never at the minimum
    EXPECT_FALSE(B_Pesagem->isEnabled());
    frame(device, "E 000000"); // at the minimum: armed
    EXPECT_TRUE(balanca.armacao.NovaPesagem);
    frame(device, "E 012500");
    EXPECT_EQ(lblPeso->palette().color(QPalette::WindowText), QColor(Qt::green));
    EXPECT_TRUE(B_Pesagem->isEnabled());
    EXPECT_TRUE(LedProduto->Value());
    EXPECT_DOUBLE_EQ(edPeso->Value(), 12.0);
    balanca.armacao.NovaPesagem = false; // confirmed
    frame(device, "E 001800");           // stable net 1,3 below the minimum: re-armed, colour kept
    EXPECT_TRUE(balanca.armacao.NovaPesagem);
    EXPECT_EQ(lblPeso->palette().color(QPalette::WindowText), QColor(Qt::green));
    EXPECT_EQ(lblPeso->text(), "1,300");
    EXPECT_EQ(esperas(), (QList<int>{150, 150, 150, 150, 150}));
}

// A network scale on the loopback: frames in pieces, always the generic reader; a dropped
// connection shows as deactivated and the next weighing reconnects after 250 ms; a refused
// connection is silent.
TEST_F(BalancaRecepcaoTest, NetworkScaleReconnects) {
    devicetest::LoopbackScale servidor;
    TParametrizacaoPeriferico& p = balanca.parametroPeriferico;
    p.Balanca = kBalancaToledo; // a fixed-protocol model: still read by the generic reader
    p.balancaComunicacao = "I";
    p.balancaIP = "127.0.0.1";
    p.balancaIpPorta = std::int16_t(servidor.port());
    p.CaracterInicio = STX;
    p.TamanhoBuffer = 9;
    devicetest::FrameGenerico(p);
    balanca.ConfiguraBalanca();
    balanca.AtivaPesagem();
    ASSERT_TRUE(waitUntil([&] { return servidor.connected(); }));
    EXPECT_EQ(esperas(), QList<int>{250});
    for (const QByteArray& piece : {QByteArray("\x02"
                                               "E 01"),
                                    QByteArray("2500 \x02"), QByteArray("E 0")}) {
        servidor.send(piece);
        devicetest::pump(40);
    }
    ASSERT_TRUE(waitUntil([&] { return edPeso->Value() == 12.0; }));
    // The reconnect only happens when the connection is down.
    balanca.AtivaPesagem();
    EXPECT_EQ(servidor.connections, 1);

    servidor.drop();
    ASSERT_TRUE(waitUntil([&] { return !socket.Active(); }));
    balanca.AtualizaSituacaoBalanca();
    EXPECT_EQ(LedProduto->toolTip(), "Balança Desativada.");
    balanca.AtivaPesagem();
    ASSERT_TRUE(waitUntil([&] { return servidor.connected(); }));
    EXPECT_EQ(servidor.connections, 2);
    EXPECT_EQ(esperas(), (QList<int>{250, 0, 250})); // reconnect, the frame's station wait, reconnect

    servidor.refuse();
    ASSERT_TRUE(waitUntil([&] { return !socket.Active(); }));
    EXPECT_NO_THROW(balanca.AtivaPesagem());
    devicetest::pump(200);
    balanca.AtualizaSituacaoBalanca();
    EXPECT_EQ(LedProduto->toolTip(), "Balança Desativada.");
}

// A refused automatic weighing on a network scale on the loopback: the scale is read on after the
// box, the next loads weighed.
TEST_F(BalancaRecepcaoTest, NetworkScaleIsReadOnAfterARefusal) {
    devicetest::LoopbackScale servidor;
    TParametrizacaoPeriferico& p = balanca.parametroPeriferico;
    p.balancaComunicacao = "I";
    p.balancaIP = "127.0.0.1";
    p.balancaIpPorta = std::int16_t(servidor.port());
    p.CaracterInicio = STX;
    p.TamanhoBuffer = 8;
    devicetest::FrameGenerico(p);
    balanca.ConfiguraBalanca();
    balanca.AtivaPesagem();
    ASSERT_TRUE(waitUntil([&] { return servidor.connected(); }));
    pesaDepoisDaRecusa([&](const QByteArray& frame) {
        if (servidor.connected())
            servidor.send(STX + frame);
    });
}

// What a network scale sends while another entry form is chosen is dropped; back on the scale's
// form its readings are shown again.
TEST_F(BalancaRecepcaoTest, NetworkScaleReadsAgainAfterAnotherEntryForm) {
    devicetest::LoopbackScale servidor;
    TParametrizacaoPeriferico& p = balanca.parametroPeriferico;
    p.balancaComunicacao = "I";
    p.balancaIP = "127.0.0.1";
    p.balancaIpPorta = std::int16_t(servidor.port());
    p.CaracterInicio = STX;
    p.TamanhoBuffer = 8;
    devicetest::FrameGenerico(p);
    balanca.ConfiguraBalanca();
    balanca.AtivaPesagem();
    ASSERT_TRUE(waitUntil([&] { return servidor.connected(); }));
    forma = BalancaRecepcao::feManual;
    balanca.vconfirmou_peso_transferencia = true;
    for (int i = 0; i < 5; ++i) {
        servidor.send("\x02"
                      "E 030000");
        devicetest::pump(30);
    }
    EXPECT_DOUBLE_EQ(balanca.UltimoPesoBruto, 0) << "not read on another entry form";
    forma = BalancaRecepcao::feBalanca;
    servidor.send("\x02"
                  "E 012500");
    ASSERT_TRUE(waitUntil([&] { return balanca.UltimoPesoBruto == 12.5; })) << balanca.UltimoPesoBruto;
    EXPECT_DOUBLE_EQ(edPeso->Value(), 12.0);
}

// The same on a serial scale read by the generic routine on a pseudo-terminal.
TEST_F(BalancaRecepcaoTest, SerialScaleIsReadOnAfterARefusal) {
    PseudoTerminal device;
    TParametrizacaoPeriferico& p = balanca.parametroPeriferico;
    p.CaracterInicio = 0;
    devicetest::FrameGenerico(p, 2); // the packet keeps its start character
    balanca.ConfiguraBalanca();
    serial(device, "FILIZOLA", "G");
    pesaDepoisDaRecusa([&](const QByteArray& frame) { device.send(STX + frame + ETX); });
}

} // namespace

// Counts the paints of a widget and keeps the text it showed at each.
class PinturasRotulo : public QObject {
public:
    explicit PinturasRotulo(QLabel* rotulo) : rotulo_(rotulo) { rotulo->installEventFilter(this); }
    QStringList textos;
    bool eventFilter(QObject* alvo, QEvent* evento) override {
        if (alvo == rotulo_ && evento->type() == QEvent::Paint)
            textos << rotulo_->text();
        return false;
    }

private:
    QLabel* rotulo_;
};

// Packets that arrive together are each read, with the pending events run after each one, but
// the weight is painted once, after the batch, showing the last reading.
TEST_F(BalancaRecepcaoTest, PacketsOfOneBatchPaintTheWeightOnce) {
    TParametrizacaoPeriferico& p = balanca.parametroPeriferico;
    p.CaracterInicio = 0;
    devicetest::FrameGenerico(p, 2);
    p.TipoRotinaBalanca = "G";
    packet.StartString = QString(QChar(STX));
    packet.StopString = QString(QChar(ETX));
    balanca.ConfiguraBalanca();
    devicetest::pump(60); // the window painted as it opened
    PinturasRotulo pinturas(lblPeso);
    int eventosEntrePacotes = 0;
    packet.OnPacket = [&](const QString& text) {
        QTimer::singleShot(0, [&] { ++eventosEntrePacotes; });
        balanca.ComDataPacketBalancaPacket(&packet, text);
    };
    const QString lote =
        QString(QChar(STX)) + "I 012500" + ETX + STX + "I 013500" + ETX + STX + "I 014500" + ETX;
    packet.HandleData(lote);
    EXPECT_EQ(eventosEntrePacotes, 3) << "the pending events ran after each packet";
    EXPECT_EQ(lblPeso->text(), "14,000");
    EXPECT_TRUE(pinturas.textos.isEmpty()) << "nothing painted inside the batch";
    devicetest::pump(60);
    EXPECT_EQ(pinturas.textos, QStringList{"14,000"});
    EXPECT_DOUBLE_EQ(edPeso->Value(), 14.0);
}

// A dialog opened while the pending events of a packet run paints as always: it waits for the
// operator in an event loop of its own.
TEST_F(BalancaRecepcaoTest, ADialogOpenedInsideAPacketPaints) {
    TParametrizacaoPeriferico& p = balanca.parametroPeriferico;
    p.CaracterInicio = 0;
    devicetest::FrameGenerico(p, 2);
    p.TipoRotinaBalanca = "G";
    balanca.ConfiguraBalanca();
    devicetest::pump(60);
    QStringList pintadasNoDialogo;
    QTimer::singleShot(0, [&] {
        QLabel dialogo(QStringLiteral("Aviso"));
        PinturasRotulo pinturas(&dialogo);
        QEventLoop espera;
        QTimer desiste;
        desiste.setSingleShot(true);
        QObject::connect(&desiste, &QTimer::timeout, &espera, &QEventLoop::quit);
        desiste.start(3000);
        QTimer vigia;
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            // Shown, then changed while it waits: the change is painted too.
            if (pinturas.textos.isEmpty())
                return;
            if (pinturas.textos.last() == QLatin1String("Aviso"))
                dialogo.setText(QStringLiteral("Confirme"));
            else
                espera.quit();
        });
        vigia.start(5);
        dialogo.show();
        espera.exec();
        pintadasNoDialogo = pinturas.textos;
    });
    balanca.ComDataPacketBalancaPacket(&packet, QStringLiteral("I 012500"));
    ASSERT_FALSE(pintadasNoDialogo.isEmpty());
    EXPECT_EQ(pintadasNoDialogo.last(), "Confirme");
    EXPECT_EQ(lblPeso->text(), "12,000");
}
