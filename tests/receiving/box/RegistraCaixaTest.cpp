// Box registration on the receiving detail: one call is one transaction, labels are requested
// only after its commit, and a failure anywhere leaves nothing written and prints nothing.
#include "receiving/box/RegistraCaixa.h"

#include "devices/LabelTestFixture.h"
#include "devices/U_FramePaletizar.h"
#include "plant/PlantSchema.h"
#include "platform/base/Services.h"
#include "platform/data/SchemaNames.h"
#include "receiving/support/CommitProbe.h"

#include <QSqlQuery>
#include <QThread>
#include <atomic>

using namespace plant;
using labeltest::ReadFile;
using labeltest::WaitJobs;

namespace {

// Records every message window and every message box.
class Recorder : public labeltest::MessageRecorder {
public:
    QStringList boxes;
    std::optional<int> Message(const platform::MessageRequest& request) override {
        boxes << request.text;
        return 1;
    }
};

class RegistraCaixaTest : public labeltest::LabelEngine {
protected:
    Recorder recorder;
    platform::ScopedModalHandler recorderScope{recorder};
    platform::ScopedService<platform::Clock> clock{std::make_unique<platform::FixedClock>(46008.5)};
    registrotest::CommitProbe probe{77};
    std::unique_ptr<ScopedPrintSink> sink;
    TelaRegistroCaixa tela;
    EstadoRegistroCaixa estado;
    TF_FramePaletizar frame;

    void SetUp() override {
        LabelEngine::SetUp();
        probe.folder = plant.folder();
        sink = std::make_unique<ScopedPrintSink>(probe);
        plant.session().setValue("EMPRESA", 1);
        // Products: 301 boxes of 2 per pallet; 302 labelled without barcode.
        plant.exec("INSERT INTO VORKA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, DESCRICAO, CODIGO_PRODUTO, "
                   "QUANTIDADE_CAIXA_PALLET, SEM_CODIGO_BARRAS) VALUES (301, 'CONTRA FILE', 30100, 2, 0), "
                   "(302, 'MIUDOS', 30200, 2, 1)");
        plant.exec(
            "INSERT INTO VORKA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, CODIGO_EMPRESA, TIPO_RECEPCAO, "
            "NUMERO_NOTA_ENTRADA) VALUES (77, 1, 'C', 5511)");
        plant.exec(
            "INSERT INTO VORKA_VEN.DESTINO_RECEPCAO_PRODUTO (ID_DESTINO_RECEPCAO_PRODUTO, CODIGO_DESTINO, "
            "ID_ENDERECO_ALMOXARIFADO) VALUES (4, 40, 900)");
        plant.exec("INSERT INTO VORKA_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO, CODIGO_EMPRESA, TIPO_PROCESSO) "
                   "VALUES (7, 1, 'T'), (3, 1, 'T'), (2, 2, 'T')");
        plant.exec(
            "INSERT INTO VORKA_PCP.PARAMETROS (CODIGO_EMPRESA, LAYOUT_PALLET_HOMOGENEO) VALUES (1, 50)");
        zplLayout(
            40,
            "SELECT NUMERO_CAIXA, PESO FROM VORKA_PCP.LOTE_ENTRADA WHERE ID_LOTE_ENTRADA = :ID_LOTE_ENTRADA",
            "^XA^FD<<NUMERO_CAIXA>>/<<PESO>>^FS^XZ");
        zplLayout(50, "SELECT ID_PALLET FROM VORKA_PCP.PALLET WHERE ID_PALLET = :ID_PALLET",
                  "^XA^FDP<<ID_PALLET>>^FS^XZ");

        tela.idRecepcao = 77;
        tela.tipoRecepcao = "C";
        tela.codigoAlmoxarifado = 10;
        tela.idDestinoRecepcao = 4;
        tela.numeroNotaEntrada = 5511;
        tela.codigoEmpresa = 1;
        tela.formaEntrada = "L";
        tela.imprimeEtiqueta = true;
        tela.portaImpressora = port("zebra.prn");
        tela.nomeTerminal = "BALANCA01";
        tela.frame = &frame;
        frame.porta_impressora = tela.portaImpressora;
        estado.vIdLayoutEtiqueta = 40;
    }
    void TearDown() override {
        LabelEngine::TearDown();
        sink.reset();
    }

