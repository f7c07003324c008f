/*
 * Drives the pallet addressing form against the fixture's database and checks the messages,
 * procedure calls, commits and stored addresses that follow from a reading. A reading reaches
 * ProcessaLeitura, passed in by the test or sent over a pseudo-terminal: "P" plus a number is a
 * pallet, "E" an address and "C" a chamber. Accepted pallets gather in clausula_in, and a new one
 * confirms the whole list again at the address in V_ID_ENDERECO, so in entry mode an address has
 * to be chosen first. Dialogs are answered from the script in modals, which must be filled before
 * the step that opens them.
 */
#include "devices/PalletFixture.h"
#include "devices/U_EnderecamentoPallet.h"
#include "framework/U_ImpressaoEtiquetasMensagem.h"
#include "platform/base/Exceptions.h"
#include "platform/base/IniFile.h"
#include "platform/base/Services.h"
#include "platform/io/ComPort.h"
#include "platform/io/SerialDevice.h"
#include "platform/ui/ComPortSetup.h"
#include "platform/ui/NumEdit.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>

using namespace plant;
using testsupport::LoggedStatement;
using testsupport::ScriptedModals;

namespace {

class Enderecamento : public pallettest::PalletFixture {
protected:
    ScriptedModals modals;
    QStringList labels; // the reader messages shown, in order

    void SetUp() override {
        PalletFixture::SetUp();
        // Chamber 101: 1 free 'L' address that allows mixing, 2 'L' without mixing, 3 'U',
        // 4 'C' with 4 positions.
        address(11, 1001, "RUA A LIVRE", 1, "L");
        // The last three numbers are the allocated flag, the capacity and whether mixing is
        // allowed; left out, they give a free address that allows mixing.
        address(12, 1002, "RUA B SEM MISTURA", 1, "L", 0, 0, 0);
        address(13, 1003, "RUA C UNICO", 1, "U");
        address(14, 1004, "RUA D COLETIVO", 1, "C", 0, 4);
        // Pallets in state "C" or "I" can be addressed, while "A" (ABERTO) and "E" (ENCERRADO) are
        // refused. The number after the empty address is the count of labels on the pallet.
        pallet(5, 301, "C", {}, 3);
        pallet(6, 301, "I", {}, 2);
        pallet(7, {}, "C", {}, 1); // mixed
        pallet(8, 302, "C", {}, 1);
        pallet(9, 301, "A");
        pallet(10, 301, "E");
        pallet(15, 301, "C", {}, 1, 3); // with a destination market
    }

    // Each reader message the test expects, read from the message window.
    void expectLabels(int count) {
        // One queued handler answers one dialog, so count is the number of messages the following
        // steps will show.
        for (int i = 0; i < count; ++i)
            modals.onForm([this](platform::Form& form) {
                auto* message = dynamic_cast<TF_ImpressaoEtiquetasMensagem*>(&form);
                EXPECT_NE(message, nullptr) << form.objectName().toStdString();
                if (message) {
                    EXPECT_FALSE(message->SpeedButton2->isVisibleTo(message));
                    EXPECT_TRUE(message->SpeedButton1->isVisibleTo(message));
                    labels << message->Label1->text();
                }
                return platform::mrOk;
            });
    }

    // Gives most tests their starting point: no reader, entry mode, nothing logged. The message
    // about the station appears during Show(), so it is scripted first and then dropped, together
    // with the statements run while opening. Later counts of calls and commits therefore start at
    // zero.
    std::unique_ptr<TF_EnderecamentoPallet> open() {
        expectLabels(1); // the station is not configured (no reader type)
        auto form = std::make_unique<TF_EnderecamentoPallet>();
        form->Show();
        labels.clear();
        plant.log().clear();
        return form;
    }

    // Runs the step for leaving the address field without needing keyboard focus. busca is the
    // number a user types (1001), while V_ID_ENDERECO then holds the address's ID (11). Some
    // refusals leave as an EAbort, which the calling test has to catch.
    void chooseAddress(TF_EnderecamentoPallet& form, int busca) {
        form.nEdtEndereco->SetValue(busca);
        form.edtEnderecoExit();
    }

