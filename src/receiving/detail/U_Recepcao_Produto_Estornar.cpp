/*
 * Reverses received boxes, one at a time or a whole hook rack at once. Labels arrive by serial
 * reader, by keyboard or by RFID tag, and all these routes end in btnExecutarClick, which checks a
 * rack when the label starts with "G" and a box otherwise. A successful check enables btnOk, and
 * btnOkClick then does the deletions in one transaction. The row open in Q_LoteEntrada is the box
 * to reverse, while lendo_gancheira and gancheira_ tell whether a rack is being handled. The RFID
 * timer stops when it takes a tag and is started again by rearmaRFID.
 */
#include "receiving/detail/U_Recepcao_Produto_Estornar.h"

#include "core/DataBaseAlias.h"
#include "core/RotinasBalanca.h"
#include "core/U_VORKA.h"
#include "devices/ParametroCodigoBarras.h"
#include "devices/U_RFID.h"
#include "framework/SomErro.h"
#include "framework/U_ImpressaoEtiquetasMensagem.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/data/TransactionScope.h"
#include "platform/io/ComDataPacket.h"
#include "platform/io/ComPort.h"
#include "platform/ui/Application.h"
#include "platform/ui/ComPortSetup.h"
#include "platform/ui/Dialogs.h"
#include "receiving/box/EstornoCaixaRecebida.h"
#include "receiving/detail/ReceivingList.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace plant {

namespace {

// One name for both directions: abreLeitor loads the reader's settings from it and
// btnConfigurarClick saves them under it.
const QString kPortFile = QStringLiteral("PORT.INI");
// In milliseconds, so the last RFID tag is looked at once a second.
constexpr int kIntervaloRFID = 1000;
constexpr int kFonteMensagem = 14;

// The box of a number, newest entry lot first, with what the "Detalhes" panel shows.
const char* const kSqlLoteEntrada[] = {
    "SELECT /*PRG #316*/ P.CODIGO_PRODUTO || ' - ' || P.DESCRICAO \"Produto\",",
    "       PL.NUMERO_LOTE \"Lote\",",
    "       LE.DATA_PRODUCAO \"Data de Produção\", LE.QUANTIDADE \"Quantidade\",",
    "       LE.NUMERO_CAIXA \"Número de Série\",",
    "       NVL(LE.PESO, 0) + NVL(LE.TARA_TOTAL, 0) \"Peso Bruto\", LE.TARA_TOTAL \"Tara\",",
    "       LE.PESO \"Peso Líquido\",",
    "       LE.ID_LOTE_ENTRADA, LE.NUMERO_CAIXA, NVL(LE.CANCELADO, 0) CANCELADO,",
    "       NVL(LE.EXPEDIDO, 0) EXPEDIDO, NVL(LE.ID_GANCHEIRA, 0) ID_GANCHEIRA,",
    "       I.ID_RECEPCAO_PRODUTO, LE.ID_ITEM_RECEPCAO_PRODUTO",
    "  FROM VORKA_PCP.LOTE_ENTRADA LE, VORKA_VEN.PRODUTO P, VORKA_PCP.PARAMETRO_LOTE PL,",
    "       VORKA_VEN.ITEM_RECEPCAO_PRODUTO I",
    " WHERE LE.NUMERO_CAIXA = :NUMERO_CAIXA",
    "   AND P.SEQUENCIAL_PRODUTO (+) = LE.SEQUENCIAL_PRODUTO",
    "   AND PL.ID_PARAMETRO_LOTE (+) = LE.ID_PARAMETRO_LOTE",
    "   AND I.ID_ITEM_RECEPCAO_PRODUTO (+) = LE.ID_ITEM_RECEPCAO_PRODUTO",
    " ORDER BY LE.ID_LOTE_ENTRADA DESC",
};

// One hook rack with the sums of its boxes that are neither shipped nor tied to an order lot.
const char* const kSqlGancheira[] = {
    "SELECT /*PRG #316*/ P.DESCRICAO \"Produto\", G.DATA_CRIACAO \"Data de Produção\",",
    "       SUM(LE.QUANTIDADE) \"Quantidade\",",
    "       SUM(NVL(LE.PESO, 0) + NVL(LE.TARA_TOTAL, 0)) \"Peso Bruto\",",
    "       SUM(LE.TARA_TOTAL) \"Tara\", SUM(LE.PESO) \"Peso Líquido\", G.ID_GANCHEIRA",
    "  FROM VORKA_PCP.GANCHEIRA G, VORKA_VEN.PRODUTO P, VORKA_PCP.LOTE_ENTRADA LE",
    " WHERE G.ID_GANCHEIRA = :ETIQUETA_GANCHEIRA",
    "   AND P.SEQUENCIAL_PRODUTO = G.SEQUENCIAL_PRODUTO",
    "   AND LE.ID_GANCHEIRA = G.ID_GANCHEIRA",
    "   AND NVL(LE.EXPEDIDO, 0) = 0",
    "   AND LE.ID_ITEM_PEDIDO_LOTE IS NULL",
    " GROUP BY P.DESCRICAO, G.DATA_CRIACAO, G.ID_GANCHEIRA",
};

// The "Detalhes" panel: the display field and its format.
struct Detalhe {
    // Serves both as the query's column name and as the caption of the row, so it must match the
    // aliases in the SQL, accents included.
    const char* campo;
    const char* formato;
};
// The position of an entry is also its index in lblDetalhes. Entry 4, the serial number, is
// formatted separately in mostraDetalhes, so moving rows means changing the index there.
constexpr Detalhe kDetalhes[] = {
    {"Produto", ""},
    {"Lote", ""},
    {"Data de Produção", "dd/mm/yyyy"},
    {"Quantidade", "0"},
    {"Número de Série", ""},
    {"Peso Bruto", "###,##0.000"},
    {"Tara", "###,##0.000"},
    {"Peso Líquido", "###,##0.000"},
};
static_assert(std::size(kDetalhes) == 8);

// Appends the lines without clearing, so it is meant for a query whose SQL is still empty. The
// array's length is deduced from the argument.
template <size_t N>
void monta(platform::Query& q, const char* const (&linhas)[N]) {
    for (const char* linha : linhas)
        q.SQL().Add(QString::fromUtf8(linha));
}

// The box number in groups of three digits ("12.345.678"); other texts as they are.
QString numeroSerie(const QString& numero) {
    // "12345678" converts and is grouped as 12.345.678, while a text that is not a number fails
    // and comes back unchanged. Leading zeros drop out of the converted form, which is used for
    // display alone.
    bool ok = false;
    const double valor = numero.toDouble(&ok);
    return ok && !numero.isEmpty() ? platform::FormatFloat(QStringLiteral(",0"), valor) : numero;
}

// Gives an invalid QVariant when there is no list, no open header or no header row, so a receiving
// id read through it becomes 0.
QVariant campoLista(const ReceivingList* lista, const char* campo) {
    const platform::Query* cabecalho = lista ? lista->HeaderRows() : nullptr;
    if (!cabecalho || !cabecalho->Active() || cabecalho->IsEmpty())
        return {};
    return cabecalho->FieldByName(QString::fromUtf8(campo)).Value();
}

void mostraBotao(QToolBar* barra, QToolButton* botao, bool visivel) {
    // A widget placed in a toolbar is shown or hidden through its action, not by itself. The
    // action is found by the button's name plus "_Item"; when there is none, nothing changes.
    if (QAction* item = barra->findChild<QAction*>(botao->objectName() + QStringLiteral("_Item")))
        item->setVisible(visivel);
}

} // namespace

