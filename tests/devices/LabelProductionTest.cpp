// The production side of labels: slaughter-lot pieces, shelf slots, reprocessing and its undo,
// second copies, origin tracing, slaughter-record marks.
#include "LabelTestFixture.h"
#include "devices/U_RastreioOrigem.h"

using namespace plant;
using namespace labeltest;

namespace {

class LabelProduction : public LabelEngine {
protected:
    TEtiqueta lotRequest(const QString& box) {
        TEtiqueta etq;
        etq.geraLoteEntrada = true;
        etq.numeroCaixa = box;
        etq.qtdEtiquetas = 1;
        etq.sequencialProduto = 9;
        etq.dataValidade = platform::FromQDateTime(QDateTime::currentDateTime()) + 30;
        return etq;
    }
    void nextLot(int id) {
        plant.exec("UPDATE main.PLANT_SEQUENCE SET LAST_VALUE = ? WHERE NAME = 'VORKA_PCP.SQ_LOTE_ENTRADA'",
                   {id - 1});
    }
    int sequence(const char* name) { return static_cast<int>(plant.sequence(QString::fromLatin1(name))); }
};

} // namespace

// Two slaughter lots, the first already linked to the new lot: its count grows, the second is
// inserted; a sequence value is drawn for each.
TEST_F(LabelProduction, SlaughterLotPieces) {
    nextLot(100);
    plant.exec("INSERT INTO VORKA_PCP.LOTE_ENTRADA_LOTE_ABATE VALUES (1, 100, 7, 2)");
    TEtiqueta etq = lotRequest("CX1");
    etq.atualizaLoteAbate = 1;
    etq.listaLoteAbate = std::make_shared<std::vector<TLoteAbate>>(
        std::vector<TLoteAbate>{{QVariant(7), QVariant(3)}, {QVariant(8), QVariant(4)}});
    const int before = sequence("VORKA_PCP.SQ_LOTE_ENTRADA_LOTE_ABATE");
    TGeraEtiquetaTesteira::CriarEtq(etq, false);
    ASSERT_TRUE(WaitJobs());
    EXPECT_EQ(
        plant.value("SELECT QUANTIDADE_PECA FROM VORKA_PCP.LOTE_ENTRADA_LOTE_ABATE WHERE ID_LOTE_ABATE = 7")
            .toInt(),
        5);
    EXPECT_EQ(
        plant
            .value(
                "SELECT QUANTIDADE_PECA FROM VORKA_PCP.LOTE_ENTRADA_LOTE_ABATE WHERE ID_LOTE_ENTRADA = 100 "
                "AND ID_LOTE_ABATE = 8")
            .toInt(),
        4);
    EXPECT_EQ(sequence("VORKA_PCP.SQ_LOTE_ENTRADA_LOTE_ABATE"), before + 2);
    EXPECT_TRUE(messages.shown.empty()) << messages.texts().join("|").toStdString();
}