    CaixaRegistrar caixa(const QString& numero, double peso, int quantidade = 1, double produto = 301) {
        CaixaRegistrar c;
        c.qtdEtiquetas = quantidade;
        c.tmh_NumeroCaixa = 8;
        c.numero_caixa = numero;
        c.peso = peso;
        c.sequencial_produto = produto;
        c.quantidade = 1;
        c.data_producao = 46000.75;
        c.DestinoRecepcao = 4;
        c.Id_Idioma = 0;
        c.ImprimirEtiqueta = true;
        return c;
    }
    bool registra(const CaixaRegistrar& c) {
        RegistroCaixa registro(tela, estado);
        const bool ok = registro.Registra(c);
        EXPECT_TRUE(WaitJobs());
        return ok;
    }
    int count(const QString& table) { return plant.value("SELECT COUNT(*) FROM " + table).toInt(); }
    QStringList pesos() {
        QStringList list;
        QSqlQuery q(plant.host());
        q.exec(platform::MapPlantNames(QStringLiteral(
            "SELECT PESO FROM VORKA_VEN.ITEM_RECEPCAO_PRODUTO ORDER BY ID_ITEM_RECEPCAO_PRODUTO")));
        while (q.next())
            list << QString::number(q.value(0).toDouble(), 'f', 3);
        return list;
    }
    void paletizar() {
        tela.paletizar = tela.painelPaletizar = true;
        frame.PrepararFrame(1, 301, 1, 0, 77, "R");
    }
};

// The box row each entry form writes; the box label prints once the row is
// committed, with the lot the database made for it.
TEST_F(RegistraCaixaTest, WritesTheRowAndPrintsItsLabelAfterTheCommit) {
    struct Case {
        const char* forma;
        const char* notaEsperada; // NUMERO_NOTA_ENTRADA: only the reader's rows carry the invoice
    };
    const Case cases[] = {{"L", "5511"}, {"B", "<null>"}, {"M", "<null>"}, {"P", "<null>"}, {"A", "<null>"}};
    int numero = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.forma);
        tela.formaEntrada = c.forma;
        probe.visibleAtWrite = -1;
        QFile::remove(port("zebra.prn"));
        plant.log().clear();
        const QString caixaNumero = QString::number(++numero);
        ASSERT_TRUE(registra(caixa(caixaNumero, 12.5)));
        const auto inserts = plant.log().matching("INTO VORKA_VEN.ITEM_RECEPCAO_PRODUTO");
        ASSERT_EQ(inserts.size(), 1u);
        const auto& row = inserts[0];
        EXPECT_EQ(row.value("FORMA_ENTRADA"), c.forma);
        EXPECT_EQ(row.value("NUMERO_NOTA_ENTRADA"), c.notaEsperada);
        EXPECT_EQ(row.value("NUMERO_CAIXA"), caixaNumero);
        EXPECT_EQ(row.value("PESO"), "12,5");
        EXPECT_EQ(row.value("USUARIO"), "OPERADOR");
        EXPECT_EQ(row.value("ID_IDIOMA"), "<null>");
        EXPECT_EQ(row.value("SIF"), "<null>");
        EXPECT_EQ(row.value("ID_GANCHEIRA"), "<null>");
        EXPECT_EQ(row.value("ID_PALLET"), "<null>");
        EXPECT_EQ(row.value("ETIQUETA_FORNECEDOR"), "<null>");
        EXPECT_EQ(row.value("SEQUENCIA_RASTREABILIDADE"), "<null>");
        EXPECT_EQ(row.value("NOME_TERMINAL"), "BALANCA01");
        EXPECT_EQ(plant.log().commits(), 1);
        EXPECT_EQ(ReadFile(port("zebra.prn")),
                  QByteArray("^XA^FD") + caixaNumero.toLatin1() + "/12,5^FS^XZ\r\n");
        EXPECT_EQ(probe.visibleAtWrite, numero - 100) << "the label printed before its box was committed";
        EXPECT_TRUE(estado.retornoFuncaoLDE);
        estado.retornoFuncaoLDE = false;
    }
    EXPECT_TRUE(recorder.boxes.isEmpty()) << recorder.boxes.join("|").toStdString();
}