    std::vector<LoggedStatement> calls(const QString& procedure) { return plant.log().matching(procedure); }
};

TEST_F(Enderecamento, ShowingWithoutReaderTypeWarnsAndEnablesTypedReadings) {
    expectLabels(1);
    TF_EnderecamentoPallet form;
    form.Show();
    EXPECT_EQ(
        labels,
        QStringList{"Atenção!\rEstação de trabalho DOCA01 não configurada nos Parâmetros de Produção!"});
    EXPECT_TRUE(form.EdtCodBar->isEnabled());
    EXPECT_TRUE(form.rbEntrada->isChecked());
    EXPECT_FALSE(form.pnlCamara->isVisibleTo(&form)); // the company does not ask for the chamber
    EXPECT_EQ(form.windowTitle(), "Endereçamento Pallets");
    EXPECT_EQ(form.Q_Pallet.RecordCount(), 0);
}

// An address is chosen first, so that the refusals come from the label or the pallet's data and
// not from a missing address. A refusal must leave nothing behind: no list entry, no procedure
// call, no commit.
TEST_F(Enderecamento, PalletReadingsRefusedWithTheirMessagesWriteNothing) {
    struct Case {
        const char* reading;
        const char* message;
    };
    // The cases go from the label's form to the pallet's data: first letter, digits, existence,
    // state, market. "P 999" is reported as "999", so the blank after the letter is dropped.
    // Pallet 15 carries destination market 3, which does not match address 11.
    const Case cases[] = {
        {"X12", "Etiqueta fora do Padrão de Pallet!\rA 1° posição deve ser \"P\" e foi lido \"X\""},
        {"P12A", "Etiqueta fora do Padrão de Pallet!\rO N° do Pallet lido \"12A\" deve ser numérico!"},
        {"P 999", "Pallet \"999\" não encontrado!"},
        {"P9", "Operação não permitida! O Pallet \"9\" está \"ABERTO\" !"},
        {"P10", "Operação não permitida! O Pallet \"10\" está \"ENCERRADO\" !"},
        {"P15", "Mercado de Destino do Pallet difere do Mercado de Destino do Endereço."},
    };
    auto form = open();
    chooseAddress(*form, 1001);
    ASSERT_EQ(form->V_ID_ENDERECO, 11);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reading);
        labels.clear();
        expectLabels(1);
        form->ProcessaLeitura(QString::fromUtf8(c.reading));
        EXPECT_EQ(labels, QStringList{QString::fromUtf8(c.message)});
        EXPECT_TRUE(form->clausula_in.isEmpty());
    }
    EXPECT_TRUE(calls("PKG_PALLET").empty());
    EXPECT_EQ(plant.log().commits(), 0);
    EXPECT_TRUE(modals.scriptDone());
}

TEST_F(Enderecamento, EntradaWithoutAddressAsksForTheAddress) {
    auto form = open();
    expectLabels(1);
    form->ProcessaLeitura("P5");
    EXPECT_EQ(
        labels,
        QStringList{"Atenção!\rÉ necessário informar o Endereço antes de realizar a leitura do Pallet."});
    EXPECT_TRUE(calls("PKG_PALLET").empty());
}