// Shelf slots: empty shelves take the first free slot of order 1 (lowest corridor, then shelf
// number); once a shelf's last slot is taken, the lowest free order of each shelf number.
TEST_F(LabelProduction, ShelfSlots) {
    // Product 9: shelf numbers 1 and 2 in corridor 2, shelf number 3 in corridor 1; three
    // slots each (orders 1..3); shelf 10 has no product.
    const int shelves[][3] = {{11, 1, 2}, {12, 2, 2}, {13, 3, 1}};
    int slot = 0;
    for (const auto& shelf : shelves) {
        plant.exec("INSERT INTO VORKA_PCP.PRATELEIRA VALUES (?, ?, ?, 9)", {shelf[0], shelf[1], shelf[2]});
        for (int order = 1; order <= 3; ++order)
            plant.exec("INSERT INTO VORKA_PCP.ITEM_PRATELEIRA VALUES (?, ?, ?, NULL)",
                       {++slot, shelf[0], order});
    }
    plant.exec("INSERT INTO VORKA_PCP.PRATELEIRA VALUES (10, 1, 1, NULL)");
    plant.exec("INSERT INTO VORKA_PCP.ITEM_PRATELEIRA VALUES (100, 10, 1, NULL)");
    const auto place = [&](const QString& box, const QString& kind) {
        TEtiqueta etq = lotRequest(box);
        etq.atualizaPrateleira = true;
        etq.tipoPrateleira = kind;
        TGeraEtiquetaTesteira::CriarEtq(etq, false);
        EXPECT_TRUE(WaitJobs());
        return plant
            .value("SELECT I.ID_ITEM_PRATELEIRA FROM VORKA_PCP.ITEM_PRATELEIRA I, VORKA_PCP.LOTE_ENTRADA L "
                   "WHERE L.ID_LOTE_ENTRADA = I.ID_LOTE_ENTRADA AND L.NUMERO_CAIXA = ?",
                   {box})
            .toInt();
    };
    EXPECT_EQ(place("B1", "P"), 7);   // corridor 1, order 1
    EXPECT_EQ(place("B2", "P"), 8);   // the next order (2), corridor 1 first
    EXPECT_EQ(place("B3", "A"), 100); // shelves without product
    EXPECT_EQ(place("B4", "X"), 0);   // other kinds: no slot
    // The last slot of shelf number 2 taken: each shelf number's lowest free order counts.
    plant.exec("UPDATE VORKA_PCP.ITEM_PRATELEIRA SET ID_LOTE_ENTRADA = 999 WHERE ID_ITEM_PRATELEIRA = 6");
    // Candidates: shelf number 1 order 1 (slot 1), number 2 order 1 (slot 4), number 3 order 3
    // (slot 9); corridor 1 comes first.
    EXPECT_EQ(place("B5", "P"), 9);
    plant.exec("UPDATE VORKA_PCP.ITEM_PRATELEIRA SET ID_LOTE_ENTRADA = 998 WHERE ID_ITEM_PRATELEIRA = 9");
    EXPECT_EQ(place("B6", "P"), 1); // then shelf number 1 before number 2 in corridor 2
    EXPECT_TRUE(messages.shown.empty()) << messages.texts().join("|").toStdString();
}

