/*
 * Checks how the scale and reader settings of a workstation are loaded from the plant database
 * into a TParametrizacaoPeriferico. The fixture's helpers insert a station row and its items, load
 * then reads them back, and the test compares the resulting record. A value on the item wins over
 * the station's or the scale model's, and what no row supplies keeps its reset value. The
 * statement log of the test database shows what was sent and with which values. The demo station
 * test stands apart and builds a database of its own.
 */
#include "core/ParametrizacaoPeriferico.h"
#include "plant/PlantSchema.h"
#include "platform/data/Database.h"
#include "platform/data/SchemaNames.h"
#include "support/PlantDatabase.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace plant;

namespace {

// A plant database with one scale model and stations set up by each test.
class StationParameters : public ::testing::Test {
protected:
    testsupport::PlantDatabase plant;

    void SetUp() override {
        // A database component of the library left by an earlier test may still hold that
        // test's connection.
        if (platform::Database* left = platform::Database::Find("Data_Base"); left && left->IsAttached())
            left->Detach();
        plant.database();
        // Model 1 is there for items to point at. It has its own routine, start position and
        // length, so a test can tell a model value from an item value.
        plant.exec(
            "INSERT INTO VORKA_PCP.BALANCA (ID_BALANCA, NOME_MODELO_BALANCA, ROTINA, FORMA_ENVIO_PESO, "
            "POSICAO_INICIO_SEQ_PESAGEM, TAMANHO_SEQ_PESAGEM) VALUES (1, 'toledo', 'f', 1, 4, 3)");
    }

    // The extra columns are one comma-separated text whose names must match the extra values in
    // number and order. Names go into the SQL text, while values are bound.
    void station(int id, const QString& name, int company, const QString& extraColumns = {},
                 const QVariantList& extraValues = {}) {
        QString columns = "ID_PARAMETRO_BALANCA, ESTACAO, CODIGO_EMPRESA";
        QString marks = "?, ?, ?";
        // One more placeholder for each extra value: two values turn "?, ?, ?" into "?, ?, ?, ?,
        // ?".
        for (qsizetype i = 0; i < extraValues.size(); ++i)
            marks += ", ?";
        if (!extraColumns.isEmpty())
            columns += ", " + extraColumns;
        plant.exec(QString("INSERT INTO VORKA_PCP.PARAMETRO_BALANCA (%1) VALUES (%2)").arg(columns, marks),
                   QVariantList{id, name, company} + extraValues);
    }

    // Model and default flag are variants so that a test can store null in them; null and 0 mean
    // different things for the default flag.
    void item(int id, int stationId, const QVariant& model, const QVariant& isDefault,
              const QString& extraColumns = {}, const QVariantList& extraValues = {}) {
        QString columns = "ID_PARAMETRO_BALANCA_ITEM, ID_PARAMETRO_BALANCA, ID_BALANCA, PADRAO";
        QString marks = "?, ?, ?, ?";
        for (qsizetype i = 0; i < extraValues.size(); ++i)
            marks += ", ?";
        if (!extraColumns.isEmpty())
            columns += ", " + extraColumns;
        plant.exec(
            QString("INSERT INTO VORKA_PCP.PARAMETRO_BALANCA_ITEM (%1) VALUES (%2)").arg(columns, marks),
            QVariantList{id, stationId, model, isDefault} + extraValues);
    }

    // Starts from a new record, so nothing carries over between loads. Item 0 asks for the
    // station's default item.
    TParametrizacaoPeriferico load(int company, const QString& name, int itemId = 0) {
        TParametrizacaoPeriferico parametros;
        CarregaParametrizacaoPeriferico(company, name, itemId, parametros);
        return parametros;
    }
};

} // namespace

