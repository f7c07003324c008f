/*
 * Checks the palletizing frame against the fixture's database: finding or creating the open
 * pallet, listing and closing pallets, printing their label and opening the addressing form.
 * prepare() gives the frame its printer port, product and receiving and fills the grid; buttons
 * and function keys then act on the current row. Closing commits the new state and then looks up
 * the label layout, and a print job writes the label to the port, here a plain file. The file is
 * read only once no job is active.
 */
#include "devices/LabelPorts.h"
#include "devices/PalletFixture.h"
#include "devices/U_EnderecamentoPallet.h"
#include "devices/U_FramePaletizar.h"
#include "devices/U_GeraEtiquetaProducao.h"
#include "platform/ui/Form.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

using namespace plant;
using testsupport::ScriptedModals;

namespace {

class Paletizar : public pallettest::PalletFixture {
protected:
    ScriptedModals modals;
    // Members are destroyed in reverse order, so the frame goes before the directory that holds
    // its printer port.
    QTemporaryDir ports;
    TF_FramePaletizar frame;

    void SetUp() override {
        PalletFixture::SetUp();
        // The company's pallet layout 50: a ZPL label with the pallet number.
        plant.exec(
            "INSERT INTO VORKA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, DESCRICAO, SQL, ATIVO, NOVO_LAYOUT, "
            "LAYOUT_ETIQUETA) VALUES (50, 'PALLET', 'SELECT P.ID_PALLET, PR.DESCRICAO FROM VORKA_PCP.PALLET "
            "P, "
            "VORKA_VEN.PRODUTO PR WHERE PR.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO AND P.ID_PALLET = "
            ":ID_PALLET', 1, 1, '^XA^FO20,20^FD<<DESCRICAO>>^FS^FO20,60^FDP<<ID_PALLET>>^FS^XZ')");
    }
    // A print job may outlive the test body. It has to end before the directory it writes to is
    // removed.
    void TearDown() override {
        ASSERT_TRUE(devicetest::waitUntil([] { return TGeraEtiquetaTesteira::JobsAtivos() == 0; }, 15000));
    }

