/*
 * Drives the box reversal screen of receiving against a database seeded with boxes, pallets and
 * hook racks, and checks both what the screen shows and what the tables hold afterwards. A test
 * first adds its own rows and scripts the answers to the windows it expects, then opens the screen
 * with abre, reads a label and confirms with btnOkClick. Reading a label looks it up and enables
 * the button; confirming does the deletion. The screen reaches its caller through callbacks, which
 * the fixture answers from its own counter and last tag. Scripted answers are used up in order, so
 * they must be queued before the step that opens the window.
 */
#include "core/RotinasBalanca.h"
#include "framework/U_ImpressaoEtiquetasMensagem.h"
#include "platform/base/IniFile.h"
#include "platform/io/ComPort.h"
#include "platform/io/SerialDevice.h"
#include "platform/ui/ComPortSetup.h"
#include "receiving/detail/U_Recepcao_Produto_Estornar.h"
#include "receiving/support/CaixasRecebidasFixture.h"
#include "support/PseudoTerminal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace plant;
using testsupport::ScriptedModals;

namespace {

// Boxes of receiving 1 to reverse: 11 (no pallet, with RFID tag "TAG11"), 12 on closed pallet
// 901 that cannot reopen (900 is open), 13 on open pallet 900, 21 on closed pallet 902 that
// may reopen; 15 cancelled, 16 shipped; 31 of receiving 2; hook rack 5 with boxes 41 and 42,
// hook rack 6 with boxes 43 (on closed pallet 903, alone for product 8... of rack 6) and 44.
struct Estorno : CaixasRecebidasFixture {
    // Declared before temp, whose initialiser takes this path; members are destroyed in reverse,
    // so the directory outlives the service that points to it.
    QTemporaryDir pasta;
    platform::ScopedService<platform::TempFolder> temp{
        std::make_unique<platform::FixedTempFolder>(pasta.path() + u'/')};
    ScriptedModals modals;
    QStringList mensagens; // the reader messages shown, in order
    // Calls of DiminuiContadorCaixa: one after a single box is reversed, none after a refusal or a
    // whole hook rack.
    int contador = 0;
    // Stands in for the last RFID tag held by the detail; the screen reads and empties it through
    // the two callbacks set in abre.
    QString ultimaTag;
    int tagsLimpas = 0;
    std::unique_ptr<TF_Recepcao_Produto_Estornar> e;

    explicit Estorno(const char* tipo = "E", int indiceTipo = 0) : CaixasRecebidasFixture(tipo, indiceTipo) {
        // The reader tests store their PARAMETRO_BALANCA row under this same station name in
        // ESTACAO, so the two must change together.
        qputenv("CLIENTNAME", "DOCA01");
        pallet(900, 7, "I");
        pallet(901, 7, "C");
        pallet(902, 8, "C");
        // Arguments start with box number, receiving, product and weight; the sixth is the pallet
        // and the seventh the hook rack, 0 for none. Box 11 weighs 10 and is later shown as
        // "10,000".
        caixa(11, 1, 7, 10, 2);
        caixa(12, 1, 7, 12, 3, 901);
        caixa(13, 1, 7, 14, 0, 900);
        caixa(21, 1, 8, 20, 4, 902);
        caixa(15, 1, 7, 5, 1);
        caixa(16, 1, 7, 5, 1);
        caixa(31, 2, 7, 50, 5);
        // ID_LOTE_ENTRADA is the box number plus 100: box 15 is row 115, box 42 is row 142.
        // Statements that address a box by its row rely on this.
        exec(QStringLiteral("UPDATE VORKA_PCP.LOTE_ENTRADA SET CANCELADO = 1 WHERE ID_LOTE_ENTRADA = 115"));
        exec(QStringLiteral("UPDATE VORKA_PCP.LOTE_ENTRADA SET EXPEDIDO = 1 WHERE ID_LOTE_ENTRADA = 116"));
        exec(
            QStringLiteral("INSERT INTO VORKA_PCP.GANCHEIRA (ID_GANCHEIRA, SEQUENCIAL_PRODUTO, DATA_CRIACAO) "
                           "VALUES (5, 7, 46000), (6, 8, 46001)"));
        caixa(41, 1, 7, 30, 1, 0, 5);
        caixa(42, 1, 7, 31, 1, 0, 5);
        pallet(903, 8, "C", 2);
        caixa(43, 1, 8, 32, 1, 903, 6);
        caixa(44, 1, 8, 33, 1, 0, 6);
        exec(QStringLiteral("INSERT INTO VORKA_PCP.TAG_RFID (ID_TAG_RFID, RFID, ID_LOTE_ENTRADA) VALUES "
                            "(1, 'TAG11', 111)"));
    }
    // The screen goes first, while the list and the members its callbacks capture still exist and
    // the station name is still set.
    ~Estorno() {
        e.reset();
        qunsetenv("CLIENTNAME");
    }

