/*
 * Turns the text that a serial or network scale sends into weights on the receiving screen and
 * drives the lamp, the confirm button and, in automatic mode, the confirmation. A serial packet
 * goes to the fixed or the generic reader; socket data is first made into a frame and then goes to
 * the generic one. Both readers keep the gross weight in UltimoPesoBruto and share the arming
 * state in armacao. ConfiguraBalanca has to run after the station's parameters change, because the
 * generic reader works with the copies held by objBalanca, while AtivaPesagem opens the device
 * those parameters choose.
 */
#include "receiving/detail/BalancaRecepcao.h"

#include "core/RotinasBalanca.h"
#include "platform/base/DateTime.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/base/Services.h"
#include "platform/io/ClientSocket.h"
#include "platform/io/ComDataPacket.h"
#include "platform/io/ComPort.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Led.h"
#include "platform/ui/ModalResult.h"
#include "platform/ui/NumEdit.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <algorithm>
#include <vector>

namespace plant {

namespace {

// The waits of the scale side.
enum EsperaMs { kReconexaoTcp = 250, kConfirmacaoPrix = 4000 };

// The weight label's colours: a reading not taken or not stable, and a stable one.
const QColor kCorInstavel(0x33, 0x33, 0xFF);
const QColor kCorEstavel(Qt::green);

bool Visivel(const QWidget* w) {
    // isHidden looks at the widget's own state, so a panel whose parent window is not shown yet
    // still counts as visible here. A null pointer does not.
    return w && !w->isHidden();
}

void CorRotulo(QLabel* rotulo, const QColor& cor) {
    if (!rotulo)
        return;
    // palette() gives a read-only reference, so the change is made on a copy and the label's other
    // colours stay as they are.
    QPalette paleta = rotulo->palette();
    paleta.setColor(QPalette::WindowText, cor);
    rotulo->setPalette(paleta);
}

// While the outermost one of the UI thread lives, the windows' repaint requests wait: the
// pending events that a scale packet lets run before its handler returns are handled, the
// repaint of what they and the packet changed comes once, when the batch of events that
// brought the packets is over and the event loop takes the held requests. Nothing is held once
// an inner event loop waits for events (a dialog opened meanwhile paints as always).
class RepinturaAdiada : public QObject {
public:
    RepinturaAdiada() {
        // A packet handled inside processEvents opens a second scope, which finds the count at 1,
        // raises it to 2 and leaves the holding to the first.
        if (aberta_++ > 0)
            return;
        segura_ = true;
        QCoreApplication::instance()->installEventFilter(this);
        if (QAbstractEventDispatcher* despachante = QAbstractEventDispatcher::instance())
            connect(despachante, &QAbstractEventDispatcher::aboutToBlock, this, &RepinturaAdiada::Solta);
    }
    ~RepinturaAdiada() override {
        // Scopes close in reverse order, so the count falls to 0 in the one that installed the
        // filter.
        if (--aberta_ > 0)
            return;
        segura_ = false;
        Solta();
    }
    RepinturaAdiada(const RepinturaAdiada&) = delete;
    RepinturaAdiada& operator=(const RepinturaAdiada&) = delete;