// A failure at the second box of a hook rack with palletising on: no row, no hook rack, no
// pallet, no entry lot and no label remain, and the operator sees why.
TEST_F(RegistraCaixaTest, AFailureAtBoxTwoLeavesNothingBehind) {
    plant.exec("INSERT INTO VORKA_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO, ID_RECEPCAO_PRODUTO, "
               "SEQUENCIAL_PRODUTO, NUMERO_CAIXA, PESO) VALUES (9001, 77, 301, '00000001', 1)");
    const int lotesAntes = count("VORKA_PCP.LOTE_ENTRADA");
    tela.formaEntrada = "B";
    tela.gancheira = true;
    tela.pecasGancheira = 3;
    tela.layoutGancheira = 41;
    estado.vUtilizaGancheira = true;
    estado.peso_item = 10;
    paletizar();
    bool aposRegistro = false;
    RegistroCaixa registro(tela, estado);
    registro.AposRegistro = [&] { aposRegistro = true; };
    // Box 2 takes the box-number sequence's first value, already received.
    EXPECT_FALSE(registro.Registra(caixa("555", 3.333, 3)));
    ASSERT_TRUE(WaitJobs());
    EXPECT_TRUE(aposRegistro);
    EXPECT_EQ(count("VORKA_VEN.ITEM_RECEPCAO_PRODUTO"), 1);
    EXPECT_EQ(count("VORKA_PCP.GANCHEIRA"), 0);
    EXPECT_EQ(count("VORKA_PCP.PALLET"), 0);
    EXPECT_EQ(count("VORKA_PCP.LOTE_ENTRADA"), lotesAntes);
    EXPECT_FALSE(QFile::exists(port("zebra.prn")));
    EXPECT_EQ(plant.log().rollbacks(), 1);
    EXPECT_FALSE(estado.retornoFuncaoLDE);
    ASSERT_EQ(recorder.texts(), QStringList{"Atenção!\rEsta etiqueta já foi recepcionada!"})
        << recorder.boxes.join("|").toStdString();
    EXPECT_EQ(recorder.shown[0].size, 28);
    EXPECT_FALSE(recorder.shown[0].sound);
    ASSERT_EQ(recorder.boxes.size(), 1);
    EXPECT_TRUE(recorder.boxes[0].startsWith("Problemas ao Gravar o Item da Recepção!\r"));
}