    // Data the screen needs on opening, such as reader settings, must be stored before this call.
    // The reference returned is valid until e is reset or abre is called again, since the fixture
    // owns the screen.
    TF_Recepcao_Produto_Estornar& abre(bool rfid = false) {
        TDetalheRecepcaoEstorno detalhe;
        detalhe.Lista = l.get();
        detalhe.DiminuiContadorCaixa = [this] { ++contador; };
        detalhe.terminal_utiliza_rfid = rfid;
        detalhe.UltimaTag = [this] { return ultimaTag; };
        detalhe.LimpaUltimaTag = [this] {
            ultimaTag.clear();
            ++tagsLimpas;
        };
        e = std::make_unique<TF_Recepcao_Produto_Estornar>(nullptr, detalhe);
        e->Show();
        return *e;
    }
    // The next reader message is recorded and closed with OK.
    void esperaMensagem() {
        // The cast is to a reference, so a window of another type throws and fails the test
        // instead of passing unnoticed. Texts pile up in mensagens; a loop that shares one fixture
        // has to clear it.
        modals.onForm([this](platform::Form& form) {
            mensagens << dynamic_cast<TF_ImpressaoEtiquetasMensagem&>(form).Label1->text();
            return platform::mrOk;
        });
    }
    // Types a label and executes it.
    void le(const QString& etiqueta) {
        // Calls the handler directly instead of sending keys, so the result does not depend on
        // focus or on the event loop.
        e->edtNumeroCaixa->setText(etiqueta);
        e->btnExecutarClick();
    }
    // A rack counts as dismounted once a user is recorded on it; the fixture inserts its racks
    // without one.
    bool gancheiraDesmontada(int id) {
        return !valor(QStringLiteral(
                          "SELECT USUARIO_DESMONTAGEM FROM VORKA_PCP.GANCHEIRA WHERE ID_GANCHEIRA = %1")
                          .arg(id))
                    .isNull();
    }
};

// Plain digits name a box and "G" plus an id names a hook rack, which is why box 41 is refused on
// its own and has to go through "G5". Box 31 exists but belongs to receiving 2, while the screen
// is open on receiving 1.
TEST(Estornar, EachRefusedLabelNamesItsReason) {
    const struct {
        const char* etiqueta;
        const char* mensagem;
    } casos[] = {
        {"99999999", "Operação não permitida! Caixa não localizada!"},
        {"00000015", "Operação não permitida! A caixa informada está Cancelada!"},
        {"00000016", "Operação não permitida! A caixa informada já foi Expedida!"},
        {"00000031", "Operação não permitida! A caixa informada pertence a recepção \"2\"!"},
        {"00000041", "Esta Etiqueta Pertence a Gancheira 5,\r, é Necessário fazer o Estorno da Etiqueta "
                     "Gancheira."},
        {"G77", "Operação não permitida! Gancheira não localizada!"},
    };
    // One screen serves all the cases, so each refusal must also leave it ready for the next
    // label.
    Estorno f;
    TF_Recepcao_Produto_Estornar& e = f.abre();
    EXPECT_EQ(e.Caption(), "Recepção Produto Estornar");
    EXPECT_EQ(e.lblRecepcao->text(), "Recepção: 1");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.etiqueta);
        f.mensagens.clear();
        f.esperaMensagem();
        f.le(QString::fromLatin1(c.etiqueta));
        EXPECT_EQ(f.mensagens, QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_FALSE(e.btnOk->isEnabled());
        EXPECT_TRUE(e.edtNumeroCaixa->text().isEmpty());
        // A refused box is not left on show.
        EXPECT_TRUE(e.lblDetalhes[0]->text().isEmpty());
    }
}