// Reprocessing marks the earlier lot and writes its stock movement with the seventeen
// arguments; a later failure of the label undoes exactly that: flags, movement, the new lot.
TEST_F(LabelProduction, ReprocessingAndItsUndo) {
    JobLogs jobs;
    plant.exec("INSERT INTO VORKA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, CODIGO_MATERIAL) VALUES "
               "(9, 'P1', 4)");
    plant.exec("INSERT INTO VORKA_MAT.MATERIAL (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO) VALUES (4, 21)");
    plant.exec(
        "INSERT INTO VORKA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, NUMERO_CAIXA, SEQUENCIAL_PRODUTO, PESO, "
        "TIPO_MOVIMENTO, ESPECIE_MOVIMENTO, DATA_PRODUCAO) VALUES (50, 'OLD', 9, 12.5, 3, 'E', 46000)");
    plant.exec(
        "INSERT INTO VORKA_PCP.CONTA_CORRENTE_LOTE (ID_CONTA_CORRENTE_LOTE, ID_LOTE_ENTRADA, DATA_CRIACAO) "
        "VALUES (-1, 50, julianday('now', 'localtime') - 2415018.5)");
    TEtiqueta etq = lotRequest("NEW");
    etq.reprocessamento = 1;
    etq.idLoteAnteriorRep = 50;
    TGeraEtiquetaTesteira::CriarEtq(etq, false);
    ASSERT_TRUE(WaitJobs());
    EXPECT_EQ(
        plant
            .value(
                "SELECT REPROCESSAMENTO || CANCELADO FROM VORKA_PCP.LOTE_ENTRADA WHERE ID_LOTE_ENTRADA = 50")
            .toString(),
        "11");
    const auto calls = jobs.matching("pkg_conta_corrente_lote.incluir");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].value("id_lote"), "50");
    EXPECT_EQ(calls[0].value("codigo_almoxarifado"), "21");
    EXPECT_EQ(calls[0].value("numero_caixa"), "OLD");
    EXPECT_EQ(plant
                  .value("SELECT COUNT(*) FROM VORKA_PCP.CONTA_CORRENTE_LOTE WHERE ENTRADA_SAIDA = 'S' AND "
                         "ID_LOTE_ENTRADA = 50 AND ID_LOTE_ORIGEM = 50 AND PESO = 12.5")
                  .toInt(),
              1);

    // The same label again, now failing at its slaughter-lot count.
    plant.exec(
        "UPDATE VORKA_PCP.LOTE_ENTRADA SET REPROCESSAMENTO = 0, CANCELADO = 0 WHERE ID_LOTE_ENTRADA = 50");
    jobs.prepare = [](testsupport::StatementLog& log) {
        log.scriptError("lote_entrada_lote_abate", "ORA-02291: integrity constraint violated");
    };
    etq.numeroCaixa = "NEW2";
    etq.atualizaLoteAbate = 1;
    etq.listaLoteAbate =
        std::make_shared<std::vector<TLoteAbate>>(std::vector<TLoteAbate>{{QVariant(7), QVariant(1)}});
    TGeraEtiquetaTesteira::CriarEtq(etq, false);
    ASSERT_TRUE(WaitJobs());
    EXPECT_EQ(
        plant
            .value(
                "SELECT REPROCESSAMENTO || CANCELADO FROM VORKA_PCP.LOTE_ENTRADA WHERE ID_LOTE_ENTRADA = 50")
            .toString(),
        "00");
    EXPECT_EQ(plant.value("SELECT COUNT(*) FROM VORKA_PCP.LOTE_ENTRADA WHERE NUMERO_CAIXA = 'NEW2'").toInt(),
              0);
    // The first label's movement and the one before both stay; only this label's is gone.
    EXPECT_EQ(
        plant.value("SELECT COUNT(*) FROM VORKA_PCP.CONTA_CORRENTE_LOTE WHERE ID_LOTE_ENTRADA = 50").toInt(),
        2);
    EXPECT_EQ(
        plant.value("SELECT COUNT(*) FROM VORKA_PCP.CONTA_CORRENTE_LOTE WHERE ID_CONTA_CORRENTE_LOTE = -1")
            .toInt(),
        1);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].text.startsWith("Problemas ao gerar Etiqueta Testeira! \n"));
    const auto cancel = jobs.matching("v_cancelando_impressao := 1");
    ASSERT_EQ(cancel.size(), 1u);
    EXPECT_TRUE(cancel[0].value("motivo").startsWith("06-Problemas ao gerar Etiqueta Testeira!"));
}

// A second copy whose print fails: the SEGUNDA_VIA row stays, segunda_via returns to 0.
TEST_F(LabelProduction, SecondCopyWhosePrintFails) {
    plant.exec("INSERT INTO VORKA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, NUMERO_CAIXA) VALUES (60, 'CX60')");
    zplLayout(41, "SELECT NUMERO_CAIXA FROM VORKA_PCP.LOTE_ENTRADA WHERE ID_LOTE_ENTRADA = :ID_LOTE_ENTRADA",
              "^XA^FD<<NUMERO_CAIXA>>^FS^XZ");
    for (const bool fails : {false, true}) {
        TEtiqueta etq = printOnly(41, fails ? "/nonexistent-folder/x.prn" : port("segunda.prn"));
        etq.seta2ViaImpressa = true;
        etq.idMotivoSegundaVia = 3;
        etq.idLoteEntrada = 60;
        etq.numeroCaixa = "CX60";
        etq.nomeTerminal = "BALANCA01";
        TGeraEtiquetaTesteira::CriarEtq(etq, false);
        ASSERT_TRUE(WaitJobs());
        EXPECT_EQ(
            plant.value("SELECT SEGUNDA_VIA FROM VORKA_PCP.LOTE_ENTRADA WHERE ID_LOTE_ENTRADA = 60").toInt(),
            fails ? 0 : 1);
    }
    EXPECT_EQ(plant
                  .value("SELECT COUNT(*) FROM VORKA_PCP.SEGUNDA_VIA WHERE ID_LOTE_ENTRADA = 60 AND "
                         "ID_MOTIVO_SEGUNDA_VIA = 3 AND ESTACAO = 'BALANCA01'")
                  .toInt(),
              2);
    EXPECT_EQ(ReadFile(port("segunda.prn")), QByteArray("^XA^FDCX60^FS^XZ\r\n"));
    EXPECT_EQ(
        messages.texts(),
        QStringList{"Problemas ao abrir conexão com a porta /nonexistent-folder/x.prn da impressora !"});
}