// A hook rack's boxes carry per-box weights; under rule 0 the last takes what is left of the
// rack, under rule 1 every box keeps its rounded weight. One rack row, linked from each box.
TEST_F(RegistraCaixaTest, HookRackBoxesCarryPerBoxWeights) {
    struct Case {
        int regra;
        double peso;
        QStringList esperados;
    };
    const Case cases[] = {{0, 3.333, {"3.333", "3.333", "3.334"}}, {1, 3.3, {"3.300", "3.300", "3.300"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.regra);
        plant.exec("DELETE FROM VORKA_VEN.ITEM_RECEPCAO_PRODUTO");
        plant.exec("DELETE FROM VORKA_PCP.GANCHEIRA");
        recorder.shown.clear();
        tela.formaEntrada = "B";
        tela.gancheira = true;
        tela.pecasGancheira = 3;
        estado.vUtilizaGancheira = true;
        estado.vArredondaPesoGancheira = c.regra;
        estado.peso_item = 10;
        ASSERT_TRUE(registra(caixa(QString::number(900 + c.regra), c.peso, 3)));
        EXPECT_EQ(pesos(), c.esperados);
        EXPECT_EQ(count("VORKA_PCP.GANCHEIRA"), 1);
        EXPECT_EQ(plant
                      .value("SELECT COUNT(*) FROM VORKA_VEN.ITEM_RECEPCAO_PRODUTO I, VORKA_PCP.GANCHEIRA G "
                             "WHERE G.ID_GANCHEIRA = I.ID_GANCHEIRA AND I.QUANTIDADE_GANCHEIRA = 3 AND "
                             "G.ID_ENDERECO_ALMOXARIFADO = 900 AND G.ID_LINHA_PRODUCAO = 3")
                      .toInt(),
                  3);
        // No box labels on a rack; its own label wants the company's rack layout.
        EXPECT_FALSE(QFile::exists(port("zebra.prn")));
        EXPECT_EQ(recorder.texts(),
                  QStringList{"É necessário configurar o Layout de Gancheira no Cadastro de "
                              "\"Parâmetros da Produção\"!"});
    }
}

// Refusals that leave nothing written: a second read of the same box, an RFID product
// without a tag read, a weight of zero, a hook rack whose destination has no address.
TEST_F(RegistraCaixaTest, RefusalsWriteNothing) {
    ASSERT_TRUE(registra(caixa("321", 5)));
    plant.exec("UPDATE VORKA_VEN.DESTINO_RECEPCAO_PRODUTO SET ID_ENDERECO_ALMOXARIFADO = NULL");
    struct Case {
        const char* name;
        std::function<void(TelaRegistroCaixa&, EstadoRegistroCaixa&)> prepara;
        QString numero;
        double peso;
        QString erro; // the registration error box's reason
    };
    const Case cases[] = {
        {"duplicate", [](auto&, auto&) {}, "321", 5, "Operation aborted"},
        {"rfid without tag",
         [](auto&, auto& e) {
             e.terminal_utiliza_rfid = e.produto_utiliza_rfid = true;
             e.UltimaTag = "0";
         },
         "322", 5,
         "ATENÇÃO!  Não foi possível fazer a leitura da Tag. Verifique se a carretilha está próximo ao "
         "leitor  "
         "ou se a Tag não está danificada!"},
        {"zero weight", [](auto&, auto&) {}, "323", 0,
         "Peso inválido para a caixa 323: o peso deve ser maior que zero."},
        {"rack without address",
         [](auto& t, auto& e) {
             t.formaEntrada = "M";
             t.gancheira = true;
             e.vUtilizaGancheira = true;
         },
         "324", 5, "Operation aborted"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TelaRegistroCaixa t = tela;
        EstadoRegistroCaixa e;
        e.vIdLayoutEtiqueta = 40;
        c.prepara(t, e);
        recorder.boxes.clear();
        QFile::remove(port("zebra.prn"));
        RegistroCaixa registro(t, e);
        EXPECT_FALSE(registro.Registra(caixa(c.numero, c.peso)));
        ASSERT_TRUE(WaitJobs());
        EXPECT_EQ(count("VORKA_VEN.ITEM_RECEPCAO_PRODUTO"), 1);
        EXPECT_EQ(count("VORKA_PCP.GANCHEIRA"), 0);
        EXPECT_EQ(count("VORKA_PCP.TAG_RFID"), 0);
        EXPECT_FALSE(QFile::exists(port("zebra.prn")));
        ASSERT_FALSE(recorder.boxes.isEmpty());
        EXPECT_EQ(recorder.boxes.last(), "Problemas ao Gravar o Item da Recepção!\r" + c.erro);
    }
}

// A tag read for an RFID product is checked, linked to the box's lot and consumed.
TEST_F(RegistraCaixaTest, LinksTheTagReadToTheBoxLot) {
    estado.terminal_utiliza_rfid = estado.produto_utiliza_rfid = true;
    estado.UltimaTag = "E2000017221101441890";
    ASSERT_TRUE(registra(caixa("400", 7)));
    EXPECT_EQ(
        plant
            .value(
                "SELECT COUNT(*) FROM VORKA_PCP.TAG_RFID T, VORKA_PCP.LOTE_ENTRADA L WHERE T.RFID = "
                "'E2000017221101441890' AND T.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA AND L.NUMERO_CAIXA = '400'")
            .toInt(),
        1);
    EXPECT_EQ(estado.UltimaTag.toString(), QString());
}

// A product labelled without barcode has no entry lot: the box stays registered, the label
// message is shown and no label job starts.
TEST_F(RegistraCaixaTest, ProductWithoutEntryLotIsRegisteredWithoutLabel) {
    ASSERT_TRUE(registra(caixa("500", 8, 1, 302)));
    EXPECT_EQ(count("VORKA_VEN.ITEM_RECEPCAO_PRODUTO"), 1);
    EXPECT_FALSE(QFile::exists(port("zebra.prn")));
    ASSERT_EQ(recorder.shown.size(), 1u);
    EXPECT_EQ(recorder.shown[0].size, 23);
    EXPECT_TRUE(
        recorder.shown[0].text.startsWith("Atenção! O Cadastro do produto está com a opção \"Sem Código"));
}

// A pallet that reaches its box count with the box just registered is closed in the same
// transaction and its label printed after the commit.
TEST_F(RegistraCaixaTest, FullPalletIsClosedAndLabelledAfterTheCommit) {
    paletizar();
    tela.imprimeEtiqueta = false;
    tela.portaImpressora = port("pallet.prn");
    ASSERT_TRUE(registra([&] {
        CaixaRegistrar c = caixa("601", 10);
        c.ImprimirEtiqueta = false;
        return c;
    }()));
    const QVariant pallet = plant.value("SELECT ID_PALLET FROM VORKA_PCP.PALLET");
    ASSERT_FALSE(pallet.isNull());
    EXPECT_EQ(plant.value("SELECT SITUACAO FROM VORKA_PCP.PALLET").toString(), "I");
    EXPECT_FALSE(QFile::exists(port("pallet.prn")));
    plant.log().clear();
    CaixaRegistrar segunda = caixa("602", 10);
    segunda.ImprimirEtiqueta = false;
    ASSERT_TRUE(registra(segunda));
    EXPECT_EQ(plant.value("SELECT SITUACAO FROM VORKA_PCP.PALLET").toString(), "C");
    EXPECT_EQ(
        plant.value("SELECT COUNT(*) FROM VORKA_VEN.ITEM_RECEPCAO_PRODUTO WHERE ID_PALLET = ?", {pallet})
            .toInt(),
        2);
    EXPECT_EQ(plant.log().commits(), 1);
    EXPECT_EQ(ReadFile(port("pallet.prn")), "^XA^FDP" + pallet.toString().toLatin1() + "^FS^XZ\r\n");
    EXPECT_EQ(probe.visibleAtWrite, 2);
}

// Automatic palletising puts the box's lot on the company's receiving pallet; a pallet bound
// to another product refuses it unless the product is listed as similar.
TEST_F(RegistraCaixaTest, AutomaticPalletisingChecksThePalletProduct) {
    plant.exec("INSERT INTO VORKA_PCP.PALLET (ID_PALLET, SEQUENCIAL_PRODUTO, SITUACAO, TIPO) VALUES (88, "
               "302, 'I', 'N')");
    tela.idPalletRecepcao = 88;
    CaixaRegistrar c = caixa("701", 4);
    c.ImprimirEtiqueta = false;
    c.PalletizarAutomatico = true;
    ASSERT_TRUE(registra(c));
    ASSERT_EQ(recorder.texts(),
              QStringList{"Não é possível inserir este produto no pallet 88!\rPallet permite "
                          "somente o Produto 30200!\rPalletização não efetuada !"});
    EXPECT_EQ(recorder.shown[0].size, 22);
    EXPECT_EQ(plant.value("SELECT COUNT(*) FROM VORKA_PCP.LOTE_ENTRADA WHERE ID_PALLET = 88").toInt(), 0);

    plant.exec(
        "INSERT INTO VORKA_VEN.PRODUTO_SIMILAR_PALLET (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_SIMILAR) "
        "VALUES (301, 302)");
    recorder.shown.clear();
    c.numero_caixa = "702";
    ASSERT_TRUE(registra(c));
    EXPECT_TRUE(recorder.shown.empty()) << recorder.texts().join("|").toStdString();
    EXPECT_EQ(plant.value("SELECT NUMERO_CAIXA FROM VORKA_PCP.LOTE_ENTRADA WHERE ID_PALLET = 88").toString(),
              "702");
}

} // namespace