TEST(Estornar, OneBoxIsShownThenReversedWithItsLinks) {
    Estorno f;
    TF_Recepcao_Produto_Estornar& e = f.abre();
    f.le(QStringLiteral("00000011"));
    ASSERT_TRUE(e.btnOk->isEnabled());
    QStringList detalhes;
    for (QLabel* l : e.lblDetalhes)
        detalhes << l->text();
    // The last three texts are weights: 10,500 less 0,500 gives 10,000, the weight the fixture
    // gave box 11.
    EXPECT_EQ(detalhes,
              (QStringList{"70 - Alcatra", "", "15/12/2025", "2", "11", "10,500", "0,500", "10,000"}));
    e.btnOkClick();
    EXPECT_FALSE(f.existeCaixa(11));
    // The tag must no longer point to row 111, which has just been deleted.
    EXPECT_TRUE(
        f.valor(QStringLiteral("SELECT ID_LOTE_ENTRADA FROM VORKA_PCP.TAG_RFID WHERE ID_TAG_RFID = 1"))
            .isNull());
    EXPECT_EQ(f.contador, 1);
    EXPECT_FALSE(e.btnOk->isEnabled());
    // Box 11 is on no pallet, so nothing is asked before it is reversed.
    EXPECT_TRUE(f.modals.messageTexts().isEmpty());
}

TEST(Estornar, ClosedPalletAsksToReopen) {
    const struct {
        int resposta;
        bool estornada;
        const char* situacao;
    } casos[] = {{platform::mrYes, true, "I"}, {platform::mrNo, false, "C"}};
    // Yes deletes box 21 and takes pallet 902 from "C" to "I"; No leaves both as they were. The
    // first case changes the data, hence a new fixture for each.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.resposta);
        Estorno f;
        f.modals.answerMessage(c.resposta);
        TF_Recepcao_Produto_Estornar& e = f.abre();
        f.le(QStringLiteral("00000021"));
        e.btnOkClick();
        EXPECT_EQ(f.modals.messageTexts(),
                  QStringList{"Atenção! Esta operação irá reabrir o Pallet (902). Deseja reabrir ?"});
        EXPECT_EQ(f.existeCaixa(21), !c.estornada);
        EXPECT_EQ(f.situacaoPallet(902), c.situacao);
        EXPECT_EQ(f.contador, c.estornada ? 1 : 0);
    }
}

// Pallets 901 and 900 both hold product 7, and 900 is already open. Pallet 902 holds product 8,
// which has no open pallet, so there the user is asked; here the message only informs and OK
// changes nothing.
TEST(Estornar, PalletWithANewerOpenPalletIsNotReopened) {
    Estorno f;
    f.modals.answerMessage(platform::mrOk);
    TF_Recepcao_Produto_Estornar& e = f.abre();
    f.le(QStringLiteral("00000012"));
    e.btnOkClick();
    EXPECT_EQ(
        f.modals.messageTexts(),
        QStringList{"Atenção! Não é possível estornar esta etiqueta pois já existe o Pallet (900) iniciado. "
                    "Encerre ou Estorne o mesmo para prosseguir!"});
    EXPECT_TRUE(f.existeCaixa(12));
    EXPECT_EQ(f.situacaoPallet(901), "C");
}