// Confirming sends the whole list, not just the pallet read last. After "P5" the list is {5} and
// one call is made; after "P6" it is {5, 6} and two more follow. That makes three calls but two
// commits, one for each reading.
TEST_F(Enderecamento, EachReadingConfirmsTheWholeListWithBoundPalletNumbers) {
    auto form = open();
    chooseAddress(*form, 1001);
    form->ProcessaLeitura("P5");
    form->ProcessaLeitura("P6");
    const auto alocar = calls("ALOCAR_PALLET");
    ASSERT_EQ(alocar.size(), 3u) << plant.log().dump().toStdString();
    // The first reading confirms pallet 5; the second pallets 5 and 6 together.
    EXPECT_EQ(alocar[0].value("P_ID_PALLET"), "5");
    EXPECT_EQ(alocar[1].value("P_ID_PALLET"), "5");
    EXPECT_EQ(alocar[2].value("P_ID_PALLET"), "6");
    EXPECT_EQ(alocar[2].value("P_ID_ENDERECO_ALMOXARIFADO"), "11");
    EXPECT_EQ(alocar[2].value("P_ID_CAMARA"), "1");
    EXPECT_EQ(plant.log().commits(), 2);
    EXPECT_EQ(palletAddress(5).toInt(), 11);
    EXPECT_EQ(palletAddress(6).toInt(), 11);
    // The grid lists the pallets read through bound parameters, never joined into the text.
    const auto grid = plant.log().matching("/*CLAUSULA IN*/");
    ASSERT_FALSE(grid.empty());
    EXPECT_TRUE(grid.back().text.contains("IN (:PALLET_1, :PALLET_2)")) << grid.back().text.toStdString();
    EXPECT_EQ(grid.back().value("PALLET_2"), "6");
    EXPECT_EQ(form->Q_Pallet.RecordCount(), 2);
    form->Q_Pallet.First();
    EXPECT_EQ(form->Q_Pallet.FieldByName("PRODUTO").AsString(), "00030100 - CONTRA FILE");
    EXPECT_EQ(form->Q_Pallet.FieldByName("SITUACAO").AsString(), "COMPLETO");
    EXPECT_EQ(form->Q_Pallet.FieldByName("ENDERECO").AsString(), "1001 - RUA A LIVRE");
    EXPECT_EQ(form->Q_Pallet.FieldByName("QTDE_ETIQUETAS").AsInteger(), 3);
    EXPECT_EQ(form->Q_Pallet.FieldByName("ORIGEM").AsString(), "Recepção");
}

TEST_F(Enderecamento, AddressRefusals) {
    pallet(20, 301, "C", 13);
    // Pallets 21 to 24 fill address 14 to its capacity of 4, so the refusal starts when the count
    // reaches the capacity, not when it passes it.
    for (int i = 0; i < 4; ++i)
        pallet(21 + i, 301, "C", 14);
    // Address 16 has the allocated flag but no pallet, so it gets its own message and not the one
    // pallet 20 causes at address 13.
    address(16, 1006, "RUA F TOMADA", 1, "U", 1);
    struct Case {
        int busca;
        const char* message;
    };
    const Case cases[] = {
        {1003,
         "OPERAÇÃO NÃO PERMITIDA!\rEndereço Almoxarifado é do tipo Único e já existe um pallet endereçado."},
        {1006, "OPERAÇÃO NÃO PERMITIDA!\rEndereço Almoxarifado já alocado."},
        {1004, "OPERAÇÃO NÃO PERMITIDA!\rEndereço Almoxarifado é do tipo Coletivo com Capacidade para 4 "
               "Pallets\re já "
               "existe(m) 4 Pallets endereçados."},
        {9999, "Endereço não encontrado ou não disponível!"},
    };
    auto form = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.busca);
        labels.clear();
        expectLabels(1);
        form->nEdtEndereco->SetValue(c.busca);
        // A refusal may leave by EAbort; catching it lets the loop check the message and that no
        // address was taken over.
        try {
            form->edtEnderecoExit();
        } catch (const platform::EAbort&) {
        }
        EXPECT_EQ(labels, QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(form->V_ID_ENDERECO, 0);
    }
    // An address of another company's warehouse is not found either.
    address(17, 1007, "OUTRA", 3, "L", 0, 0, 1, 20);
    labels.clear();
    expectLabels(1);
    chooseAddress(*form, 1007);
    EXPECT_EQ(labels, QStringList{"Endereço não encontrado ou não disponível!"});
}