// Takes over the caller's callbacks and settings in detalhe, builds the screen and prepares the
// queries. No port is opened and no timer started here; FormShow does both once the terminal's
// parameters are known.
TF_Recepcao_Produto_Estornar::TF_Recepcao_Produto_Estornar(QWidget* owner, TDetalheRecepcaoEstorno detalhe)
    : TF_Single_Form5(owner, QStringLiteral("F_Recepcao_Produto_Estornar")),
      Q_LoteEntrada(std::make_unique<platform::Query>(kDataBase)),
      Q_Gancheira(std::make_unique<platform::Query>(kDataBase)),
      Q_EtiquetaGancheira(std::make_unique<platform::Query>(kDataBase)),
      Q_ParametoCodigoBarras(std::make_unique<platform::Query>(kDataBase)), detalhe_(std::move(detalhe)) {
    SetCaption(QStringLiteral("Recepção Produto Estornar"));
    resize(640, 420);
    B_Sair->setText(QStringLiteral("&Sair <F10>"));
    B_Sair->setMinimumWidth(90);
    btnOk =
        AddButton(QStringLiteral("btnOk"), QStringLiteral("<F5> &OK"), QStringLiteral("Confirma o estorno"));
    btnCancel = AddButton(QStringLiteral("btnCancel"), QStringLiteral("<F4> &Cancel"),
                          QStringLiteral("Cancela a leitura"));
    btnConfigurar = AddButton(QStringLiteral("btnConfigurar"), QStringLiteral("<F8> Configurar"),
                              QStringLiteral("Configura o leitor"));
    btnConfigurar->setMinimumWidth(110);
    Click(btnOk, [this] { btnOkClick(); });
    Click(btnCancel, [this] { btnCancelClick(); });
    Click(btnConfigurar, [this] { btnConfigurarClick(); });

    lblRecepcao = new QLabel(ClientArea());
    lblRecepcao->setObjectName(QStringLiteral("lblRecepcao"));
    QFont negrito = lblRecepcao->font();
    negrito.setBold(true);
    negrito.setPointSize(negrito.pointSize() + 2);
    lblRecepcao->setFont(negrito);
    ClientLayout()->addWidget(lblRecepcao);

    auto* leitura = new QHBoxLayout();
    leitura->addWidget(new QLabel(QStringLiteral("Etiqueta"), ClientArea()));
    edtNumeroCaixa = new QLineEdit(ClientArea());
    edtNumeroCaixa->setObjectName(QStringLiteral("edtNumeroCaixa"));
    edtNumeroCaixa->setMinimumWidth(260);
    edtNumeroCaixa->setFont(negrito);
    leitura->addWidget(edtNumeroCaixa, 1);
    btnExecutar = new QToolButton(ClientArea());
    btnExecutar->setObjectName(QStringLiteral("btnExecutar"));
    btnExecutar->setText(QStringLiteral("<F9>"));
    btnExecutar->setToolTip(QStringLiteral("Consulta a etiqueta"));
    // Clicking the button leaves the cursor in the label edit, ready for the next reading.
    btnExecutar->setFocusPolicy(Qt::NoFocus);
    leitura->addWidget(btnExecutar);
    cbLeituraManual = new QCheckBox(QStringLiteral("Manual"), ClientArea());
    cbLeituraManual->setObjectName(QStringLiteral("cbLeituraManual"));
    leitura->addWidget(cbLeituraManual);
    ClientLayout()->addLayout(leitura);
    Click(btnExecutar, [this] { btnExecutarClick(); });
    // clicked comes from the operator and not from setChecked, so FormShow can reset the box
    // without running the handler.
    platform::OnSignal(cbLeituraManual, &QCheckBox::clicked, this, [this] { cbLeituraManualClick(); });

    auto* painel = new QGroupBox(QStringLiteral("Detalhes"), ClientArea());
    painel->setObjectName(QStringLiteral("pnlDetalhes"));
    auto* form = new QFormLayout(painel);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (size_t i = 0; i < std::size(kDetalhes); ++i) {
        lblDetalhes[i] = new QLabel(painel);
        lblDetalhes[i]->setObjectName(QStringLiteral("lblDetalhe%1").arg(i));
        lblDetalhes[i]->setMinimumWidth(320);
        lblDetalhes[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        form->addRow(QString::fromUtf8(kDetalhes[i].campo) + u':', lblDetalhes[i]);
    }
    ClientLayout()->addWidget(painel, 1);

    ComPortLeitor = new platform::ComPort(this);
    ComPortLeitor->setObjectName(QStringLiteral("ComPortLeitor"));
    ComDataPacket2 = new platform::ComDataPacket(this);
    ComDataPacket2->setObjectName(QStringLiteral("ComDataPacket2"));
    // The packet object collects the port's bytes and hands over whole labels, cut at the
    // StopString set in abreLeitor.
    ComDataPacket2->SetComPort(ComPortLeitor);
    ComDataPacket2->OnPacket = [this](const QString& packet) { ComDataPacket2Packet(packet); };
    TimerRFID = new QTimer(this);
    TimerRFID->setObjectName(QStringLiteral("TimerRFID"));
    TimerRFID->setInterval(kIntervaloRFID);
    platform::OnSignal(TimerRFID, &QTimer::timeout, this, [this] { TimerRFIDTimer(); });

    // Sorted by newest lot first, so when a number occurs in several lots the current row is the
    // latest one, and that is the row checked and reversed. The outer joins keep a box whose
    // product, lot parameter or receiving item is not found.
    monta(*Q_LoteEntrada, kSqlLoteEntrada);
    Q_LoteEntrada->SetName(QStringLiteral("Q_LoteEntrada"));
    // Both queries feed the same panel, so the one opened last decides what it shows.
    Q_LoteEntrada->AfterOpen = [this](platform::Query& q) { mostraDetalhes(q); };
    monta(*Q_Gancheira, kSqlGancheira);
    Q_Gancheira->SetName(QStringLiteral("Q_Gancheira"));
    Q_Gancheira->AfterOpen = [this](platform::Query& q) { mostraDetalhes(q); };
    // A closed query shows nothing.
    Q_LoteEntrada->AfterClose = [this](platform::Query& q) { mostraDetalhes(q); };
    Q_Gancheira->AfterClose = [this](platform::Query& q) { mostraDetalhes(q); };
    // Gives the box numbers of a rack in the order they were entered. It does not filter by state;
    // VerificaCaixa judges each box when the rack is reversed.
    Q_EtiquetaGancheira->SetName(QStringLiteral("Q_EtiquetaGancheira"));
    Q_EtiquetaGancheira->SQL().Add(QStringLiteral("SELECT /*PRG #316*/ LE.NUMERO_CAIXA"));
    Q_EtiquetaGancheira->SQL().Add(QStringLiteral("  FROM VORKA_PCP.LOTE_ENTRADA LE"));
    Q_EtiquetaGancheira->SQL().Add(QStringLiteral(" WHERE LE.ID_GANCHEIRA = :ID_GANCHEIRA"));
    Q_EtiquetaGancheira->SQL().Add(QStringLiteral(" ORDER BY LE.ID_LOTE_ENTRADA"));
    Q_ParametoCodigoBarras->SetName(QStringLiteral("Q_ParametoCodigoBarras"));
    PreparaParametroCodigoBarras(*Q_ParametoCodigoBarras);

    // This screen's own label-message window stands for the library's while the screen lives.
    mensagemAnterior_ = F_ImpressaoEtiquetasMensagem;
    F_Mensagem = new TF_ImpressaoEtiquetasMensagem(this);
    F_ImpressaoEtiquetasMensagem = F_Mensagem;
    // Stays disabled until a label has passed its check.
    btnOk->setEnabled(false);
}

TF_Recepcao_Produto_Estornar::~TF_Recepcao_Produto_Estornar() {
    // The timer, the packet handler and the port are silenced first, so that no event reaches the
    // screen while it is being taken apart.
    TimerRFID->stop();
    ComDataPacket2->OnPacket = nullptr;
    if (ComPortLeitor->Connected())
        ComPortLeitor->Close();
    // Restored only if the global still points to this screen's window; one set by someone else in
    // the meantime is left alone. This comes before the delete, so the global does not keep the
    // address of a deleted window.
    if (F_ImpressaoEtiquetasMensagem == F_Mensagem)
        F_ImpressaoEtiquetasMensagem = mensagemAnterior_;
    delete F_Mensagem;
}

// Shows a text in this screen's message window and waits until it is closed.
void TF_Recepcao_Produto_Estornar::Mensagem(const QString& texto) {
    TF_ImpressaoEtiquetasMensagem& dlg = *F_Mensagem;
    QFont fonte = dlg.Label1->font();
    fonte.setPointSize(kFonteMensagem);
    dlg.Label1->setFont(fonte);
    dlg.Label1->setText(texto);
    // The window is reused, so the three buttons are set each time: one to close it, the other two
    // hidden.
    dlg.SpeedButton1->setVisible(true);
    dlg.SpeedButton2->setVisible(false);
    dlg.SpeedButton3->setVisible(false);
    dlg.ShowModal();
}

// Passes an empty name when FormShow did not find the sound file.
void TF_Recepcao_Produto_Estornar::tocaSomSucesso() {
    TocaSomErro(somSucesso_ ? ArquivoSomSucesso() : QString());
}

// RFID takes part only when the terminal uses it, a receiving list exists and that list reports
// stock control version 2. The timer and the rearming both depend on this answer.
bool TF_Recepcao_Produto_Estornar::controlaRFID() const {
    return detalhe_.terminal_utiliza_rfid && detalhe_.Lista && detalhe_.Lista->StockControlVersion() == 2;
}

void TF_Recepcao_Produto_Estornar::abreLeitor() {
    // An open port is closed first, so that the port name and settings below apply to a fresh
    // opening.
    if (ComPortLeitor->Connected())
        ComPortLeitor->Close();
    ComPortLeitor->SetPort(parametroPeriferico.PortaComunicacaoLeitor);
    ComPortLeitor->LoadSettings(PastaTemporaria() + kPortFile);
    try {
        ComPortLeitor->Open();
        // Labels end with carriage return and line feed. Clearing both buffers then drops whatever
        // was waiting in the port before the screen was ready.
        ComDataPacket2->StopString = QStringLiteral("\r\n");
        ComPortLeitor->ClearBuffer(true, true);
    } catch (const std::exception&) {
        // A reader that does not open is reported but does not close the screen; the operator can
        // still tick "Manual" and type the label.
        Mensagem(QStringLiteral("Não foi possível iniciar o leitor na porta: ") + ComPortLeitor->Port());
    }
}

void TF_Recepcao_Produto_Estornar::FormShow() {
    TF_Single_Form5::FormShow();
    // Loaded before the rest because the reader type decides which controls are enabled and
    // whether a port is opened.
    CarregaParametrizacaoPadrao(static_cast<int>(EmpresaAtual().toDouble()), NomeTerminal(),
                                parametroPeriferico);
    // With a serial reader the label edit is locked and filled from the port. With another type
    // the edit is open from the start and "Manual" has no use, so it is disabled.
    const bool serial = parametroPeriferico.TipoLeitor == QLatin1String("S");
    cbLeituraManual->setChecked(false);
    cbLeituraManual->setEnabled(serial);
    edtNumeroCaixa->setEnabled(!serial);
    edtNumeroCaixa->clear();
    btnConfigurar->setEnabled(serial);
    mostraBotao(ToolBar1, btnConfigurar, serial);
    if (serial)
        abreLeitor();
    idRecepcaoProduto = campoLista(detalhe_.Lista, "ID_RECEPCAO_PRODUTO").toDouble();
    lblRecepcao->setText(QStringLiteral("Recepção: ") + platform::FloatToStr(idRecepcaoProduto));
    // Looked up once per showing, so that each successful reading does not test the disk again.
    somSucesso_ = QFileInfo(ArquivoSomSucesso()).isFile();
    edtNumeroCaixa->selectAll();
    if (edtNumeroCaixa->isEnabled())
        edtNumeroCaixa->setFocus(Qt::OtherFocusReason);
    if (controlaRFID()) {
        // Forgets the tag of an earlier showing, so that the same tag can be read again.
        UltimaTagLocal.clear();
        TimerRFID->start();
    }
}

void TF_Recepcao_Produto_Estornar::FormClose(platform::CloseAction& action) {
    // Stopped on closing as well as in the destructor, because a closed form may live on for a
    // while.
    TimerRFID->stop();
    TF_Single_Form5::FormClose(action);
}

// Switches a serial terminal between reader and keyboard. Manual entry closes the port so that a
// reading cannot overwrite what is typed; going back locks the edit and opens the port again.
void TF_Recepcao_Produto_Estornar::cbLeituraManualClick() {
    if (cbLeituraManual->isChecked()) {
        if (ComPortLeitor->Connected())
            ComPortLeitor->Close();
        edtNumeroCaixa->setEnabled(true);
        edtNumeroCaixa->clear();
        edtNumeroCaixa->setFocus(Qt::OtherFocusReason);
        mostraBotao(ToolBar1, btnConfigurar, false);
        return;
    }
    if (parametroPeriferico.TipoLeitor == QLatin1String("S")) {
        edtNumeroCaixa->setEnabled(false);
        edtNumeroCaixa->clear();
        mostraBotao(ToolBar1, btnConfigurar, true);
        abreLeitor();
    }
}

void TF_Recepcao_Produto_Estornar::ComDataPacket2Packet(const QString& packet) {
    dadosEntrada = packet.trimmed();
    // Searches by length alone at first, so a label whose length is not set up is refused before
    // its content is looked at. Rack labels pass through this test too.
    LocalizaParametrosCodigoBarras(*Q_ParametoCodigoBarras, dadosEntrada.length(), QString());
    if (Q_ParametoCodigoBarras->IsEmpty()) {
        platform::MessageDlg(QStringLiteral("Códio de Barras não parametrizado!"),
                             platform::MsgDlgType::Information, platform::mbOK);
        return;
    }
    ComPortLeitor->SetDiscardNull(true);
    struct Libera {
        TF_Recepcao_Produto_Estornar& f;
        // Runs on each way out, also on an exception. What the port received while this label was
        // being handled is dropped, so a second scan made during a message is not processed
        // afterwards.
        ~Libera() {
            if (f.ComPortLeitor->Connected())
                f.ComPortLeitor->ClearBuffer(true, true);
            f.ComDataPacket2->ResetBuffer();
            f.ComPortLeitor->SetDiscardNull(false);
            f.dadosEntrada.clear();
        }
    } libera{*this};
    trataEtiquetaSerial();
}

void TF_Recepcao_Produto_Estornar::trataEtiquetaSerial() {
    const QString texto = dadosEntrada.trimmed();
    // A rack label starts with "G" and goes on whole; VerificaGancheira removes the letter.
    if (!texto.startsWith(u'G')) {
        // A box barcode: the box number (with the company's code when labels carry it).
        LocalizaParametrosCodigoBarras(*Q_ParametoCodigoBarras, texto.length(),
                                       QStringLiteral("NUMERO_CAIXA"));
        if (Q_ParametoCodigoBarras->IsEmpty()) {
            Mensagem(QStringLiteral("Código de barra inválido !"));
            return;
        }
        // Length and position are copied now because the search for CODIGO_FABRICA below reuses
        // the same query and replaces its row.
        int n =
            static_cast<int>(Q_ParametoCodigoBarras->FieldByName(QStringLiteral("QTD_DIGITOS")).AsInteger());
        const int p =
            static_cast<int>(Q_ParametoCodigoBarras->FieldByName(QStringLiteral("POSICAO")).AsInteger());
        const QVariant imprimeEmpresa = BuscaValor(
            QStringLiteral("VORKA_PCP.PARAMETRO_NUMERO_ETIQUETA"), QStringLiteral("IMPRIME_EMPRESA"),
            QStringLiteral("CODIGO_EMPRESA"), QString(), EmpresaAtual());
        // When labels carry the company's code, its digits are counted into the box number. With
        // POSICAO 3, QTD_DIGITOS 8 and two digits for the factory, n becomes 10, and mid(2, 10)
        // takes characters 3 to 12.
        if (imprimeEmpresa.toInt() == 1) {
            LocalizaParametrosCodigoBarras(*Q_ParametoCodigoBarras, texto.length(),
                                           QStringLiteral("CODIGO_FABRICA"));
            if (!Q_ParametoCodigoBarras->IsEmpty())
                n += static_cast<int>(
                    Q_ParametoCodigoBarras->FieldByName(QStringLiteral("QTD_DIGITOS")).AsInteger());
        }
        // The position counts from 1, so smaller values, or a length below 1, cannot describe a
        // piece of the label.
        if (p < 1 || n < 1) {
            Mensagem(QStringLiteral("Código de barra inválido !"));
            return;
        }
        numero_caixa = texto.mid(p - 1, n);
        // mid returns fewer characters when the label is too short; such a reading is dropped
        // without a message and without a query.
        if (numero_caixa.length() < n)
            return;
        edtNumeroCaixa->setText(numero_caixa);
    } else {
        edtNumeroCaixa->setText(texto);
    }
    edtNumeroCaixa->selectAll();
    btnExecutarClick();
}

void TF_Recepcao_Produto_Estornar::btnExecutarClick() {
    // Trimming also removes the line ending that TimerRFIDTimer adds to the number.
    const QString texto = edtNumeroCaixa->text().trimmed();
    try {
        if (texto.startsWith(u'G')) {
            VerificaGancheira(texto);
        } else {
            numero_caixa = texto;
            VerificaCaixa(texto, campoLista(detalhe_.Lista, "ID_RECEPCAO_PRODUTO").toDouble());
        }
    } catch (const std::exception& e) {
        platform::MessageDlg(QStringLiteral("Erro ao consultar a caixa/gancheira!\r\nErro: \"") +
                                 QString::fromUtf8(e.what()) + u'"',
                             platform::MsgDlgType::Error, platform::mbOK);
    }
}

// Returns the screen to waiting after a refused reading. Closing Q_LoteEntrada empties the panel
// through its AfterClose, and the RFID timer is started again for the next tag.
void TF_Recepcao_Produto_Estornar::recusa() {
    edtNumeroCaixa->clear();
    if (edtNumeroCaixa->isEnabled())
        edtNumeroCaixa->setFocus(Qt::OtherFocusReason);
    Q_LoteEntrada->Close();
    btnOk->setEnabled(false);
    consultou = false;
    rearmaRFID();
}

// Checks that a box may be reversed and leaves it as the current row of Q_LoteEntrada, where
// estornaCaixa picks it up. The tests run in order and the first that fails gives the message: not
// found, cancelled, shipped, from another receiving, on a hook rack.
bool TF_Recepcao_Produto_Estornar::VerificaCaixa(const QString& numero, double idRecepcao) {
    // Filled inside the try but shown after it, so that the message window does not run within the
    // query's error handling.
    QString motivo;
    try {
        platform::Query& q = *Q_LoteEntrada;
        q.Close();
        q.ParamByName(QStringLiteral("NUMERO_CAIXA")).SetAsString(numero);
        q.Open();
        const auto valor = [&q](const char* campo) -> platform::Field& {
            return q.FieldByName(QString::fromLatin1(campo));
        };
        if (q.IsEmpty())
            motivo = QStringLiteral("Operação não permitida! Caixa não localizada!");
        else if (valor("CANCELADO").AsInteger() == 1)
            motivo = QStringLiteral("Operação não permitida! A caixa informada está Cancelada!");
        else if (valor("EXPEDIDO").AsInteger() == 1)
            motivo = QStringLiteral("Operação não permitida! A caixa informada já foi Expedida!");
        else if (valor("ID_RECEPCAO_PRODUTO").AsFloat() != idRecepcao)
            motivo = QStringLiteral("Operação não permitida! A caixa informada pertence a recepção \"") +
                     valor("ID_RECEPCAO_PRODUTO").AsString() + QStringLiteral("\"!");
        else if (!lendo_gancheira && valor("ID_GANCHEIRA").AsFloat() != 0)
            motivo = QStringLiteral("Esta Etiqueta Pertence a Gancheira ") +
                     valor("ID_GANCHEIRA").AsString() + u',' + u'\r' +
                     QStringLiteral(", é Necessário fazer o Estorno da Etiqueta Gancheira.");
    } catch (const std::exception&) {
        // A failure while reading counts as a refusal, and the caller gets just false.
        recusa();
        return false;
    }
    if (!motivo.isEmpty()) {
        Mensagem(motivo);
        recusa();
        return false;
    }
    // Ends rack mode after each accepted box. For this reason btnOkClick keeps its own copy of the
    // mode and sets the flag again before each box of a rack.
    lendo_gancheira = false;
    btnOk->setEnabled(true);
    tocaSomSucesso();
    consultou = true;
    return true;
}

bool TF_Recepcao_Produto_Estornar::VerificaGancheira(const QString& etiqueta) {
    try {
        // Skips the leading "G" and takes up to 15 characters: "G000000000000123" gives
        // "000000000000123".
        const QString id = etiqueta.trimmed().mid(1, 15);
        platform::Query& q = *Q_Gancheira;
        q.Close();
        q.ParamByName(QStringLiteral("ETIQUETA_GANCHEIRA")).SetAsString(id);
        q.Open();
        // The query joins the rack with its boxes that are not shipped and not tied to an order
        // lot, so a rack with none of those left is reported as not found too.
        if (q.IsEmpty()) {
            Mensagem(QStringLiteral("Operação não permitida! Gancheira não localizada!"));
            edtNumeroCaixa->clear();
            if (edtNumeroCaixa->isEnabled())
                edtNumeroCaixa->setFocus(Qt::OtherFocusReason);
            btnOk->setEnabled(false);
            gancheira_ = 0;
            return false;
        }
        // Kept for btnOkClick, which lists and reverses the rack's boxes by this id.
        gancheira_ = q.FieldByName(QStringLiteral("ID_GANCHEIRA")).AsFloat();
        lendo_gancheira = true;
        btnOk->setEnabled(true);
        tocaSomSucesso();
        return true;
    } catch (const std::exception&) {
        recusa();
        lendo_gancheira = false;
        gancheira_ = 0;
        return false;
    }
}

// Fills the panel from whichever query called it, after an open or a close.
void TF_Recepcao_Produto_Estornar::mostraDetalhes(platform::Query& q) {
    for (size_t i = 0; i < std::size(kDetalhes); ++i) {
        platform::Field* f = q.FindField(QString::fromUtf8(kDetalhes[i].campo));
        // The rack query has no "Lote" or "Número de Série" column, so those labels are cleared
        // for a rack. After a close the query is inactive and all eight are cleared.
        if (!f || !q.Active() || q.IsEmpty()) {
            lblDetalhes[i]->clear();
            continue;
        }
        f->SetDisplayFormat(QString::fromLatin1(kDetalhes[i].formato));
        // Index 4 is the serial number, which is shown in groups of three digits.
        lblDetalhes[i]->setText(i == 4 ? numeroSerie(f->AsString()) : f->DisplayText());
    }
}

// Reverses the box that VerificaCaixa left open in Q_LoteEntrada; idGancheira is 0 for a single
// box. It neither commits nor rolls back: false tells btnOkClick, which owns the transaction, to
// undo the work.
bool TF_Recepcao_Produto_Estornar::estornaCaixa(double idGancheira) {
    const double idItem = Q_LoteEntrada->FieldByName(QStringLiteral("ID_ITEM_RECEPCAO_PRODUTO")).AsFloat();
    const QString numero = Q_LoteEntrada->FieldByName(QStringLiteral("NUMERO_CAIXA")).AsString();
    try {
        // Here Negado stops the reversal as well as Recusado, and both do so before the box is
        // touched.
        const LiberacaoPallet pallet = LiberaPalletCaixa(idItem, false);
        if (pallet == LiberacaoPallet::Negado || pallet == LiberacaoPallet::Recusado)
            return false;
        ExcluiCaixaRecebida(idItem, idGancheira);
    } catch (const std::exception& e) {
        platform::MessageDlg(QStringLiteral("Erro ao tentar estornar a caixa informada!\r\nErro: \"") +
                                 QString::fromUtf8(e.what()) + QStringLiteral("\"\r\nCaixa: ") + numero,
                             platform::MsgDlgType::Error, platform::mbOK);
        return false;
    }
    return true;
}

void TF_Recepcao_Produto_Estornar::btnOkClick() {
    // Guards a direct call: without an accepted reading there is no box to reverse.
    if (!btnOk->isEnabled())
        return;
    const double idRecepcao = campoLista(detalhe_.Lista, "ID_RECEPCAO_PRODUTO").toDouble();
    // Copied now because VerificaCaixa resets lendo_gancheira during the loop below.
    const bool gancheira = lendo_gancheira && gancheira_ != 0;
    const platform::Query* cabecalho = detalhe_.Lista ? detalhe_.Lista->HeaderRows() : nullptr;
    // Uses the connection of the receiving list when there is one, otherwise the one registered
    // under the application's alias.
    platform::TransactionScope transacao(cabecalho ? cabecalho->GetDatabase()
                                                   : platform::Database::ByName(kDataBase));
    // Ends the confirmation without writing anything.
    const auto desfaz = [&transacao, this] {
        transacao.Rollback();
        rearmaRFID();
    };
    try {
        // Asked again inside the transaction, since the receiving may have been closed after the
        // label was read.
        const QString proibido = RecusaEstornoRecepcao(idRecepcao);
        if (!proibido.isEmpty()) {
            // The rollback comes before the message, so the transaction is not held open while the
            // window waits for the operator.
            desfaz();
            Mensagem(proibido);
            btnCancelClick();
            return;
        }
        if (gancheira) {
            // The numbers are collected before the first deletion, so the loop does not walk
            // through a query whose rows it is deleting.
            QStringList caixas;
            Q_EtiquetaGancheira->Close();
            Q_EtiquetaGancheira->ParamByName(QStringLiteral("ID_GANCHEIRA")).SetAsFloat(gancheira_);
            Q_EtiquetaGancheira->Open();
            for (Q_EtiquetaGancheira->First(); !Q_EtiquetaGancheira->Eof(); Q_EtiquetaGancheira->Next())
                caixas << Q_EtiquetaGancheira->Fields(0).AsString();
            for (const QString& caixa : caixas) {
                // Without this the second box would be refused for belonging to a rack, because
                // accepting the first one switched the mode off.
                lendo_gancheira = true;
                // A rack is reversed whole or not at all: if the fourth of six boxes fails, the
                // rollback also brings back the first three.
                if (!VerificaCaixa(caixa, idRecepcao) || !estornaCaixa(gancheira_)) {
                    desfaz();
                    platform::MessageDlg(QStringLiteral("Estorno da Gancheira ") +
                                             platform::FloatToStr(gancheira_) +
                                             QStringLiteral(" cancelado na caixa ") + caixa +
                                             QStringLiteral("! Nenhuma caixa da gancheira foi estornada."),
                                         platform::MsgDlgType::Error, platform::mbOK);
                    btnCancelClick();
                    return;
                }
            }
        } else if (!estornaCaixa(0)) {
            desfaz();
            btnCancelClick();
            return;
        }
        rearmaRFID();
        transacao.Commit();
    } catch (const std::exception& e) {
        desfaz();
        platform::MessageBox(QString::fromUtf8(e.what()) + QStringLiteral("\r") +
                                 QStringLiteral("Problemas ao confirmar processo. Processo cancelado!"),
                             QStringLiteral(".:: Erro ::."), platform::MB_ICONERROR);
        return;
    }
    // The caller's box counter goes down only after the commit and only for a single box; the
    // callback may be unset.
    if (!gancheira && detalhe_.DiminuiContadorCaixa)
        detalhe_.DiminuiContadorCaixa();
    lendo_gancheira = false;
    gancheira_ = 0;
    btnCancelClick();
}

// Clears the reading without writing to the database. It also serves as the last step of
// btnOkClick, after success and after refusals.
void TF_Recepcao_Produto_Estornar::btnCancelClick() {
    edtNumeroCaixa->clear();
    if (edtNumeroCaixa->isEnabled())
        edtNumeroCaixa->setFocus(Qt::OtherFocusReason);
    Q_LoteEntrada->Close();
    btnOk->setEnabled(false);
}

void TF_Recepcao_Produto_Estornar::btnConfigurarClick() {
    // F8 and the button matter only to a serial reader, the one type that uses the port.
    if (parametroPeriferico.TipoLeitor != QLatin1String("S"))
        return;
    // The port is released before its settings are changed, then opened again below with the saved
    // ones.
    FechaPorta(ComPortLeitor);
    platform::ShowComPortSetup(*ComPortLeitor, this);
    GravaConfiguracaoPorta(ComPortLeitor, QString(), kPortFile);
    ComPortLeitor->Open();
    ComPortLeitor->ClearBuffer(true, true);
    // Nulls are kept while waiting for a label; ComDataPacket2Packet discards them just while it
    // handles one.
    ComPortLeitor->SetDiscardNull(false);
}

// Does nothing while the timer is still running, so repeated calls are harmless and the detail's
// last tag is cleared only on a real restart.
void TF_Recepcao_Produto_Estornar::rearmaRFID() {
    if (TimerRFID->isActive() || !controlaRFID())
        return;
    TimerRFID->start();
    if (detalhe_.LimpaUltimaTag)
        detalhe_.LimpaUltimaTag();
}

void TF_Recepcao_Produto_Estornar::TimerRFIDTimer() {
    if (!controlaRFID() || !detalhe_.UltimaTag)
        return;
    const QString tag = detalhe_.UltimaTag();
    // A tag left near the antenna would turn up once a second, so the tag handled last is passed
    // over, as are "0" and an empty text.
    if (tag == UltimaTagLocal || tag == QLatin1String("0") || tag.isEmpty())
        return;
    // Stopped before the tag is handled, because the message windows keep processing events and
    // another tick could start a second reading inside the first.
    TimerRFID->stop();
    QString numero;
    RetornaNumeroCaixaTag(tag, numero);
    if (numero.isEmpty()) {
        platform::MessageDlg(QStringLiteral("Etiqueta não localizada! RFID"), platform::MsgDlgType::Warning,
                             platform::mbOK);
        // An unknown tag is cleared and not remembered in UltimaTagLocal, so it can be tried again
        // when it is next reported.
        if (detalhe_.LimpaUltimaTag)
            detalhe_.LimpaUltimaTag();
        TimerRFID->start();
        return;
    }
    UltimaTagLocal = tag;
    // Ends like a packet from the serial reader; both routes below trim it off.
    const QString lido = numero + QStringLiteral("\r\n");
    // With the serial reader in use the number follows the barcode route, including its parameter
    // checks. Otherwise it goes into the edit as if it had been typed.
    if (parametroPeriferico.TipoLeitor == QLatin1String("S") && !cbLeituraManual->isChecked()) {
        ComDataPacket2Packet(lido);
        return;
    }
    edtNumeroCaixa->setText(lido);
    btnExecutarClick();
}

void TF_Recepcao_Produto_Estornar::FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) {
    struct Tecla {
        int key;
        QToolButton* TF_Recepcao_Produto_Estornar::*botao;
    };
    // Return and Enter query the label just as F9 does, so a reader that acts as a keyboard and
    // ends with Return needs no further key.
    static constexpr Tecla kTeclas[] = {
        {Qt::Key_F5, &TF_Recepcao_Produto_Estornar::btnOk},
        {Qt::Key_F4, &TF_Recepcao_Produto_Estornar::btnCancel},
        {Qt::Key_F9, &TF_Recepcao_Produto_Estornar::btnExecutar},
        {Qt::Key_Return, &TF_Recepcao_Produto_Estornar::btnExecutar},
        {Qt::Key_Enter, &TF_Recepcao_Produto_Estornar::btnExecutar},
        {Qt::Key_F8, &TF_Recepcao_Produto_Estornar::btnConfigurar},
        {Qt::Key_F10, &TF_Recepcao_Produto_Estornar::B_Sair},
    };
    for (const Tecla& t : kTeclas) {
        if (key != t.key)
            continue;
        QToolButton* botao = this->*t.botao;
        // The key counts as used even when its button is disabled, so the base form does not act
        // on it.
        key = 0;
        if (botao->isEnabled())
            botao->click();
        return;
    }
    TF_Single_Form5::FormKeyDown(key, modifiers);
}

} // namespace plant