TEST(Estornar, HookRackIsReversedWhole) {
    Estorno f;
    TF_Recepcao_Produto_Estornar& e = f.abre();
    f.le(QStringLiteral("G5"));
    ASSERT_TRUE(e.btnOk->isEnabled());
    EXPECT_EQ(e.lblDetalhes[0]->text(), "Alcatra");
    // Total of the rack's two boxes, 30 + 31 = 61.
    EXPECT_EQ(e.lblDetalhes[7]->text(), "61,000");
    e.btnOkClick();
    EXPECT_FALSE(f.existeCaixa(41));
    EXPECT_FALSE(f.existeCaixa(42));
    EXPECT_TRUE(f.gancheiraDesmontada(5));
    EXPECT_EQ(
        f.valor(QStringLiteral("SELECT USUARIO_DESMONTAGEM FROM VORKA_PCP.GANCHEIRA WHERE ID_GANCHEIRA = 5"))
            .toString(),
        "OPERADOR");
    EXPECT_EQ(
        f.valor(QStringLiteral("SELECT DATA_DESMONTAGEM FROM VORKA_PCP.GANCHEIRA WHERE ID_GANCHEIRA = 5"))
            .toDouble(),
        RecepcaoFixture::kHoje);
    // Unlike a single box, a rack does not call DiminuiContadorCaixa, even though two boxes are
    // gone.
    EXPECT_EQ(f.contador, 0);
    EXPECT_TRUE(f.modals.messageTexts().isEmpty());
}

TEST(Estornar, HookRackWhoseSecondBoxFailsItsCheckReversesNothing) {
    Estorno f;
    // Row 142 is box 42. Box 41 would pass on its own, so its survival shows that the rack is
    // handled as a unit.
    f.exec(QStringLiteral("UPDATE VORKA_PCP.LOTE_ENTRADA SET CANCELADO = 1 WHERE ID_LOTE_ENTRADA = 142"));
    // Two windows follow one another: the reader message with the box's reason, then a standard
    // message naming the rack and the box that stopped it.
    f.esperaMensagem();
    f.modals.answerMessage(platform::mrOk);
    TF_Recepcao_Produto_Estornar& e = f.abre();
    f.le(QStringLiteral("G5"));
    e.btnOkClick();
    EXPECT_EQ(f.mensagens, QStringList{"Operação não permitida! A caixa informada está Cancelada!"});
    EXPECT_EQ(
        f.modals.messageTexts(),
        QStringList{"Estorno da Gancheira 5 cancelado na caixa 00000042! Nenhuma caixa da gancheira foi "
                    "estornada."});
    EXPECT_TRUE(f.existeCaixa(41));
    EXPECT_TRUE(f.existeCaixa(42));
    EXPECT_FALSE(f.gancheiraDesmontada(5));
}

TEST(Estornar, DatabaseFailureMidwayRollsTheWholeHookRackBack) {
    Estorno f;
    // Box 43 comes first and succeeds, so there is real work to undo: its deletion and the
    // reopening of pallet 903 must both be reverted when box 44 fails.
    f.falhaAoExcluir(44);
    // Box 43's pallet is reopened on Yes, then box 44's deletion fails.
    f.modals.answerMessage(platform::mrYes).answerMessage(platform::mrOk).answerMessage(platform::mrOk);
    TF_Recepcao_Produto_Estornar& e = f.abre();
    f.le(QStringLiteral("G6"));
    e.btnOkClick();
    const QStringList textos = f.modals.messageTexts();
    // Stops here if a message is missing, because the list is indexed below.
    ASSERT_EQ(textos.size(), 3);
    EXPECT_EQ(textos[0], "Atenção! Esta operação irá reabrir o Pallet (903). Deseja reabrir ?");
    // The database's own error text sits between the quotes, so just the fixed start and end are
    // compared.
    EXPECT_TRUE(textos[1].startsWith("Erro ao tentar estornar a caixa informada!\r\nErro: \""))
        << textos[1].toStdString();
    EXPECT_TRUE(textos[1].endsWith("\"\r\nCaixa: 00000044")) << textos[1].toStdString();
    EXPECT_EQ(textos[2], "Estorno da Gancheira 6 cancelado na caixa 00000044! Nenhuma caixa da gancheira foi "
                         "estornada.");
    EXPECT_TRUE(f.existeCaixa(43));
    EXPECT_TRUE(f.existeCaixa(44));
    EXPECT_EQ(f.situacaoPallet(903), "C");
    EXPECT_FALSE(f.gancheiraDesmontada(6));
    EXPECT_GE(f.db.log().rollbacks(), 1);
}