// Origin tracing: received minus produced, returns not produced; the label is refused only for
// a kilogram item whose balance it exceeds.
TEST_F(LabelProduction, OriginTracingBalance) {
    plant.exec(
        "INSERT INTO VORKA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, DATA_RECEPCAO, TIPO_CERTIFICADO, "
        "CERTIFICADO_SANITARIO) VALUES (70, 46000, 'CSI', '123')");
    plant.exec(
        "INSERT INTO VORKA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, CODIGO_UNIDADE_MEDIDA) VALUES "
        "(9, 'P1', 'kg'), (10, 'P2', 'UN')");
    plant.exec(
        "INSERT INTO VORKA_PCP.RECEPCAO_ITEM_RASTREADO (ID_RECEPCAO_ITEM_RASTREADO, ID_RECEPCAO_PRODUTO, "
        "SEQUENCIAL_PRODUTO) VALUES (80, 70, 9), (81, 70, 10), (82, 70, 9)");
    // Item 80: 100 kg received, 95 produced, 7 returned; item 81 the same in units.
    for (const int item : {80, 81}) {
        plant.exec("INSERT INTO VORKA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_RASTREIO_ORIGEM, PESO, "
                   "ID_ITEM_RECEPCAO_PRODUTO) VALUES (?, ?, 100, 1)",
                   {item * 10, item});
        plant.exec(
            "INSERT INTO VORKA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_RASTREIO_ORIGEM, PESO, ID_TABELA_PCP) "
            "VALUES (?, ?, 95, 5)",
            {item * 10 + 1, item});
        plant.exec(
            "INSERT INTO VORKA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_RASTREIO_ORIGEM, PESO, ID_TABELA_PCP, "
            "ID_ITEM_LOTE_DEVOLUCAO) VALUES (?, ?, 7, 5, 1)",
            {item * 10 + 2, item});
    }
    const TRastreioOrigem item = RetornaRastreioOrigem(80);
    EXPECT_EQ(item.idOrdemRecebimento, 70);
    EXPECT_EQ(item.pesoRecepcionado, 100);
    EXPECT_EQ(item.pesoProduzido, 95);
    EXPECT_EQ(item.saldoProduzir, 5);
    EXPECT_EQ(item.unidadeMedida, "kg");
    const TRastreioOrigem none = RetornaRastreioOrigem(82);
    EXPECT_EQ(none.saldoProduzir, 0);
    EXPECT_TRUE(none.unidadeMedida.isEmpty());

    struct Case {
        int item;
        double weight;
        bool refused;
    };
    const Case cases[] = {{80, 5, false}, {80, 5.01, true}, {81, 50, false}, {82, 1, false}};
    for (const Case& c : cases) {
        TEtiqueta etq;
        etq.idRastreioOrigem = c.item;
        etq.pesoLiquido = c.weight;
        EXPECT_EQ(Validates(etq), !c.refused) << c.item << " " << c.weight;
        if (c.refused) {
            ASSERT_EQ(messages.shown.size(), 1u);
            EXPECT_EQ(
                messages.shown[0].text,
                "Atenção! Saldo a produzir insuficiente! Quantidade recepcionada: 100,00 Kg, Quantidade "
                "Produzida 95,00 Kg. Ordem de Recebimento 70 de 09/12/2025 ID. Rastreio: 80");
            EXPECT_EQ(messages.shown[0].size, 18);
        }
    }
}