    QString port() const { return QDir(ports.path()).filePath("pallet.zpl"); }
    // Gives an empty array when the file does not exist, which is how tests see that nothing was
    // printed.
    QByteArray printed() const {
        QFile file(port());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QString situacao(int id) {
        return plant.value("SELECT SITUACAO FROM VORKA_PCP.PALLET WHERE ID_PALLET = ?", {id}).toString();
    }
    void prepare(double recepcao = 77) {
        frame.porta_impressora = port();
        frame.sequencial_produto = 301;
        frame.PrepararFrame(1, 301, 1, 0, recepcao, "R");
        frame.AtualizaGridPallet(301, 1, 0, recepcao);
    }
};

// The open pallet is looked up by product and by receiving or return lot, and a new one is
// inserted only when none is found. The same arguments therefore give the same number twice, while
// receiving 78 or lot 9 gets another pallet. A lot of 0 means none and is stored as NULL.
TEST_F(Paletizar, RetornaPalletCreatesOneOpenPalletAndThenReturnsIt) {
    frame.PrepararFrame(1, 301, 1, 0, 77, "R");
    plant.log().clear();
    const double first = frame.RetornaPallet(301, 10, 77, 0);
    EXPECT_GT(first, 0);
    const auto inserts = plant.log().matching("INSERT INTO VORKA_PCP.PALLET");
    ASSERT_EQ(inserts.size(), 1u);
    EXPECT_EQ(inserts[0].value("ID_RECEPCAO_PRODUTO"), "77");
    EXPECT_EQ(inserts[0].value("ID_LOTE_DEVOLUCAO"), "<null>");
    EXPECT_EQ(inserts[0].value("ORIGEM"), "R");
    EXPECT_EQ(inserts[0].value("USUARIO_ABERTURA"), "OPERADOR");
    EXPECT_EQ(inserts[0].value("NOME_TERMINAL"), "DOCA01");
    EXPECT_EQ(inserts[0].value("DESMONTAR_AUTOMATICO"), "1");
    EXPECT_EQ(plant.log().commits(), 1); // no transaction of the caller: it commits by itself
    EXPECT_EQ(situacao(int(first)), "I");
    EXPECT_EQ(
        plant.value("SELECT TIPO || ':' || TARA_PALLET FROM VORKA_PCP.PALLET WHERE ID_PALLET = ?", {first})
            .toString(),
        "N:0");
    EXPECT_EQ(frame.RetornaPallet(301, 10, 77, 0), first);
    // Another receiving or a return lot gets its own pallet.
    EXPECT_NE(frame.RetornaPallet(301, 10, 78, 0), first);
    const double devolucao = frame.RetornaPallet(301, 10, 0, 9);
    EXPECT_EQ(plant.value("SELECT ID_LOTE_DEVOLUCAO FROM VORKA_PCP.PALLET WHERE ID_PALLET = ?", {devolucao})
                  .toInt(),
              9);
    EXPECT_EQ(frame.RetornaPallet(301, 10, 0, 9), devolucao);
}

// Pallets 31 and 35 both qualify, and the higher number wins. Pallet 39 is newer but complete, and
// 40 belongs to another product.
TEST_F(Paletizar, RetornaPalletTakesTheNewestOpenPallet) {
    pallet(31, 301, "I", {}, 0, {}, 77);
    pallet(35, 301, "I", {}, 0, {}, 77);
    pallet(39, 301, "C", {}, 0, {}, 77);
    pallet(40, 302, "I", {}, 0, {}, 77);
    EXPECT_EQ(frame.RetornaPallet(301, 10, 77, 0), 35);
}

// With a transaction already open the insert becomes part of it: no commit is made, and the
// caller's Rollback() removes the pallet again.
TEST_F(Paletizar, NovoPalletJoinsTheCallersOpenTransaction) {
    platform::Database& database = platform::Database::ByName("Data_Base");
    database.StartTransaction();
    plant.log().clear();
    const double id = frame.NovoPallet(301, 10, 77, 0, "R");
    EXPECT_EQ(plant.log().commits(), 0);
    EXPECT_TRUE(database.InTransaction());
    database.Rollback();
    EXPECT_FALSE(plant.value("SELECT COUNT(*) FROM VORKA_PCP.PALLET WHERE ID_PALLET = ?", {id}).toBool());
}

// Open pallets come first, then higher numbers: 35 is open, 33 and 31 are complete, and 36 is left
// out because it belongs to receiving 99.
TEST_F(Paletizar, GridListsOpenPalletsFirstAndButtonsFollowTheRow) {
    pallet(31, 301, "C", {}, 40, {}, 77);
    pallet(35, 301, "I", {}, 12, {}, 77);
    pallet(33, 301, "C", {}, 40, {}, 77);
    pallet(36, 301, "I", {}, 0, {}, 99); // another receiving
    prepare();
    QList<int> ids;
    for (frame.Q_Pallet.First(); !frame.Q_Pallet.Eof(); frame.Q_Pallet.Next())
        ids << int(frame.Q_Pallet.FieldByName("ID_PALLET").AsInteger());
    EXPECT_EQ(ids, (QList<int>{35, 33, 31}));
    frame.Q_Pallet.First();
    // Pallet 35 has 12 labels and 28 remain, which makes a capacity of 40.
    EXPECT_EQ(frame.Q_Pallet.FieldByName("RESTANTE").AsInteger(), 28);
    frame.AtualizaGridPallet(301, 1, 0, 77);
    EXPECT_TRUE(frame.btnEncerrarPallet->isEnabled());
    EXPECT_TRUE(frame.btnEnderecarPallet->isEnabled());
    EXPECT_FALSE(frame.btnEtiquetaPallet->isEnabled());
    // The second row is pallet 33, which is complete: it cannot be closed again, but its label may
    // be printed.
    frame.Q_Pallet.Next();
    EXPECT_FALSE(frame.btnEncerrarPallet->isEnabled());
    EXPECT_TRUE(frame.btnEtiquetaPallet->isEnabled());
    // Column titles in order.
    QStringList titles;
    for (int c = 0; c < frame.grbPallet->model()->columnCount(); ++c)
        if (!frame.grbPallet->isColumnHidden(c))
            titles << frame.grbPallet->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    EXPECT_EQ(titles, (QStringList{"Pallet", "Cap.", "Qntd", "Restante", "Câmara", "Endereço"}));
    // An empty grid disables the three.
    frame.AtualizaGridPallet(302, 1, 0, 77);
    EXPECT_FALSE(frame.btnEncerrarPallet->isEnabled());
    EXPECT_FALSE(frame.btnEnderecarPallet->isEnabled());
    EXPECT_FALSE(frame.btnEtiquetaPallet->isEnabled());
}

TEST_F(Paletizar, ClosingRefusalsAndNo) {
    pallet(35, 301, "I", {}, 0, {}, 77);
    prepare();
    modals.answerMessage(platform::mrOk);
    frame.btnEncerrarPalletClick();
    ASSERT_EQ(modals.messages.size(), 1u);
    EXPECT_EQ(modals.messages[0].text,
              "Atenção! Não é possível encerrar um pallet que ainda não começou a ser produzido!");
    EXPECT_EQ(modals.messages[0].type, platform::MsgDlgType::Error);
    // One LOTE_ENTRADA row is enough for pallet 35 to count as started, so the next click leads to
    // the question instead of the error.
    plant.exec("INSERT INTO VORKA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_PALLET) VALUES (1, 35)");
    prepare();
    modals.answerMessage(platform::mrNo);
    frame.btnEncerrarPalletClick();
    EXPECT_EQ(modals.messages.back().text, "Deseja encerrar o Pallet: 35 e emitir a etiqueta do mesmo?");
    EXPECT_EQ(situacao(35), "I");
    // F8 on an open pallet prints nothing.
    modals.answerMessage(platform::mrOk);
    // Called directly, past the button that is disabled for an open pallet, so the method's own
    // check is what stops the label.
    frame.btnEtiquetaPalletClick();
    EXPECT_EQ(modals.messages.back().text,
              "Atenção! Somente é possível realizar a Impressão de Pallets Completos/Encerrados.");
    EXPECT_TRUE(printed().isEmpty());
}

TEST_F(Paletizar, ClosingCommitsTheCloseThenPrintsThePalletLabel) {
    pallet(35, 301, "I", {}, 3, {}, 77);
    prepare();
    plant.log().clear();
    modals.answerMessage(platform::mrYes);
    EXPECT_TRUE(frame.TeclaPaletizar(Qt::Key_F3));
    EXPECT_EQ(situacao(35), "C");
    const auto& entries = plant.log().entries();
    const auto close = std::find_if(entries.begin(), entries.end(),
                                    [](const auto& e) { return e.text.contains("SET SITUACAO = 'C'"); });
    ASSERT_NE(close, entries.end());
    EXPECT_EQ(close->value("ID_PALLET"), "35");
    // The search starts at the closing statement, because a commit made before it would not cover
    // the change.
    EXPECT_TRUE(std::any_of(close, entries.end(), [](const auto& e) {
        return e.kind == testsupport::LoggedStatement::Kind::Commit;
    }));
    ASSERT_TRUE(devicetest::waitUntil([&] { return TGeraEtiquetaTesteira::JobsAtivos() == 0; }, 15000));
    EXPECT_EQ(printed(), "^XA^FO20,20^FDCONTRA FILE^FS^FO20,60^FDP35^FS^XZ\r\n");
    // After F3 the grid is listed again: the closed pallet may now be reprinted with F8.
    EXPECT_TRUE(frame.btnEtiquetaPallet->isEnabled());
}

TEST_F(Paletizar, InactiveOrMissingLayoutStopsTheLabel) {
    pallet(35, 301, "I", {}, 3, {}, 77);
    plant.exec("UPDATE VORKA_VEN.LAYOUT_EXP SET ATIVO = 0");
    prepare();
    modals.answerMessage(platform::mrYes).answerMessage(platform::mrOk);
    frame.btnEncerrarPalletClick();
    EXPECT_EQ(situacao(35), "C"); // closed before the layout is looked at
    EXPECT_EQ(modals.messages.back().text, "O Layout (50) encontra-se inativo! Por favor, verifique! ");
    // There is no layout 51. The number in the message comes from the row looked up, so a missing
    // layout leaves the brackets empty where the inactive one showed 50.
    plant.exec("UPDATE VORKA_PCP.PARAMETROS SET LAYOUT_PALLET_HOMOGENEO = 51");
    prepare();
    modals.answerMessage(platform::mrOk);
    frame.btnEtiquetaPalletClick();
    EXPECT_EQ(modals.messages.back().text, "O Layout () encontra-se inativo! Por favor, verifique! ");
    EXPECT_EQ(TGeraEtiquetaTesteira::JobsAtivos(), 0);
    EXPECT_TRUE(printed().isEmpty());
}

// F_EnderecamentoPallet points to the form only while it is open. Afterwards it is null and the
// frame has no such child left, which shows that the form was destroyed and not just hidden.
TEST_F(Paletizar, F7OpensTheAddressingScreenAndReleasesIt) {
    pallet(35, 301, "C", {}, 3, {}, 77);
    prepare();
    TF_EnderecamentoPallet* shown = nullptr;
    modals.answerForm(platform::mrOk); // the station has no reader type: its message on showing
    modals.onForm([&](platform::Form& form) {
        shown = F_EnderecamentoPallet;
        EXPECT_EQ(&form, shown);
        return platform::mrCancel;
    });
    ASSERT_TRUE(frame.TeclaPaletizar(Qt::Key_F7));
    EXPECT_NE(shown, nullptr);
    EXPECT_EQ(F_EnderecamentoPallet, nullptr);
    EXPECT_EQ(frame.findChildren<TF_EnderecamentoPallet*>().size(), 0);
    // False tells the caller that the frame did not handle the key.
    EXPECT_FALSE(frame.TeclaPaletizar(Qt::Key_F5));
}

} // namespace