// The reason comes from the latest blocking row, not from the latest row. "B" at 46000 gives
// LIMPEZA and "B" at 46010 gives MANUTENCAO; the "D" row at 46020 is passed over, although it is
// newer and names LIMPEZA again.
TEST_F(Enderecamento, BlockedAddressShowsTheNewestReason) {
    plant.exec(
        "UPDATE VORKA_MAT.ENDERECO_ALMOXARIFADO SET SITUACAO = 'B' WHERE ID_ENDERECO_ALMOXARIFADO = 11");
    plant.exec("INSERT INTO VORKA_MAT.MOTIVO_BLOQUEIO_ENDERECO VALUES (1, 'LIMPEZA'), (2, 'MANUTENCAO')");
    plant.exec(
        "INSERT INTO VORKA_MAT.HISTORICO_BLOQUEIO_ENDERECO (ID_ENDERECO_ALMOXARIFADO, TIPO, DATA, "
        "ID_MOTIVO_BLOQUEIO_ENDERECO) VALUES (11, 'B', 46000, 1), (11, 'B', 46010, 2), (11, 'D', 46020, 1)");
    auto form = open();
    modals.answerMessage(platform::mrOk);
    form->nEdtEndereco->SetValue(1001);
    EXPECT_THROW(form->edtEnderecoExit(), platform::EAbort);
    ASSERT_EQ(modals.messages.size(), 1u);
    EXPECT_EQ(modals.messages[0].text,
              "Endereço não pode ser utilizado porque ele está bloqueado pelo Motivo: "
              "\"MANUTENCAO\" !");
    EXPECT_EQ(form->V_ID_ENDERECO, 0);
}

// Two rules apply in order at address 12: first the products already there, then whether the
// pallet itself is mixed. While pallet 30 of product 302 is there, mixed pallet 7 therefore gets
// the first message; it gets the second once the address is empty.
TEST_F(Enderecamento, NoMixingAddressRefusesOtherProductsAndMixedPallets) {
    pallet(30, 302, "C", 12);
    auto form = open();
    chooseAddress(*form, 1002);
    expectLabels(2);
    form->ProcessaLeitura("P5");
    form->ProcessaLeitura("P7");
    EXPECT_EQ(
        labels,
        (QStringList{"Já existem 1 Pallets do Produto 30200 - PICANHA endereçadas neste endereço, e não é "
                     "permitido misturar Produtos! Por favor, verifique!",
                     "Já existem 1 Pallets do Produto 30200 - PICANHA endereçadas neste endereço, e não é "
                     "permitido misturar Produtos! Por favor, verifique!"}));
    // With the address empty, a mixed pallet is still refused there.
    plant.exec("UPDATE VORKA_PCP.PALLET SET ID_ENDERECO_ALMOXARIFADO = NULL WHERE ID_PALLET = 30");
    labels.clear();
    expectLabels(1);
    form->ProcessaLeitura("P7");
    EXPECT_EQ(
        labels,
        QStringList{"Em endereços que não permitem misturar produtos, não é permitido endereçar pallets "
                    "mistos! Por favor, verifique"});
    EXPECT_TRUE(calls("ALOCAR_PALLET").empty());
    // The same product goes in.
    form->ProcessaLeitura("P8");
    EXPECT_EQ(palletAddress(8).toInt(), 12);
}

// Confirmation checks the pallets already in the list again. Pallet 6 is acceptable, but
// confirming {5, 6} meets pallet 5's new market, so the batch is rolled back and the whole list
// emptied. The message names the pallet because the one at fault need not be the one just read.
TEST_F(Enderecamento, RefusalDuringConfirmationRollsBackTheListAndEmptiesIt) {
    auto form = open();
    chooseAddress(*form, 1001);
    form->ProcessaLeitura("P5");
    ASSERT_EQ(palletAddress(5).toInt(), 11);
    // Pallet 5 gets a destination market after it was confirmed: the next confirmation refuses it.
    plant.exec("UPDATE VORKA_PCP.PALLET SET ID_DESTINO_ABATE = 4 WHERE ID_PALLET = 5");
    plant.log().clear();
    expectLabels(1);
    form->ProcessaLeitura("P6");
    EXPECT_EQ(labels,
              QStringList{"Mercado de Destino do Pallet: 5 difere do Mercado de Destino do Endereço."});
    EXPECT_EQ(plant.log().rollbacks(), 1);
    EXPECT_EQ(plant.log().commits(), 0);
    EXPECT_TRUE(palletAddress(6).isNull());
    EXPECT_TRUE(form->clausula_in.isEmpty());
    EXPECT_EQ(form->Q_Pallet.RecordCount(), 0);
}