// A generic order item is closed when this label reaches its quantity with tolerance, and only
// when every check passed.
TEST_F(LabelProduction, GenericItemClosedAfterEveryCheck) {
    plant.exec("INSERT INTO VORKA_PCP.TABELA_PCP (ID_TABELA_PCP) VALUES (50)");
    plant.exec("INSERT INTO VORKA_PCP.PARAMETRO_LOTE VALUES (1, 77)");
    plant.exec("INSERT INTO VORKA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO) VALUES (9, 'P1')");
    plant.exec(
        "INSERT INTO VORKA_PCP.ITEM_TABELA_PCP (ID_ITEM_TABELA_PCP, ID_TABELA_PCP, SEQUENCIAL_PRODUTO, "
        "SITUACAO, QUANTIDADE_PRODUZIR, TOLERANCIA) VALUES (60, 50, 9, 'A', 100, 10)");
    for (int i = 1; i <= 109; ++i)
        plant.exec("INSERT INTO VORKA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_ITEM_TABELA_PCP) VALUES (?, 60)",
                   {i});
    const auto label = [&](bool validLanguage) {
        TEtiqueta etq;
        etq.idTabelaPcp = 50;
        etq.idItemTabelaPcp = 60;
        etq.numeroLote = 77;
        etq.codigoProduto = "P1";
        etq.sequencialProduto = 9;
        etq.unidadeMedidaProduto = "U";
        etq.qtdPC = 1;
        etq.OrdemProducaoGenerica = true;
        etq.validaIdiomaProduto = !validLanguage;
        etq.idIdioma = 1;
        etq.dataValidade = platform::FromQDateTime(QDateTime::currentDateTime()) + 1;
        TGeraEtiquetaTesteira job(etq, false, {});
        job.validouEtq = true;
        job.ValidaEtiqueta();
        return plant.value("SELECT SITUACAO FROM VORKA_PCP.ITEM_TABELA_PCP WHERE ID_ITEM_TABELA_PCP = 60")
            .toString();
    };
    EXPECT_EQ(label(true), "A"); // 110 units: not above 110
    plant.exec("INSERT INTO VORKA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_ITEM_TABELA_PCP) VALUES (110, 60)");
    EXPECT_EQ(label(false), "A"); // 111 units, but the language check refused the label
    EXPECT_EQ(label(true), "C");  // 111 units
}

// A numbering failure fails the label with a message; no lot and no label carry an empty
// box number.
TEST_F(LabelProduction, NumberingFailureFailsTheLabel) {
    JobLogs jobs;
    plant.exec("INSERT INTO VORKA_FIS.EMPRESA (CODIGO_EMPRESA) VALUES (3)");
    plant.exec("INSERT INTO VORKA_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO, CODIGO_FABRICA, CODIGO_EMPRESA) "
               "VALUES (4, NULL, 3)");
    plant.exec("INSERT INTO VORKA_PCP.PARAMETRO_NUMERO_ETIQUETA VALUES (3, '000000', 1)");
    zplLayout(42, "SELECT :NUMERO_CAIXA N FROM DUAL", "^XA<<N>>^XZ");
    TEtiqueta etq = lotRequest(QString());
    etq.idLinhaProducao = 4;
    etq.imprimeTesteira = true;
    etq.idLayoutImpressao = 42;
    etq.portaImpressora = port("n.prn");
    TGeraEtiquetaTesteira::CriarEtq(etq, false);
    ASSERT_TRUE(WaitJobs());
    EXPECT_EQ(messages.texts(),
              QStringList{"Problemas ao gerar o número da caixa!\nVerifique a numeração de etiquetas "
                          "da empresa."});
    EXPECT_EQ(plant.value("SELECT COUNT(*) FROM VORKA_PCP.LOTE_ENTRADA").toInt(), 0);
    EXPECT_TRUE(jobs.matching("insert into vorka_pcp.lote_entrada").empty());
    EXPECT_FALSE(QFile::exists(port("n.prn")));
}

