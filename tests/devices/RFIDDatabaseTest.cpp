/*
 * Checks the RFID tag register and the loading of antenna settings against the plant database.
 * Linking writes a tag's row, which the validation and the box number lookup then read, so most
 * tests first link tags and then ask about them. The antenna tests build on the same fixture,
 * adding a listening TCP server whose port is stored in the antenna's row, so that a successful
 * load also opens a real connection. The statement log shows which calls reach the database at
 * all.
 */
#include "devices/U_RFID.h"
#include "platform/base/Exceptions.h"
#include "platform/data/Database.h"
#include "platform/io/ClientSocket.h"
#include "support/PlantDatabase.h"
#include "support/PseudoTerminal.h"
#include "support/ScriptedModals.h"

#include <QTcpServer>
#include <gtest/gtest.h>

using namespace plant;

namespace {

class TagRegister : public ::testing::Test {
protected:
    testsupport::PlantDatabase plant;

    void SetUp() override {
        // A database component of the library left by an earlier test may still hold that
        // test's connection.
        if (platform::Database* left = platform::Database::Find("Data_Base"); left && left->IsAttached())
            left->Detach();
        // The database must be up before the session gets its user, the name that a newly
        // registered tag stores in USUARIO.
        plant.database();
        plant.session().setValue("USER", "OPERADOR");
    }

    // Reads the row one column per query, and callers use the position in this list: 0 is the
    // tag's id, 3 the slaughter record, 4 the band, 5 the weighing, 6 the entry lot and 7 the
    // user.
    QVariantList tagRow(const QString& rfid) {
        QVariantList row;
        for (const char* column : {"ID_TAG_RFID", "CODIGO_EMPRESA", "IDENTIFICACAO", "ID_REGISTRO_ABATE",
                                   "BANDA", "ID_CARCACA_PESAGEM", "ID_LOTE_ENTRADA", "USUARIO"})
            row << plant.value(QString("SELECT %1 FROM VORKA_PCP.TAG_RFID WHERE RFID = ?").arg(column),
                               {rfid});
        return row;
    }

    // Turns a refusal into its message; an empty result means the tag was accepted.
    QString validationError(const QString& tag) {
        try {
            ValidaTagRFID(tag);
        } catch (const platform::Exception& error) {
            return error.message();
        }
        return {};
    }
};

} // namespace

TEST_F(TagRegister, FirstLinkRegistersTheTag) {
    // After the tag and the company come the slaughter record, the entry lot, the band and the
    // weighing. A 0 means no such link and leaves the column null.
    VinculaTagRFID("#E2003412", 1, 0, 501, 0, 0);
    const QVariantList row = tagRow("#E2003412");
    ASSERT_FALSE(row[0].isNull());
    EXPECT_EQ(row[1].toInt(), 1);
    // The identification is built from the row's own id, so id 7 would give "TAG7".
    EXPECT_EQ(row[2].toString(), "TAG" + row[0].toString());
    EXPECT_TRUE(row[3].isNull());
    EXPECT_TRUE(row[4].isNull());
    EXPECT_EQ(row[6].toInt(), 501);
    EXPECT_EQ(row[7].toString(), "OPERADOR");
    for (const auto& entry : plant.log().entries())
        EXPECT_FALSE(entry.text.contains("E2003412")) << entry.text.toStdString(); // always a bound value
}

TEST_F(TagRegister, ALinkIsOnlyWrittenIntoAnEmptyColumn) {
    VinculaTagRFID("#A1", 1, 0, 501, 0, 0);
    // The column already holds 501, so 777 is dropped without an error and no second row is made.
    VinculaTagRFID("#A1", 1, 0, 777, 0, 0);
    EXPECT_EQ(tagRow("#A1")[6].toInt(), 501);
    EXPECT_EQ(plant.value("SELECT COUNT(*) FROM VORKA_PCP.TAG_RFID").toInt(), 1);
}