TEST_F(StationParameters, StationWithoutItems) {
    // The texts are stored in forms the loader has to change: a lower-case port, two characters
    // where one is kept, and nulls for parity and flow control.
    station(10, "BALANCA01", 1,
            "PORTA, CARACTER_ESTAB, PARIDADE, CONTROLE_FLUXO, BITS_PARADA, VARIACAO_VERIFICACAO_PESO",
            {"com3", "EX", QVariant(), QVariant(), 1.5, 2.5});
    const TParametrizacaoPeriferico p = load(1, "BALANCA01");
    EXPECT_TRUE(p.Parametrizado);
    // With no item there is no scale model either, so the routine keeps its reset value "G".
    EXPECT_EQ(p.TipoRotinaBalanca, "G");
    EXPECT_TRUE(p.balancaComunicacao.isEmpty());
    EXPECT_EQ(p.TamanhoBuffer, 0);
    EXPECT_EQ(p.PortaComunicacao, "COM3");
    EXPECT_EQ(p.CaracterEstab, "E");
    EXPECT_EQ(p.Paridade, ppNenhum); // a null parity opens without parity
    EXPECT_EQ(p.ControleFluxo, cfNenhum);
    EXPECT_EQ(p.BitsParada, 1.5);
    // The fraction of 2.5 is lost here, while the 1.5 stop bits above keep theirs.
    EXPECT_EQ(p.VariacaoVerificacaoPeso, 2.0);
    EXPECT_EQ(p.id_parametro_balanca.toDouble(), 10.0);
    EXPECT_EQ(p.id_parametro_balanca_item.toDouble(), 0.0);

    // The load must be the last statement before this point; any query placed between them would
    // be read here instead.
    const QString sent = plant.log().texts().last();
    EXPECT_TRUE(sent.startsWith("SELECT /*ROTINASBALANCA*/"));
    EXPECT_EQ(plant.log().entries().back().value("NOME_ESTACAO"), "BALANCA01");
}

TEST_F(StationParameters, ItemOverStationAndItemOverModel) {
    // Port and speed are set on both station and item, wait time and parity on the station alone,
    // so the checks below show which source won.
    station(10, "BALANCA01", 1, "PORTA, SLEEP, BITS_SEGUNDOS, PARIDADE, PORTA_LEITOR, BALANCA",
            {"COM3", 100, 9600, "par", "com4", "Filizola"});
    item(11, 10, 1, 1,
         "PORTA, BITS_SEGUNDOS, TAMANHO_SEQ_PESAGEM, COMUNICACAO, IP, IP_PORTA, PROTOCOLO_CAPTURA_PESO",
         {"com5", 19200, 9, "I", "10.0.0.5", 4001, 2});
    const TParametrizacaoPeriferico p = load(1, "BALANCA01");
    EXPECT_EQ(p.PortaComunicacao, "COM5");
    EXPECT_EQ(p.BitsSegundos, 19200);
    EXPECT_EQ(p.TempoEspera, 100);
    EXPECT_EQ(p.Paridade, ppPar);
    EXPECT_EQ(p.PortaComunicacaoLeitor, "COM4");
    // The model's name replaces the station's own text "Filizola" and is upper-cased.
    EXPECT_EQ(p.Balanca, "TOLEDO");
    EXPECT_EQ(p.TipoRotinaBalanca, "F");
    EXPECT_EQ(p.FormaEnvioPeso, 1);
    // Start 4 comes from the model because the item leaves it null; length 9 comes from the item
    // although the model says 3.
    EXPECT_EQ(p.PosicaoInicioIndicadorPesagem, 4);
    EXPECT_EQ(p.TamanhoIndicadorPesagem, 9);
    EXPECT_EQ(p.balancaComunicacao, "I");
    EXPECT_EQ(p.balancaIP, "10.0.0.5");
    EXPECT_EQ(p.balancaIpPorta, 4001);
    // The single column PROTOCOLO_CAPTURA_PESO fills both protocol fields.
    EXPECT_EQ(p.protocoloBalancaPrix, 2);
    EXPECT_EQ(p.protocoloCapturaPeso, 2);
    EXPECT_EQ(p.id_parametro_balanca_item.toDouble(), 11.0);
}

TEST_F(StationParameters, DefaultItemOrChosenItem) {
    station(10, "BALANCA01", 1);
    item(11, 10, QVariant(), 0, "PORTA", {"COM1"});
    // A null default flag counts as default, a 0 does not, so a plain load picks item 12.
    item(12, 10, QVariant(), QVariant(), "PORTA", {"COM2"});
    EXPECT_EQ(load(1, "BALANCA01").PortaComunicacao, "COM2");
    EXPECT_EQ(load(1, "BALANCA01", 11).PortaComunicacao, "COM1");
    // An unknown item does not fall back to the default one: nothing is loaded.
    EXPECT_FALSE(load(1, "BALANCA01", 99).Parametrizado);
    EXPECT_EQ(plant.log().entries().back().value("ITEM_BALANCA"), "99");
}