// A failed shelf step cancels the label ("01-" and the database's text) with a message: its lot
// is deleted, its slot freed, nothing prints.
TEST_F(LabelProduction, ShelfFailureCancelsTheLabel) {
    JobLogs jobs;
    jobs.prepare = [](testsupport::StatementLog& log) {
        log.scriptError("update vorka_pcp.item_prateleira set id_lote_entrada = :id_lote_entrada",
                        "ORA-00054: resource busy");
    };
    plant.exec("INSERT INTO VORKA_PCP.PRATELEIRA VALUES (11, 1, 1, 9)");
    plant.exec("INSERT INTO VORKA_PCP.ITEM_PRATELEIRA VALUES (1, 11, 1, NULL)");
    zplLayout(43, "SELECT :NUMERO_CAIXA N FROM DUAL", "^XA<<N>>^XZ");
    TEtiqueta etq = lotRequest("CX1");
    etq.atualizaPrateleira = true;
    etq.tipoPrateleira = "P";
    etq.imprimeTesteira = true;
    etq.idLayoutImpressao = 43;
    etq.portaImpressora = port("s.prn");
    TGeraEtiquetaTesteira::CriarEtq(etq, false);
    ASSERT_TRUE(WaitJobs());
    EXPECT_EQ(
        messages.texts(),
        QStringList{
            "Problemas ao alocar a caixa na prateleira! Etiqueta cancelada.\nORA-00054: resource busy"});
    EXPECT_EQ(plant.value("SELECT COUNT(*) FROM VORKA_PCP.LOTE_ENTRADA").toInt(), 0);
    EXPECT_TRUE(plant.value("SELECT ID_LOTE_ENTRADA FROM VORKA_PCP.ITEM_PRATELEIRA").isNull());
    EXPECT_FALSE(QFile::exists(port("s.prn")));
    const auto cancel = jobs.matching("v_cancelando_impressao := 1");
    ASSERT_EQ(cancel.size(), 1u);
    EXPECT_EQ(cancel[0].value("motivo"), "01-ORA-00054: resource busy");
    const auto freed = jobs.matching("set id_lote_entrada = null");
    ASSERT_EQ(freed.size(), 1u);
    EXPECT_FALSE(freed[0].value("id_lote_entrada").isEmpty());
}

// Internal labels linked to the new lot, one update per row of the caller's dataset, which is
// reopened on the UI thread afterwards.
TEST_F(LabelProduction, InternalLabelsLinkedToTheLot) {
    plant.exec("INSERT INTO VORKA_PCP.ETIQUETA_INTERNA (ID_ETIQUETA_INTERNA) VALUES (1), (2), (3)");
    nextLot(200);
    platform::Query internas("Data_Base");
    internas.SQL().Add(
        "SELECT ID_ETIQUETA_INTERNA ID FROM VORKA_PCP.ETIQUETA_INTERNA WHERE ID_ETIQUETA_INTERNA <= 2");
    internas.Open();
    int reopened = 0;
    internas.AfterOpen = [&](platform::Query&) { ++reopened; };
    TEtiqueta etq = lotRequest("CX1");
    etq.Q_EtiquetaInterna = &internas;
    TGeraEtiquetaTesteira::CriarEtq(etq, false);
    ASSERT_TRUE(WaitJobs());
    EXPECT_EQ(
        plant
            .value("SELECT GROUP_CONCAT(IFNULL(ID_LOTE_ENTRADA, '-'), ',') FROM (SELECT ID_LOTE_ENTRADA FROM "
                   "VORKA_PCP.ETIQUETA_INTERNA ORDER BY ID_ETIQUETA_INTERNA)")
            .toString(),
        "200,200,-");
    EXPECT_EQ(reopened, 1);
    EXPECT_TRUE(messages.shown.empty()) << messages.texts().join("|").toStdString();
}