// Unlike a refusal by the form's own rules, a database error keeps the earlier list: only pallet
// 6, read last, is taken out and {5} stays. The work is rolled back, and the exception reaches the
// caller with the cancellation text added to the database's message.
TEST_F(Enderecamento, DatabaseFailureCancelsTheOperationAndDropsTheLastPallet) {
    auto form = open();
    chooseAddress(*form, 1001);
    form->ProcessaLeitura("P5");
    plant.log().scriptError("ALOCAR_PALLET", "ORA-00054: resource busy", 2);
    try {
        form->ProcessaLeitura("P6");
        FAIL() << "no error";
    } catch (const platform::Exception& error) {
        EXPECT_EQ(error.message(), "ORA-00054: resource busy\n\nOperação cancelada!");
    }
    EXPECT_EQ(form->clausula_in, QList<double>{5});
    EXPECT_EQ(plant.log().rollbacks(), 1);
    EXPECT_TRUE(palletAddress(6).isNull());
}

// The confirmation commits only a transaction it began itself. Here one is already open, so "P5"
// runs its procedure inside it without a commit, and the caller's Rollback() takes the address
// away from pallet 5 again.
TEST_F(Enderecamento, ConfirmationInsideTheCallersTransactionLeavesItOpen) {
    auto form = open();
    chooseAddress(*form, 1001);
    platform::Database& database = platform::Database::ByName("Data_Base");
    database.StartTransaction();
    plant.log().clear();
    form->ProcessaLeitura("P5");
    EXPECT_EQ(calls("ALOCAR_PALLET").size(), 1u);
    EXPECT_EQ(plant.log().commits(), 0);
    EXPECT_TRUE(database.InTransaction());
    database.Rollback();
    EXPECT_TRUE(palletAddress(5).isNull());
}

// Exit mode needs no address: "E11" and "C1" are passed over without a message, V_ID_ENDERECO
// stays 0, and "P40" still goes through. Address 11 starts with its allocated flag set, so that
// the test can see it released when its pallet leaves.
TEST_F(Enderecamento, SaidaIgnoresAddressAndChamberLabelsAndTakesPalletsOut) {
    pallet(40, 301, "C", 11);
    plant.exec("UPDATE VORKA_MAT.ENDERECO_ALMOXARIFADO SET ALOCADO = 1 WHERE ID_ENDERECO_ALMOXARIFADO = 11");
    auto form = open();
    form->rbSaida->setChecked(true);
    EXPECT_FALSE(form->pnlEndereco->isVisibleTo(form.get()));
    form->ProcessaLeitura("E11");
    form->ProcessaLeitura("C1");
    EXPECT_EQ(form->V_ID_ENDERECO, 0);
    form->ProcessaLeitura("P40");
    const auto desalocar = calls("DESALOCAR_PALLET");
    ASSERT_EQ(desalocar.size(), 1u);
    EXPECT_EQ(desalocar[0].value("P_ID_PALLET"), "40");
    EXPECT_EQ(plant.log().commits(), 1);
    EXPECT_TRUE(palletAddress(40).isNull());
    EXPECT_EQ(
        plant.value("SELECT ALOCADO FROM VORKA_MAT.ENDERECO_ALMOXARIFADO WHERE ID_ENDERECO_ALMOXARIFADO = 11")
            .toInt(),
        0);
}

// Labels carry IDs, while the fields show the numbers a user types: "C1" is the chamber shown as
// 101, and "E14" is the address typed as 1004.
TEST_F(Enderecamento, ChamberReadingProposesTheFirstAvailableAddress) {
    plant.exec("UPDATE VORKA_PCP.PARAMETROS SET INFORMA_CAMARA_ENDERECAMENTO = 1");
    pallet(20, 301, "C", 13);
    auto form = open();
    EXPECT_TRUE(form->pnlCamara->isVisibleTo(form.get()));
    form->ProcessaLeitura("C1");
    EXPECT_EQ(form->nEdtCamara->Value(), 101);
    EXPECT_EQ(form->lblCamara->text(), "CAMARA RESFRIADOS");
    // By description: RUA A LIVRE comes first; the single address holding a pallet is not offered.
    EXPECT_EQ(form->nEdtEndereco->Value(), 1001);
    EXPECT_EQ(form->V_ID_ENDERECO, 11);
    // An address label then picks its address of that chamber.
    form->ProcessaLeitura("E14");
    EXPECT_EQ(form->V_ID_ENDERECO, 14);
    EXPECT_EQ(form->lblEndereco->text(), "RUA D COLETIVO");
    // A chamber of another company is refused with an error box.
    modals.answerMessage(platform::mrOk);
    form->nEdtCamara->SetValue(103);
    form->nEdtCamaraExit();
    ASSERT_EQ(modals.messages.size(), 1u);
    EXPECT_EQ(modals.messages[0].text,
              "Atenção! Câmara não encontrada ou não pertence a Empresa conectada. Por favor, "
              "verifique!");
}