    bool eventFilter(QObject* alvo, QEvent* evento) override {
        // segura_ is off after the first release, so later requests pass through although the
        // filter stays installed until the object dies.
        if (!segura_ || evento->type() != QEvent::UpdateRequest || !alvo->isWidgetType())
            return false;
        QWidget* janela = static_cast<QWidget*>(alvo);
        // One entry per window is enough: a single update request repaints everything the window
        // has marked by then, so five requests become one.
        if (std::find(pendentes_.begin(), pendentes_.end(), janela) == pendentes_.end())
            pendentes_.emplace_back(janela);
        // True swallows the event; the window gets the new one that Solta posts instead.
        return true;
    }

private:
    // Gives the held requests back to the event loop; nothing more is held by this one.
    void Solta() {
        // Switched off before posting, so the requests given back are not caught again. The swap
        // empties the list, so a second call from the destructor posts nothing twice, and a window
        // destroyed meanwhile has become a null QPointer and is skipped.
        segura_ = false;
        std::vector<QPointer<QWidget>> pendentes;
        pendentes.swap(pendentes_);
        for (const QPointer<QWidget>& janela : pendentes)
            if (janela)
                QCoreApplication::postEvent(janela, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
    }

    static inline int aberta_ = 0; // the scopes open on the UI thread
    bool segura_ = false;
    std::vector<QPointer<QWidget>> pendentes_;
};

} // namespace

bool BalancaRecepcao::ProdutoInformado() const {
    // Zero and negative codes count as no product.
    return edProduto && edProduto->Value() > 0;
}

bool BalancaRecepcao::PesoFocado() const {
    // True also means that edPeso is not null, which the readers rely on when they call
    // edPeso->Value() after this test. It is false while another control has the focus, so a
    // reading does not overwrite the weight then.
    return edPeso && edPeso->hasFocus();
}

void BalancaRecepcao::MostraPeso(double valor) {
    if (edPeso)
        edPeso->SetValue(valor);
}

void BalancaRecepcao::Lampada(bool acesa) {
    if (LedProduto)
        LedProduto->SetValue(acesa);
}

void BalancaRecepcao::BotaoConfirma(bool habilitado) {
    if (B_Pesagem)
        B_Pesagem->setEnabled(habilitado);
}

void BalancaRecepcao::ComDataPacketBalancaPacket(QObject* sender, const QString& Str) {
    if (FormaEntradaAtual() != feBalanca && vconfirmou_peso_transferencia)
        return;
    if (parametroPeriferico.TipoRotinaBalanca == QLatin1String("G"))
        LeituraGenerica(Str);
    else
        LeituraFixa(Str);
    {
        // The inner block ends this scope before the confirmation below: its destructor has then
        // posted the held requests, and sendPostedEvents can deliver them.
        const RepinturaAdiada repintura;
        QCoreApplication::processEvents();
    }
    if (parametroPeriferico.protocoloBalancaPrix == 1 && Visivel(pnlProduto) && Confirma) {
        // The confirmation waits on this thread: the weight it confirms is on the screen first.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        Confirma(sender);
    }
}

void BalancaRecepcao::ssClientBalancaRead(platform::ClientSocket& socket) {
    if (parametroPeriferico.balancaComunicacao != QLatin1String("I") ||
        (FormaEntradaAtual() != feBalanca && vconfirmou_peso_transferencia)) {
        // Dropped, not left waiting: the socket announces nothing more until it is read, and
        // the scale would stay silent when its entry form comes back.
        socket.ReceiveText();
        return;
    }
    // The time is noted for whatever arrives, even when the text yields no frame and the screen
    // stays as it was.
    objBalanca.UltimaLeituraBalanca = platform::clock().Now();
    const QString frame = objBalanca.geraStringLeitura(socket.ReceiveText());
    if (frame.isEmpty())
        return;
    AtualizaSituacaoBalanca();
    LeituraGenerica(frame);
}

void BalancaRecepcao::ssClientBalancaError(platform::ClientSocket&, int& ErrorCode) {
    ErrorCode = 0;
}

void BalancaRecepcao::LeituraFixa(const QString& vString) {
    const bool produto = ProdutoInformado();
    const double tara = edtTara ? edtTara->Value() : 0;
    // The value shown for an empty scale: with a tare of 1.5 a product shows -1.5; without a
    // product it is 0.
    double p = produto ? -tara : 0;
    const bool aceita =
        !parametroPeriferico.Balanca.isEmpty() && ((PesoFocado() && produto) || SequenciaVisivel());
    if (!aceita) {
        if (produto)
            MostraPeso(p);
        return;
    }
    const FrameBalancaFixa leitura = LeFrameBalancaFixa(parametroPeriferico, vString);
    // The traceability dialog lets a reading through the test above without the focus, but from
    // here on the weight edit must have it.
    if (!leitura.valido || !PesoFocado())
        return;
    const double w = leitura.peso;
    UltimoPesoBruto = w;
    // Counted before the return for a zero weight below, so that armacao, which keeps its state
    // between readings, sees the empty scale too.
    const bool armada = armacao.Conta(parametroPeriferico, w, leitura.status, peso_minimo);
    if (w > peso_minimo && !(cbPesoAutomatico && cbPesoAutomatico->isChecked()) &&
        FormaEntradaAtual() == feBalanca && edPeso && edPeso->isEnabled()) {
        // With the whole text selected, a number typed next replaces the weight instead of being
        // added to it.
        edPeso->setFocus();
        edPeso->selectAll();
    }
    if (w <= 0) {
        if (PesoFocado() && produto)
            MostraPeso(p);
        return;
    }
    p = w - tara;
    if (PesoFocado() && produto)
        MostraPeso(p);
    if (armada) {
        // Gross 20 with tare 1.5 shows 18.5 and lights the lamp; gross 1.5 leaves 0, and lamp and
        // button stay off.
        const bool acesa = PesoFocado() && produto && edPeso->Value() != 0;
        Lampada(acesa);
        BotaoConfirma(acesa);
        // Comes after the button is set, because ConfirmaPesagemArmada clicks it only when it is
        // enabled.
        if (cbPesoAutomatico && cbPesoAutomatico->isChecked() && w > peso_minimo)
            ConfirmaPesagemArmada();
    } else {
        BotaoConfirma(false);
    }
}

void BalancaRecepcao::LeituraGenerica(const QString& vString) {
    try {
        // Spent on each reading before the text is parsed, so a large TempoEspera delays every
        // packet.
        platform::waiter().Sleep(parametroPeriferico.TempoEspera);
        objBalanca.processarString(vString);
        const double g = objBalanca.Peso();
        const bool produto = ProdutoInformado();
        const double tara = edtTara ? edtTara->Value() : 0;
        double n = produto ? g - tara : 0;
        // Unlike the fixed reader, this one also takes a weight without a product when the header
        // has a category.
        const bool aceita =
            (PesoFocado() && produto) || SequenciaVisivel() || (PesoFocado() && CodigoCategoria() != 0);
        if (!aceita) {
            CorRotulo(lblPeso, kCorInstavel);
            if (produto)
                MostraPeso(n);
        } else if (objBalanca.PesoEstavel()) {
            UltimoPesoBruto = g;
            // Worked out again without the product test, so that a category weighing also gets its
            // net weight: 20 less 1.5 gives 18.5.
            if (g > 0)
                n = g - tara;
            if (n >= peso_minimo)
                CorRotulo(lblPeso, kCorEstavel);
            // A stable weight at or below the minimum is taken as the end of the last load, so the
            // next one may be confirmed.
            if (n <= peso_minimo) {
                armacao.NovaPesagem = true;
            } else if (!(cbPesoAutomatico && cbPesoAutomatico->isChecked()) &&
                       FormaEntradaAtual() == feBalanca && edPeso && edPeso->isEnabled()) {
                edPeso->setFocus();
                edPeso->selectAll();
            }
            if (g <= 0) {
                if (PesoFocado() && produto)
                    MostraPeso(n);
            } else {
                if (PesoFocado())
                    MostraPeso(n);
                // Keeps a load that stays on the scale from being confirmed again: while
                // NovaPesagem is false the button is switched off at each stable reading.
                if (armacao.NovaPesagem && g > peso_minimo) {
                    const bool acesa = PesoFocado() && edPeso->Value() != 0;
                    Lampada(acesa);
                    BotaoConfirma(acesa);
                    if (cbPesoAutomatico && cbPesoAutomatico->isChecked())
                        ConfirmaPesagemArmada();
                } else {
                    BotaoConfirma(false);
                }
            }
        } else {
            // A moving weight is shown and kept as the last gross weight, but it cannot be
            // confirmed, so lamp and button go off.
            UltimoPesoBruto = g;
            CorRotulo(lblPeso, kCorInstavel);
            n = g - tara;
            if (PesoFocado() && produto)
                MostraPeso(n);
            // Arms here as well, so that lifting the load is enough and no stable empty reading
            // has to come first.
            if (!armacao.NovaPesagem && n <= peso_minimo)
                armacao.NovaPesagem = true;
            Lampada(false);
            BotaoConfirma(false);
        }
        // Runs for refused readings too; without a product those leave n at 0, and the label shows
        // zero.
        if (lblPeso)
            lblPeso->setText(platform::FormatFloat(QStringLiteral("#,##0.000"), n));
    } catch (const platform::EAbort&) {
        // An abort goes on to the caller without the message box.
        throw;
    } catch (const std::exception& erro) {
        const auto* e = dynamic_cast<const platform::Exception*>(&erro);
        platform::MessageBox(QStringLiteral("Erro na Rotina de Pesagem Genérica. Erro:") +
                                 (e ? e->message() : QString::fromUtf8(erro.what())),
                             QString(), platform::MB_ICONERROR | platform::MB_OK);
    }
}

void BalancaRecepcao::ConfiguraBalanca() {
    const TParametrizacaoPeriferico& p = parametroPeriferico;
    // The numeric parameters are narrowed to 16 bits here, so values above 32767 do not fit.
    objBalanca.PosicaoCaracterEstabilizacao = std::int16_t(p.PosicoesInicioEstab);
    objBalanca.CaracterPesoEstavel = p.CaracterEstab;
    objBalanca.PosicaoInicioPeso = std::int16_t(p.PosicoesInicioPeso);
    objBalanca.TamanhoPeso = std::int16_t(p.TamanhoString);
    objBalanca.CasasDecimaisPeso = std::int16_t(p.NumeroDecimais);
    objBalanca.UtilizaEstabilizacaoBalanca = std::int16_t(p.UtilizaEstabilizacaoBalanca);
    objBalanca.QuantidadeVerificacoesPeso = std::int16_t(p.QuantidadeVerificacaoPeso);
    objBalanca.UtilizaProtocoloPrt1 = p.protocoloBalancaPrix == 1;
    objBalanca.CaracterInicioString = p.CaracterInicio;
    objBalanca.TamanhoBuffer = std::int16_t(p.TamanhoBuffer);
    // Under protocol 1 the button is enabled before any weight has arrived; otherwise it is left
    // to the readers.
    if (p.protocoloBalancaPrix == 1 && ProdutoInformado()) {
        if (lblPeso)
            lblPeso->setText(QStringLiteral("Aguardando Pesagem..."));
        BotaoConfirma(true);
    } else if (lblPeso) {
        lblPeso->setText(QStringLiteral("0.00"));
    }
}

void BalancaRecepcao::AtivaPesagem() {
    try {
        // Opened first: if the serial port fails, the check box, the lamp and the arming are still
        // untouched.
        ReabreBalanca(true);
        if (parametroPeriferico.protocoloBalancaPrix == 1 && ProdutoInformado()) {
            // Under protocol 1 the scale's packet itself starts the confirmation, so automatic
            // mode is switched off and locked; otherwise both could confirm the same weighing.
            if (cbPesoAutomatico) {
                cbPesoAutomatico->setChecked(false);
                cbPesoAutomatico->setEnabled(false);
            }
            if ((ComPortBalanca && ComPortBalanca->Connected()) ||
                (ssClientBalanca && ssClientBalanca->Active()))
                Lampada(true);
            if (Visivel(pnlProduto))
                BotaoConfirma(true);
        }
        if (!(cbPesoAutomatico && cbPesoAutomatico->isChecked()) && FormaEntradaAtual() != feBalanca)
            armacao.NovaPesagem = true;
        // Also reached when a network scale did not connect, because ReabreBalanca keeps socket
        // errors to itself.
        pesagemAtiva = true;
    } catch (...) {
        pesagemAtiva = false;
        throw;
    }
}

void BalancaRecepcao::ReabreBalanca(bool Reabrir) {
    if (FormaEntradaAtual() != feBalanca && vconfirmou_peso_transferencia)
        return;
    if (Reabrir) {
        if (parametroPeriferico.balancaComunicacao == QLatin1String("S") && ComPortBalanca) {
            // The other kind of device is closed first, so that two scales do not feed the readers
            // at once.
            FechaPorta(ssClientBalanca);
            try {
                if (!ComPortBalanca->Connected())
                    ComPortBalanca->Open();
                // Done for a port that was already open too, so that text received earlier is not
                // taken for a new weighing.
                ComPortBalanca->ClearBuffer(true, true);
            } catch (const std::exception&) {
                throw platform::Exception(QStringLiteral("Não foi possível abrir a porta de comunicação: ") +
                                          ComPortBalanca->Port());
            }
            if (!ComPortBalanca->Connected())
                throw platform::Exception(QStringLiteral("Não foi possível abrir a porta de comunicação: ") +
                                          ComPortBalanca->Port());
        } else if (parametroPeriferico.balancaComunicacao == QLatin1String("I") && ssClientBalanca) {
            FechaPorta(ComPortBalanca);
            platform::ClientSocket& socket = *ssClientBalanca;
            // A live connection to the right host and port is kept; only a changed address or an
            // inactive socket leads to a new one.
            if (socket.Host != parametroPeriferico.balancaIP ||
                socket.Port != parametroPeriferico.balancaIpPorta || !socket.Active()) {
                try {
                    // The old connection is closed before host and port change, and 250 ms pass
                    // before the new one is opened.
                    socket.SetActive(false);
                    socket.Close();
                    platform::waiter().Sleep(kReconexaoTcp);
                    socket.Host = parametroPeriferico.balancaIP;
                    socket.Port = parametroPeriferico.balancaIpPorta;
                    socket.Open();
                } catch (const std::exception&) {
                }
            }
        }
    }
    AtualizaSituacaoBalanca();
}

void BalancaRecepcao::AtualizaSituacaoBalanca() {
    // The serial port counts under either setting, the socket only when the station is set to "I".
    const bool ativa = (ComPortBalanca && ComPortBalanca->Connected()) ||
                       (parametroPeriferico.balancaComunicacao == QLatin1String("I") && ssClientBalanca &&
                        ssClientBalanca->Active());
    if (Visivel(pnlProduto) && LedProduto)
        LedProduto->setToolTip(ativa ? QStringLiteral("Balança Ativada.")
                                     : QStringLiteral("Balança Desativada."));
}

void BalancaRecepcao::ConfirmaPesagemArmada() {
    if (!Visivel(pnlProduto))
        return;
    // click() runs directly connected handlers before it returns, so the entry form read below is
    // the one they left.
    if (B_Pesagem && B_Pesagem->isEnabled() && armacao.NovaPesagem)
        B_Pesagem->click();
    const int forma = FormaEntradaAtual();
    // The readers call this with automatic mode on, so for them the focus returns to the weight
    // edit only if the click has switched it off.
    if (!(cbPesoAutomatico && cbPesoAutomatico->isChecked()) && vNovoProdMaterial == 0 &&
        (forma == feBalanca || forma == feManual) && edPeso && edPeso->isEnabled()) {
        edPeso->setFocus();
        edPeso->selectAll();
    }
}

void BalancaRecepcao::SolicitaPeso() {
    // Armed before the command goes out, so that the answer finds NovaPesagem already set.
    armacao.NovaPesagem = true;
    if (ComPortBalanca && ComPortBalanca->Connected())
        ComPortBalanca->WriteStr(QString(QChar(parametroPeriferico.ComandoLeituraPrix)));
}

void BalancaRecepcao::AguardaProximaPesagem() {
    platform::waiter().Sleep(kConfirmacaoPrix);
    if (lblPeso)
        lblPeso->setText(QStringLiteral("Aguardando Pesagem..."));
    BotaoConfirma(true);
}

} // namespace plant