TEST(Estornar, ReversalIsRefusedWhereItActs) {
    const struct {
        const char* preparo; // after the box passed its check
        const char* mensagem;
    } casos[] = {
        {"UPDATE VORKA_VEN.RECEPCAO_PRODUTO SET DATA_ENCERRAMENTO = 46008 WHERE ID_RECEPCAO_PRODUTO = 1",
         "Operação não permitida! A recepção \"1\" está encerrada!"},
        {"UPDATE VORKA_RH.FUNCIONARIO SET PERMITE_ESTORNAR_RECEPCAO = 0",
         "Operação não permitida! Usuário sem permissão para estornar caixas da recepção!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.preparo);
        Estorno f;
        f.esperaMensagem();
        TF_Recepcao_Produto_Estornar& e = f.abre();
        f.le(QStringLiteral("00000011"));
        // Runs between reading and confirming. The label was accepted under the old state, so the
        // refusal can come only from a check that btnOkClick makes again for itself.
        f.exec(QString::fromUtf8(c.preparo));
        e.btnOkClick();
        EXPECT_EQ(f.mensagens, QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_TRUE(f.existeCaixa(11));
        EXPECT_EQ(f.contador, 0);
    }
}

TEST(Estornar, TriangularTransferBoxGivesItsOrderLotBack) {
    Estorno f("X", 2);
    f.exec(QStringLiteral("INSERT INTO VORKA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
                          "SEQUENCIAL_PRODUTO, QUANTIDADE) VALUES (500, 50, 7, 30)"));
    // The item's 30 is the sum of its lots, 10 + 20. Box 11 is tied to lot 600, so its reversal
    // deletes that lot and leaves the item with 30 - 10 = 20.
    f.exec(
        QStringLiteral("INSERT INTO VORKA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, "
                       "QUANTIDADE) VALUES (600, 500, 10), (601, 500, 20)"));
    f.exec(QStringLiteral(
        "UPDATE VORKA_PCP.LOTE_ENTRADA SET ID_ITEM_PEDIDO_LOTE = 600 WHERE ID_LOTE_ENTRADA = 111"));
    TF_Recepcao_Produto_Estornar& e = f.abre();
    f.le(QStringLiteral("00000011"));
    e.btnOkClick();
    EXPECT_FALSE(f.existeCaixa(11));
    EXPECT_EQ(f.valor(QStringLiteral("SELECT COUNT(*) FROM VORKA_VEN.ITEM_PEDIDO_LOTE")).toInt(), 1);
    EXPECT_EQ(f.valor(QStringLiteral("SELECT QUANTIDADE FROM VORKA_VEN.ITEM_PEDIDO")).toDouble(), 20);
}

TEST(Estornar, SerialReaderCutsTheBoxNumberFromItsLayout) {
    Estorno f;
    devicetest::PseudoTerminal leitor;
    f.exec(QStringLiteral(
        "INSERT INTO VORKA_PCP.PARAMETRO_BALANCA (ID_PARAMETRO_BALANCA, ESTACAO, CODIGO_EMPRESA, "
        "PORTA_LEITOR, TIPO_LEITOR) VALUES (1, 'DOCA01', 1, 'COM5', 'S')"));
    // CAMPO_CHAVE matches the full length of the barcode sent below: 8 + 13 + 7 + 1 + 6 + 2 + 1 =
    // 38. Within it, position 1 with 8 digits gives the box number "00000011".
    f.exec(QStringLiteral(
        "INSERT INTO VORKA_PCP.PARAMETRO_CODIGO_BARRAS (ID_PARAMETRO_CODIGO_BARRAS, DESCRICAO, "
        "CAMPO_CHAVE) VALUES (1, 'Caixa', 38)"));
    f.exec(
        QStringLiteral("INSERT INTO VORKA_PCP.ITEM_PARAMETRO_CODIGO_BARRAS (ID_ITEM_PARAMETRO_CODIGO_BARRAS, "
                       "ID_PARAMETRO_CODIGO_BARRAS, COLUNA_RELACIONADA, POSICAO, QTD_DIGITOS) VALUES "
                       "(1, 1, 'NUMERO_CAIXA', 1, 8), (2, 1, 'CODIGO_EAN', 9, 13)"));
    // The reader's settings as the station folder keeps them.
    PastaTemporaria();
    {
        // The object name becomes the section of the port file, so it must equal the name of the
        // screen's own port. The stored port is the pseudo-terminal, which the screen opens in
        // place of COM5.
        platform::ComPort guardada;
        guardada.setObjectName(QStringLiteral("ComPortLeitor"));
        guardada.SetPort(leitor.path());
        guardada.StoreSettings(f.pasta.path() + QStringLiteral("/QUORVANE/PORT.INI"));
    }
    f.modals.answerMessage(platform::mrOk);
    TF_Recepcao_Produto_Estornar& e = f.abre();
    ASSERT_TRUE(e.ComPortLeitor->Connected());
    // While the serial reader is in use, typing is blocked until manual reading is ticked.
    EXPECT_FALSE(e.edtNumeroCaixa->isEnabled());
    EXPECT_TRUE(e.cbLeituraManual->isEnabled());
    // Box number, EAN, weight in grams, "3", date, "01", "A": 38 characters.
    leitor.send(QByteArray("00000011") + "7891234567890" + "0010003" + "3" + "251215" + "01" + "A\r\n");
    // The bytes arrive through the event loop, so the result has to be waited for.
    ASSERT_TRUE(devicetest::waitUntil([&] { return e.btnOk->isEnabled(); }));
    EXPECT_EQ(e.edtNumeroCaixa->text(), "00000011");
    // 20 characters fit no stored layout, as the one defined has 38.
    leitor.send("12345678901234567890\r\n");
    ASSERT_TRUE(devicetest::waitUntil([&] { return !f.modals.messages.empty(); }));
    EXPECT_EQ(f.modals.messageTexts(), QStringList{"Códio de Barras não parametrizado!"});
    // Manual reading closes the port and opens the edit.
    e.cbLeituraManual->click();
    EXPECT_FALSE(e.ComPortLeitor->Connected());
    EXPECT_TRUE(e.edtNumeroCaixa->isEnabled());
}

// "<F8> Configurar" with a serial reader: the port closes, its set-up dialog shows it, the
// settings chosen go to the station's port file and the port opens again with them.
TEST(Estornar, ReaderSetUpStoresTheChosenPortAndReopensIt) {
    Estorno f;
    devicetest::PseudoTerminal antes, depois;
    f.exec(QStringLiteral("INSERT INTO VORKA_PCP.PARAMETRO_BALANCA (ID_PARAMETRO_BALANCA, ESTACAO, "
                          "CODIGO_EMPRESA, PORTA_LEITOR, TIPO_LEITOR) VALUES (1, 'DOCA01', 1, 'COM5', 'S')"));
    PastaTemporaria();
    const QString arquivo = f.pasta.path() + QStringLiteral("/QUORVANE/PORT.INI");
    {
        platform::ComPort guardada;
        guardada.setObjectName(QStringLiteral("ComPortLeitor"));
        guardada.SetPort(antes.path());
        guardada.StoreSettings(arquivo);
    }
    TF_Recepcao_Produto_Estornar& e = f.abre();
    ASSERT_TRUE(e.ComPortLeitor->Connected());
    // Runs while the dialog is open, the one moment at which the closed port and the old port name
    // can be observed.
    f.modals.onForm([&](platform::Form& form) {
        auto* dialogo = dynamic_cast<platform::ComPortSetupDialog*>(&form);
        EXPECT_NE(dialogo, nullptr) << form.objectName().toStdString();
        if (!dialogo)
            return platform::mrCancel;
        EXPECT_FALSE(e.ComPortLeitor->Connected());
        EXPECT_EQ(dialogo->cbPort->currentText(), antes.path());
        dialogo->cbPort->setCurrentText(depois.path());
        // Chosen by the item's data, so the test does not depend on the order of the list.
        dialogo->cbBaudRate->setCurrentIndex(dialogo->cbBaudRate->findData(4800));
        dialogo->btnOk->click();
        // The click on the dialog's own OK button has already answered it, so the handler adds no
        // result.
        return platform::mrNone;
    });
    e.btnConfigurar->click();
    // Proves that the dialog did open; otherwise the expectations inside the handler would never
    // have run.
    EXPECT_TRUE(f.modals.scriptDone());
    ASSERT_TRUE(e.ComPortLeitor->Connected());
    EXPECT_EQ(e.ComPortLeitor->Port(), depois.path());
    EXPECT_FALSE(e.ComPortLeitor->DiscardNull());
    // Read from the file itself, to tell settings that were stored from settings merely applied to
    // the open port.
    const platform::IniFile ini(arquivo);
    EXPECT_EQ(ini.ReadString(QStringLiteral("ComPortLeitor"), QStringLiteral("Port"), {}), depois.path());
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("ComPortLeitor"), QStringLiteral("BaudRate"), 0), 4800);
    // The first device must have been released when the reader moved to the second.
    EXPECT_TRUE(platform::SerialDeviceAvailable(antes.path()));
}