// The list belongs to one address, because the next reading confirms all of it at the current one.
// If it were kept, pallet 5 would move from address 11 to address 14 along with the next pallet
// read.
TEST_F(Enderecamento, AddressChangeEmptiesTheList) {
    auto form = open();
    form->v_old_endereco = 0;
    chooseAddress(*form, 1001);
    form->ProcessaLeitura("P5");
    ASSERT_EQ(form->clausula_in.size(), 1);
    form->v_old_endereco = 1001;
    chooseAddress(*form, 1004);
    EXPECT_TRUE(form->clausula_in.isEmpty());
    EXPECT_EQ(form->Q_Pallet.RecordCount(), 0);
}

TEST_F(Enderecamento, SerialReaderReadingsFromThePseudoTerminal) {
    devicetest::PseudoTerminal reader;
    // Points COM7 at the pseudo-terminal. It has to be set before Show(), which opens the port. No
    // reader message is scripted, because this station has a reader type.
    qputenv("PLANT_COM7", reader.path().toLocal8Bit());
    plant.exec(
        "INSERT INTO VORKA_PCP.PARAMETRO_BALANCA (ID_PARAMETRO_BALANCA, ESTACAO, CODIGO_EMPRESA, "
        "PORTA_LEITOR, "
        "TIPO_LEITOR, BITS_SEGUNDOS_LEITOR, BITS_DADOS_LEITOR, BITS_PARADA_LEITOR, PARIDADE_LEITOR, "
        "CONTROLE_FLUXO_LEITOR, STRING_FIM_LEITOR) VALUES (1, 'DOCA01', 1, ?, 'S', 9600, 8, 1, 'Nenhum', "
        "'Nenhum', '#')",
        {"COM7"});
    TF_EnderecamentoPallet form;
    form.Show();
    ASSERT_TRUE(form.ComPort3->Connected());
    EXPECT_FALSE(form.EdtCodBar->isEnabled());
    // The packets end with a carriage return and line feed, whatever the station says.
    reader.send("E11\r\n");
    // The bytes take effect some time after send(), so the test waits for the result. The address
    // must be in place before the pallet label is sent, or the pallet would be refused.
    ASSERT_TRUE(devicetest::waitUntil([&] { return form.V_ID_ENDERECO == 11; }));
    // A NUL byte after the letter must not spoil the number: this still reads as pallet 5. It is
    // built from a length and a value because a plain string literal would end at the NUL.
    reader.send(QByteArray("P", 1) + QByteArray(1, '\0') + "5\r\n");
    EXPECT_TRUE(devicetest::waitUntil([&] { return palletAddress(5).toInt() == 11; }));
    form.Close();
    EXPECT_FALSE(form.ComPort3->Connected());
    qunsetenv("PLANT_COM7");
}