TEST_F(StationParameters, UnknownStationOrCompanyLeavesTheResetRecord) {
    // These values differ from the reset ones, so any left over after the second load would show.
    station(10, "BALANCA01", 1, "PORTA, UTILIZA_ESTABILIZACAO_BALANCA, PARIDADE", {"COM3", 0, "MARCA"});
    TParametrizacaoPeriferico p;
    CarregaParametrizacaoPeriferico(1, "BALANCA01", 0, p);
    ASSERT_TRUE(p.Parametrizado);
    ASSERT_EQ(p.Paridade, ppMarca);
    // The same record is used again for a company without such a station. The loader has to clear
    // it first, or the settings of company 1 would pass for those of company 2.
    CarregaParametrizacaoPadrao(2, "BALANCA01", p);
    EXPECT_FALSE(p.Parametrizado);
    EXPECT_TRUE(p.PortaComunicacao.isEmpty());
    // The station row holds 0, so this 1 can come from the reset alone.
    EXPECT_EQ(p.UtilizaEstabilizacaoBalanca, 1);
    EXPECT_EQ(p.Paridade, ppNenhum);
    EXPECT_EQ(p.id_parametro_balanca.toDouble(), 0.0);
}

TEST_F(StationParameters, UnknownParityWordOpensWithoutParity) {
    // "Ímpar" is recognised despite its accent and mixed case, while an unmatched word falls back
    // to no parity without an error.
    station(20, "BALANCA02", 1, "PARIDADE, PARIDADE_LEITOR", {"ESPAÇO", "Ímpar"});
    const TParametrizacaoPeriferico p = load(1, "BALANCA02");
    EXPECT_EQ(p.Paridade, ppNenhum);
    EXPECT_EQ(p.ParidadeLeitor, ppImpar);
}

TEST(DemoStations, BuildWithTheDemoData) {
    QTemporaryDir folder;
    plant::BuildPlantDatabase(folder.path(), plant::DefaultScriptRoot(), true);
    {
        QSqlDatabase connection = plant::OpenPlantDatabase(folder.path(), "demo-stations");
        QSqlQuery query(connection);
        // The schema-qualified name has to be mapped before this plain Qt query can use it. The
        // ORDER BY makes the list comparison independent of storage order.
        ASSERT_TRUE(query.exec(platform::MapPlantNames(
            QStringLiteral("SELECT ESTACAO FROM VORKA_PCP.PARAMETRO_BALANCA ORDER BY ESTACAO"))));
        QStringList stations;
        while (query.next())
            stations << query.value(0).toString();
        EXPECT_EQ(stations, QStringList({"BALANCA01", "BALANCA02", "RETORNO01"}));
    }
    QSqlDatabase::removeDatabase("demo-stations");
}

TEST_F(StationParameters, DevicePathsKeepTheirCaseAndPortNamesAreUpperCased) {
    // Linux device paths are case-sensitive, so upper-casing "/dev/ttyUSB0" would name another
    // file. Names such as "com4" are still upper-cased, and both kinds are mixed across five port
    // columns.
    station(10, "BALANCA01", 1,
            "PORTA, PORTA_LEITOR, PORTA_LEITOR_2, PORTA_LEITOR_PH, EQUIP_CLAS_PORTA, BALANCA",
            {"/dev/ttyUSB0", "com4", "/dev/serial/by-id/usb-FTDI_FT232R_A1b2-if00-port0", "/dev/ttyACM1",
             "com12", "toledo"});
    const TParametrizacaoPeriferico p = load(1, "BALANCA01");
    EXPECT_EQ(p.PortaComunicacao, "/dev/ttyUSB0");
    EXPECT_EQ(p.PortaComunicacaoLeitor, "COM4");
    EXPECT_EQ(p.PortaComunicacaoLeitor2, "/dev/serial/by-id/usb-FTDI_FT232R_A1b2-if00-port0");
    EXPECT_EQ(p.PortaComunicacaoLeitorPH, "/dev/ttyACM1");
    EXPECT_EQ(p.EquipClasPortaComunicacao, "COM12");
    EXPECT_EQ(p.Balanca, "TOLEDO"); // other upper-cased texts are unchanged
}
