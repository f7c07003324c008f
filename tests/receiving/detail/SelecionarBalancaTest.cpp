// The scale choice of a station: its items with the default first, and the chosen item made
// the station's only default in one transaction.
#include "plant/PlantStandIns.h"
#include "platform/data/Database.h"
#include "receiving/detail/U_SelecionarBalanca.h"
#include "support/PlantDatabase.h"

#include <QComboBox>
#include <gtest/gtest.h>

using namespace plant;

namespace {

// Gives each test a database with two stations: DOCA01 with items 11, 12 and 13, and DOCA02 with
// item 21, which must never be affected by a choice made at DOCA01.
class SelecionarBalancaTest : public ::testing::Test {
protected:
    testsupport::PlantDatabase plant;

    void SetUp() override {
        // The database is found by name, so one left attached by an earlier test is detached
        // before this fixture sets up its own.
        if (platform::Database* left = platform::Database::Find("Data_Base"); left && left->IsAttached())
            left->Detach();
        RegisterPlantStandIns();
        plant.database();
        plant.exec("INSERT INTO VORKA_PCP.BALANCA (ID_BALANCA, NOME_MODELO_BALANCA) VALUES (1, 'TOLEDO'), "
                   "(2, 'LIDER'), (3, 'REDE')");
        plant.exec(
            "INSERT INTO VORKA_PCP.PARAMETRO_BALANCA (ID_PARAMETRO_BALANCA, ESTACAO, CODIGO_EMPRESA) VALUES "
            "(1, 'DOCA01', 1), (2, 'DOCA02', 1)");
        // Two items claim the default; the network scale does not; another station's item.
        plant.exec(
            "INSERT INTO VORKA_PCP.PARAMETRO_BALANCA_ITEM (ID_PARAMETRO_BALANCA_ITEM, ID_PARAMETRO_BALANCA, "
            "ID_BALANCA, PADRAO, PORTA, IP, IP_PORTA) VALUES (12, 1, 2, 1, 'COM1', NULL, NULL), "
            "(11, 1, 1, 1, 'COM2', NULL, NULL), (13, 1, 3, 0, NULL, '10.0.0.5', 4001), "
            "(21, 2, 1, 1, 'COM1', NULL, NULL)");
    }
    // Puts the default flag of every item in one string, such as "11:0 12:1 13:0 21:1". The inner
    // query sorts first so that the text can be compared as a whole.
    QString padroes() {
        return plant
            .value("SELECT GROUP_CONCAT(ID_PARAMETRO_BALANCA_ITEM || ':' || PADRAO, ' ') FROM (SELECT * FROM "
                   "VORKA_PCP.PARAMETRO_BALANCA_ITEM ORDER BY ID_PARAMETRO_BALANCA_ITEM)")
            .toString();
    }
};

TEST_F(SelecionarBalancaTest, ListsTheDefaultsFirstByItemAndRanksConnections) {
    TF_SelecionarBalanca dialogo;
    // The third argument is the item to preselect, here 13, which is not a default.
    dialogo.setarParametros(1, "DOCA01", 13);
    struct Linha {
        int item;
        const char* descricao;
        int indice;
    };
    // Item 12 was inserted before 11, so this order comes from sorting. COM2 gives index 2, COM1
    // gives 1, and the item with only a network address gives 0.
    const Linha esperadas[] = {{11, "TOLEDO", 2}, {12, "LIDER", 1}, {13, "REDE", 0}};
    // Must hold before the loop, which uses i to index the three expected rows.
    ASSERT_EQ(dialogo.cmbBalanca->count(), 3);
    int i = 0;
    for (dialogo.qryBalanca.First(); !dialogo.qryBalanca.Eof(); dialogo.qryBalanca.Next(), ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(dialogo.qryBalanca.FieldByName("ID_PARAMETRO_BALANCA_ITEM").AsInteger(), esperadas[i].item);
        EXPECT_EQ(dialogo.qryBalanca.FieldByName("INDICE").AsInteger(), esperadas[i].indice);
        EXPECT_EQ(dialogo.cmbBalanca->itemText(i), esperadas[i].descricao);
    }
    EXPECT_EQ(dialogo.cmbBalanca->currentData().toInt(), 13);
    EXPECT_FALSE(dialogo.bbalancaSelecionada);
}

TEST_F(SelecionarBalancaTest, ChoosingMakesTheOnlyDefaultOfTheStation) {
    TF_SelecionarBalanca dialogo;
    dialogo.setarParametros(1, "DOCA01", 11);
    // Looks the entry up by item number, as its position depends on the sorting.
    dialogo.cmbBalanca->setCurrentIndex(dialogo.cmbBalanca->findData(12));
    // Clears the log so that the commit count covers the click alone.
    plant.log().clear();
    dialogo.spSelecionarClick();
    EXPECT_TRUE(dialogo.bbalancaSelecionada);
    EXPECT_EQ(dialogo.ModalResult(), 1);
    // Both defaults of DOCA01 are settled in one step: 11 loses the flag and 12 keeps it, while 21
    // is untouched.
    EXPECT_EQ(padroes(), "11:0 12:1 13:0 21:1");
    EXPECT_EQ(plant.log().commits(), 1);

    // Choosing the current default again keeps it the only one; cancelling changes nothing.
    dialogo.setarParametros(1, "DOCA01", 12);
    dialogo.spSelecionarClick();
    EXPECT_EQ(padroes(), "11:0 12:1 13:0 21:1");
    dialogo.setarParametros(1, "DOCA01", 12);
    dialogo.cmbBalanca->setCurrentIndex(dialogo.cmbBalanca->findData(13));
    dialogo.spCancelarClick();
    // The same dialog was confirmed earlier, so the flag must have gone back to false, or a cancel
    // would look like a choice.
    EXPECT_FALSE(dialogo.bbalancaSelecionada);
    EXPECT_EQ(padroes(), "11:0 12:1 13:0 21:1");
}

} // namespace