// "<F8> Configurar" on a serial reader: the port closes, its set-up dialog shows it as it was,
// the port's settings go to the station's "PORT.INI" and it opens again with them; readings
// then come from the port chosen. With Cancel the reader reopens as it was.
TEST_F(Enderecamento, ReaderSetUpStoresThePortAndReopensIt) {
    QTemporaryDir station;
    // While folder is in scope the temporary folder is this test's own directory, so PORT.INI is
    // written there and not in the machine's real one.
    platform::ScopedService<platform::TempFolder> folder{
        std::make_unique<platform::FixedTempFolder>(station.path())};
    devicetest::PseudoTerminal first, second;
    qputenv("PLANT_COM7", first.path().toLocal8Bit());
    qputenv("PLANT_COM8", second.path().toLocal8Bit());
    plant.exec("INSERT INTO VORKA_PCP.PARAMETRO_BALANCA (ID_PARAMETRO_BALANCA, ESTACAO, CODIGO_EMPRESA, "
               "PORTA_LEITOR, TIPO_LEITOR, BITS_SEGUNDOS_LEITOR, BITS_DADOS_LEITOR, BITS_PARADA_LEITOR, "
               "PARIDADE_LEITOR, CONTROLE_FLUXO_LEITOR) VALUES (1, 'DOCA01', 1, 'COM7', 'S', 9600, 8, 1, "
               "'Nenhum', 'Nenhum')");
    struct Case {
        bool ok;
        const char* port; // where the reader listens afterwards
        int baudRate;
    };
    // Both passes open with the station's row, COM7 at 9600, although the first leaves COM8 at
    // 19200 in PORT.INI; the table decides the opening settings. The second pass also shows that
    // Cancel writes the file, which would otherwise still hold COM8.
    for (const Case c : {Case{true, "COM8", 19200}, Case{false, "COM7", 9600}}) {
        TF_EnderecamentoPallet form;
        form.Show();
        ASSERT_TRUE(form.ComPort3->Connected());
        modals.onForm([&](platform::Form& shown) {
            auto* dialog = dynamic_cast<platform::ComPortSetupDialog*>(&shown);
            EXPECT_NE(dialog, nullptr) << shown.objectName().toStdString();
            if (!dialog)
                return platform::mrCancel;
            EXPECT_FALSE(form.ComPort3->Connected()); // closed while it is set up
            EXPECT_EQ(dialog->cbPort->currentText(), "COM7");
            EXPECT_EQ(dialog->cbBaudRate->currentData().toInt(), 9600);
            dialog->cbPort->setCurrentText("COM8");
            dialog->cbBaudRate->setCurrentIndex(dialog->cbBaudRate->findData(19200));
            (c.ok ? dialog->btnOk : dialog->btnCancel)->click();
            return platform::mrNone;
        });
        QKeyEvent f8(QEvent::KeyPress, Qt::Key_F8, Qt::NoModifier);
        QApplication::sendEvent(&form, &f8);
        EXPECT_TRUE(modals.scriptDone());
        ASSERT_TRUE(form.ComPort3->Connected()) << c.port;
        EXPECT_EQ(form.ComPort3->Port(), c.port);
        const platform::IniFile ini(station.path() + "/QUORVANE/PORT.INI");
        EXPECT_EQ(ini.ReadString("ComPort3", "Port", {}), c.port);
        EXPECT_EQ(ini.ReadInteger("ComPort3", "BaudRate", 0), c.baudRate);
        // The port not in use must be free: after OK the reader has let go of COM7, and after
        // Cancel it has not taken COM8.
        EXPECT_EQ(platform::SerialDeviceAvailable(c.ok ? "COM7" : "COM8"), true) << c.port;
        (c.ok ? second : first).send("E11\r\n");
        EXPECT_TRUE(devicetest::waitUntil([&] { return form.V_ID_ENDERECO == 11; })) << c.port;
        form.Close();
    }
    qunsetenv("PLANT_COM7");
    qunsetenv("PLANT_COM8");
}

// COM9 leads to a device path that does not exist, so opening fails. The failure is told in the
// reader's message window and Show() still returns. Other message boxes are accepted, as their
// text is not tested here.
TEST_F(Enderecamento, ReaderThatCannotOpenIsReported) {
    plant.exec("INSERT INTO VORKA_PCP.PARAMETRO_BALANCA (ID_PARAMETRO_BALANCA, ESTACAO, CODIGO_EMPRESA, "
               "PORTA_LEITOR, "
               "TIPO_LEITOR) VALUES (1, 'DOCA01', 1, 'COM9', 'S')");
    qputenv("PLANT_COM9", "/nonexistent/ttyX");
    modals.acceptUnscriptedMessages();
    expectLabels(1);
    TF_EnderecamentoPallet form;
    form.Show();
    EXPECT_EQ(labels, QStringList{"Não foi possível iniciar o leitor na porta: COM9"});
    qunsetenv("PLANT_COM9");
}

} // namespace