TEST(Estornar, RfidTagOfTheDetailIsResolvedToItsBox) {
    Estorno f;
    f.l->VERSAO_CONTROLE_ESTOQUE = 2;
    f.modals.answerMessage(platform::mrOk);
    TF_Recepcao_Produto_Estornar& e = f.abre(true);
    EXPECT_TRUE(e.TimerRFID->isActive());
    EXPECT_EQ(e.TimerRFID->interval(), 1000);
    f.ultimaTag = QStringLiteral("TAGX");
    // Called directly, so the test does not wait for the 1000 ms interval. An unknown tag is
    // reported and emptied, and the timer keeps running for the next one.
    e.TimerRFIDTimer();
    EXPECT_EQ(f.modals.messageTexts(), QStringList{"Etiqueta não localizada! RFID"});
    EXPECT_TRUE(f.ultimaTag.isEmpty());
    EXPECT_TRUE(e.TimerRFID->isActive());
    f.ultimaTag = QStringLiteral("TAG11");
    e.TimerRFIDTimer();
    // A tag that leads to a box stops the timer and is remembered in UltimaTagLocal.
    EXPECT_FALSE(e.TimerRFID->isActive());
    EXPECT_EQ(e.UltimaTagLocal, "TAG11");
    EXPECT_TRUE(e.btnOk->isEnabled());
    // The same tag again is not read twice.
    e.TimerRFID->start();
    // Finding a box would stop the timer again, as above; that it still runs shows the tick
    // skipped the repeated tag.
    e.TimerRFIDTimer();
    EXPECT_TRUE(e.TimerRFID->isActive());
    e.btnOkClick();
    EXPECT_FALSE(f.existeCaixa(11));
}

TEST(Estornar, TheLabelMessageWindowIsTheScreensOnlyWhileItLives) {
    Estorno f;
    // Taken before the screen opens, because opening it replaces this global pointer with the
    // screen's own window.
    TF_ImpressaoEtiquetasMensagem* antes = F_ImpressaoEtiquetasMensagem;
    TF_Recepcao_Produto_Estornar& e = f.abre();
    EXPECT_EQ(F_ImpressaoEtiquetasMensagem, e.F_Mensagem);
    // From here on the reference e dangles; only the global may be read, and it must be back at
    // its earlier value and not point to the destroyed window.
    f.e.reset();
    EXPECT_EQ(F_ImpressaoEtiquetasMensagem, antes);
}

} // namespace