TEST_F(TagRegister, SlaughterLinkWithBandThenClearing) {
    VinculaTagRFID("#B7", 1, 9001, 0, 2, 0);
    QVariantList row = tagRow("#B7");
    EXPECT_EQ(row[3].toInt(), 9001);
    EXPECT_EQ(row[4].toInt(), 2);
    // With all links 0 the call clears the existing ones. As a filled column is not overwritten,
    // this is how a tag is freed for a new link, such as weighing 33 below.
    VinculaTagRFID("#B7", 1, 0, 0, 0, 0);
    row = tagRow("#B7");
    EXPECT_TRUE(row[3].isNull());
    EXPECT_TRUE(row[4].isNull());
    EXPECT_TRUE(row[6].isNull());
    VinculaTagRFID("#B7", 1, 0, 0, 0, 33);
    EXPECT_EQ(tagRow("#B7")[5].toInt(), 33);
}

TEST_F(TagRegister, OnlyTheThreeLinkColumnsAreWritten) {
    // The first argument names the column to write. "rfid" is a real column but not a link, and it
    // is refused before any statement runs.
    EXPECT_THROW(VinculaLocalTagRFID("rfid", 1, 2, 0), platform::Exception);
    EXPECT_TRUE(plant.log().entries().empty());
}

TEST_F(TagRegister, ValidationRefusesLinkedTags) {
    // The chamber name in the message is reached in steps: slaughter record 9001 is in item 1,
    // which belongs to opening 8, which is of chamber 4.
    plant.exec("INSERT INTO VORKA_MAT.CAMARA (ID_CAMARA, DESCRICAO) VALUES (4, 'CÂMARA 04')");
    plant.exec("INSERT INTO VORKA_PEC.HISTORICO_ABERTURA_CAMARA (ID_HISTORICO_ABERTURA_CAMARA, ID_CAMARA) "
               "VALUES (8, 4)");
    plant.exec("INSERT INTO VORKA_PEC.HISTORICO_ABERTURA_CAMARA_ITEM (ID_HISTORICO_ABERTURA_CAMARA_ITEM, "
               "ID_HISTORICO_ABERTURA_CAMARA, ID_REGISTRO_ABATE) VALUES (1, 8, 9001)");
    VinculaTagRFID("#SLAUGHTER", 2, 9001, 0, 0, 0);
    VinculaTagRFID("#BOX", 1, 0, 501, 0, 0);
    // Registers a tag without links: being in the register does not block a tag, only a link does.
    VinculaTagRFID("#FREE", 1, 0, 0, 0, 0);
    EXPECT_EQ(
        validationError("#SLAUGHTER"),
        "Atenção!\r\nEste Tag já está cadastrado no sistema e encontra-se alocado na Camara: CÂMARA 04");
    EXPECT_EQ(validationError("#BOX"),
              "Atenção!\r\nEste Tag já está cadastrado no sistema e encontra-se alocado.");
    EXPECT_EQ(validationError("#FREE"), QString());
    EXPECT_EQ(validationError("#NEVER"), QString());
    // Empties the log so that the next check proves an empty tag is accepted without a query.
    plant.log().clear();
    EXPECT_EQ(validationError(""), QString());
    EXPECT_TRUE(plant.log().entries().empty());
}

TEST_F(TagRegister, BoxNumberOfTheTag) {
    plant.exec("INSERT INTO VORKA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, NUMERO_CAIXA) VALUES (501, '00012345')");
    VinculaTagRFID("#BOX", 1, 0, 501, 0, 0);
    VinculaTagRFID("#LOOSE", 1, 0, 0, 0, 0);
    // An empty tag leaves the caller's text alone, whereas a known tag without a box overwrites it
    // with an empty one. Otherwise the number of "#BOX" would remain and seem to belong to
    // "#LOOSE".
    QString box = "unchanged";
    RetornaNumeroCaixaTag("", box);
    EXPECT_EQ(box, "unchanged");
    RetornaNumeroCaixaTag("#BOX", box);
    EXPECT_EQ(box, "00012345");
    RetornaNumeroCaixaTag("#LOOSE", box);
    EXPECT_EQ(box, QString());
}

class AntennaParameters : public TagRegister {
protected:
    QTcpServer antenna;
    platform::ClientSocket socket;
    TReaderRFID leitor;
    // A value that no antenna row here uses, so a test can tell "set to 0" from "not touched".
    quint8 modelo = 9;

    void SetUp() override {
        TagRegister::SetUp();
        // Without a port argument the system picks a free one, so listening has to come before the
        // insert that stores the port.
        antenna.listen(QHostAddress::LocalHost);
        plant.exec(
            "INSERT INTO VORKA_PCP.ANTENA_RFID (ID_ANTENA_RFID, TIPO_COMUNICACAO, MODELO_LEITOR, "
            "CODIGO_ANTENA, "
            "TEMPO_LEITURA, DELIMITADOR_RFID, TAMANHO_TAG, IP, PORTA) VALUES (1, 'T', 1, 3, 500, '#', 24, "
            "'127.0.0.1', ?)",
            {antenna.serverPort()});
        plant.exec(
            "INSERT INTO VORKA_PCP.ANTENA_RFID (ID_ANTENA_RFID, TIPO_COMUNICACAO, MODELO_LEITOR, IP, PORTA) "
            "VALUES (2, 'S', 1, '127.0.0.1', 1)");
        plant.exec("INSERT INTO VORKA_PCP.PARAMETRO_BALANCA (ID_PARAMETRO_BALANCA, ESTACAO, CODIGO_EMPRESA, "
                   "UTILIZA_RFID, ID_ANTENA_RFID) VALUES (1, 'RECEPCAO01', 1, 1, 1)");
        plant.exec("INSERT INTO VORKA_PCP.PARAMETRO_BALANCA (ID_PARAMETRO_BALANCA, ESTACAO, CODIGO_EMPRESA, "
                   "UTILIZA_RFID, ID_ANTENA_RFID) VALUES (2, 'RECEPCAO02', 1, 1, 2)");
        // With 0 here, a call that passes "1" for slaughter is turned down.
        plant.exec("INSERT INTO VORKA.CONFIG_VORKA (GERAR_ESTOQUE_ABATE) VALUES (0)");
    }
};

TEST_F(AntennaParameters, LoadsAndConnects) {
    ASSERT_TRUE(CarregaParametrosLeitorRFID("RECEPCAO01", socket, "0", 1, leitor, modelo));
    EXPECT_EQ(modelo, 1);
    EXPECT_EQ(leitor.antena, 3);
    EXPECT_EQ(leitor.tempoLeitura, 500);
    EXPECT_EQ(leitor.delimitador, "#");
    EXPECT_EQ(leitor.tamanho_tag, 24);
    EXPECT_EQ(leitor.codigo_empresa, 1.0);
    EXPECT_TRUE(socket.Active());
    // The connection reaches the server only as events are processed, hence the wait.
    EXPECT_TRUE(devicetest::waitUntil([&] { return antenna.hasPendingConnections(); }));
}

TEST_F(AntennaParameters, StationsWithoutANetworkAntenna) {
    const std::tuple<QString, QString, double> cases[] = {
        {"RECEPCAO02", "0", 1}, // a serial antenna
        {"RECEPCAO01", "0", 2}, // another company
        {"RECEPCAO01", "1", 1}, // the plant does not keep slaughter stock by antenna
        {"OUTRA", "0", 1},
    };
    for (const auto& [station, slaughter, company] : cases) {
        // Set again in each round, because the failed load before it has put 0 there.
        modelo = 9;
        EXPECT_FALSE(CarregaParametrosLeitorRFID(station, socket, slaughter, company, leitor, modelo));
        EXPECT_EQ(modelo, 0) << station.toStdString();
    }
    EXPECT_FALSE(socket.Active());
    // With this setting at 'A', the station and slaughter argument refused in the third case are
    // accepted, so the setting alone decided it.
    plant.exec("UPDATE VORKA.CONFIG_VORKA SET GERAR_ESTOQUE_ABATE = 'A'");
    EXPECT_TRUE(CarregaParametrosLeitorRFID("RECEPCAO01", socket, "1", 1, leitor, modelo));
}

TEST_F(AntennaParameters, NoQueryWithoutStationOrCompany) {
    plant.log().clear();
    modelo = 9;
    EXPECT_FALSE(CarregaParametrosLeitorRFID("", socket, "0", 1, leitor, modelo));
    EXPECT_FALSE(CarregaParametrosLeitorRFID("RECEPCAO01", socket, "0", 0, leitor, modelo));
    // Returning early leaves the model at 9, unlike a lookup that finds no usable antenna, which
    // sets it to 0.
    EXPECT_EQ(modelo, 9);
    EXPECT_TRUE(plant.log().entries().empty());
}
