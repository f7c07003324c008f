#include "LabelTestFixture.h"

using namespace plant;
using namespace labeltest;

// Placeholders: present by exact case, replaced ignoring case; "<<UNICODE " decodes UTF-16
// hex; printer commands in values are neutralised.
TEST(ZplTemplate, FillsPlaceholders) {
    struct Case {
        const char* name;
        QString model;
        std::vector<std::pair<QString, QString>> columns;
        QString expected;
    };
    const Case cases[] = {
        {"twice", "^FD<<PESO>>^FS^FD<<PESO>>^FS", {{"PESO", "12,5"}}, "^FD12,5^FS^FD12,5^FS"},
        {"lower case only is left", "^FD<<peso>>^FS", {{"PESO", "12,5"}}, "^FD<<peso>>^FS"},
        {"present once, other case replaced too", "<<PESO>>|<<Peso>>", {{"PESO", "1"}}, "1|1"},
        {"unicode", "^FD<<UNICODE NOME>>^FS", {{"NOME", "43006F007200740065002000E300"}}, "^FDCorte ã^FS"},
        {"commands neutralised", "^FD<<NOME>>^FS", {{"NOME", "A^XZ~JR\nB"}}, "^FDA XZ JR B^FS"},
        {"template untouched by a missing column", "^FD<<LOTE>>^FS", {{"PESO", "1"}}, "^FD<<LOTE>>^FS"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PreencheTemplateZPL(c.model, c.columns), c.expected) << c.name;
}

// A box label through the whole job: the layout's query reads the lot, the template is filled
// and written to a file port as UTF-8 with a line break.
TEST_F(LabelEngine, BoxLabelToFilePort) {
    JobLogs jobs;
    plant.exec("INSERT INTO VORKA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, NUMERO_CAIXA, PESO) VALUES (5, "
               "'00000123', 12.5)");
    zplLayout(
        10, "SELECT PESO, NUMERO_CAIXA FROM VORKA_PCP.LOTE_ENTRADA WHERE ID_LOTE_ENTRADA = :ID_LOTE_ENTRADA",
        "^XA^FO50,50^FD<<PESO>>^FS^FO50,100^FD<<NUMERO_CAIXA>>^FS^FDAçúcar<<peso>>^FS^XZ");
    TEtiqueta etq = printOnly(10, port("zebra.prn"));
    etq.idLoteEntrada = 5;
    etq.numeroCaixa = "00000123";
    ASSERT_NE(TGeraEtiquetaTesteira::CriarEtq(etq, false), nullptr);
    ASSERT_TRUE(WaitJobs());
    EXPECT_EQ(ReadFile(port("zebra.prn")),
              QByteArray("^XA^FO50,50^FD12,5^FS^FO50,100^FD00000123^FS^FDA\xC3\xA7\xC3\xBA"
                         "car12,5^FS^XZ\r\n"));
    EXPECT_TRUE(messages.shown.empty()) << messages.texts().join("|").toStdString();
    const auto select = jobs.matching("FROM VORKA_VEN.LAYOUT_EXP");
    ASSERT_FALSE(select.empty());
    EXPECT_TRUE(select.front().text.startsWith("/*PRG #8214*/"));
}

// The ZPL path's refusals: each names the layout, nothing is written.
TEST_F(LabelEngine, ZplFailuresNameTheLayout) {
    struct Case {
        const char* name;
        QString sql;
        QString model;
        QString resolution; // station row; empty: none
        QString message;
    };
    const Case cases[] = {
        {"unknown parameter", "SELECT 1 X FROM DUAL WHERE 1 = :LOTE", "^XA<<X>>^XZ", "",
         "Parâmetro (LOTE) informado no SQL do Layout de Etiqueta (15) não previsto na Rotina de Impressão"},
        {"empty template", "SELECT 1 X FROM DUAL", " ", "",
         "O campo Código ZPL 203 dpi do Layout Etiqueta (15) está vazio. Por favor verifique."},
        {"no rows", "SELECT 1 X FROM DUAL WHERE 1 = 0", "^XA<<X>>^XZ", "",
         "O SQL do Layout Etiqueta (15) não retornou dados. Etiqueta não impressa."},
        {"resolution", "SELECT 1 X FROM DUAL", "^XA<<X>>^XZ", "7",
         "Resolução da impressora (7) não prevista para o Layout Etiqueta (15). Etiqueta não impressa. Por "
         "favor "
         "verifique."},
    };
    for (const Case& c : cases) {
        plant.exec("DELETE FROM VORKA_VEN.LAYOUT_EXP");
        plant.exec("DELETE FROM VORKA_PCP.PARAMETRO_BALANCA");
        zplLayout(15, c.sql, c.model);
        if (!c.resolution.isEmpty())
            plant.exec(
                "INSERT INTO VORKA_PCP.PARAMETRO_BALANCA (ID_PARAMETRO_BALANCA, ESTACAO, CODIGO_EMPRESA, "
                "RESOLUCAO_IMPRESSORA_ZEBRA) VALUES (1, 'BALANCA01', 1, ?)",
                {c.resolution});
        messages.shown.clear();
        const QString target = port(QString::fromLatin1(c.name));
        TGeraEtiquetaTesteira::CriarEtq(printOnly(15, target), false);
        ASSERT_TRUE(WaitJobs());
        ASSERT_EQ(messages.shown.size(), 1u) << c.name;
        EXPECT_EQ(messages.shown[0].text, c.message) << c.name;
        EXPECT_EQ(messages.shown[0].size, 20) << c.name;
        EXPECT_TRUE(messages.shown[0].sound) << c.name;
        EXPECT_FALSE(QFile::exists(target)) << c.name;
    }
}

// A job asked for inside the requester's open transaction starts at its commit and is dropped
// at its rollback.
TEST_F(LabelEngine, JobWaitsForRequesterCommit) {
    zplLayout(20, "SELECT NUMERO_CAIXA FROM VORKA_PCP.LOTE_ENTRADA WHERE ID_LOTE_ENTRADA = :ID_LOTE_ENTRADA",
              "^XA^FD<<NUMERO_CAIXA>>^FS^XZ");
    for (const bool commit : {true, false}) {
        platform::Database& requester = plant.database();
        requester.StartTransaction();
        platform::Query insert("Data_Base");
        insert.SQL().Add(
            "INSERT INTO VORKA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, NUMERO_CAIXA) VALUES (:id, :caixa)");
        insert.ParamByName("id").SetAsFloat(commit ? 30 : 31);
        insert.ParamByName("caixa").SetAsString(commit ? "A30" : "A31");
        insert.ExecSQL();
        TEtiqueta etq = printOnly(20, port(commit ? "committed.prn" : "rolledback.prn"));
        etq.idLoteEntrada = commit ? 30 : 31;
        etq.numeroCaixa = "ISENTO";
        TGeraEtiquetaTesteira::CriarEtq(etq, false);
        devicetest::pump(300);
        EXPECT_EQ(TGeraEtiquetaTesteira::JobsAtivos(), 1);
        EXPECT_FALSE(QFile::exists(port(commit ? "committed.prn" : "rolledback.prn")));
        commit ? requester.Commit() : requester.Rollback();
        ASSERT_TRUE(WaitJobs());
    }
    EXPECT_EQ(ReadFile(port("committed.prn")), QByteArray("^XA^FDA30^FS^XZ\r\n"));
    EXPECT_FALSE(QFile::exists(port("rolledback.prn")));
    EXPECT_TRUE(messages.shown.empty()) << messages.texts().join("|").toStdString();
}

// Box numbers: the mask of the company of the production line, the factory code appended when
// asked; a failure gives no number.
TEST_F(LabelEngine, BoxNumbering) {
    struct Case {
        const char* name;
        bool numberingRow;
        QString mask;
        int printCompany;
        QString factory; // null: no factory code
        QString expected;
    };
    const Case cases[] = {
        {"no numbering row", false, "", 0, "7", "00000123"},
        {"mask and factory", true, "000000", 1, "7", "001123007"},
        {"no factory code", true, "000000", 1, QString(), ""},
    };
    // Each case restarts the box sequence after its own value (a sequence restarts when its
    // LAST_VALUE is set anew): 123, 1123, 2123.
    int restart = 122;
    for (const Case& c : cases) {
        plant.exec("DELETE FROM VORKA_PCP.PARAMETRO_NUMERO_ETIQUETA");
        plant.exec("DELETE FROM VORKA_PCP.LINHA_PRODUCAO");
        plant.exec("DELETE FROM VORKA_FIS.EMPRESA");
        plant.exec("UPDATE main.PLANT_SEQUENCE SET LAST_VALUE = ? WHERE NAME = 'VORKA_PCP.SQ_NUMERO_CAIXA'",
                   {restart});
        restart += 1000;
        plant.exec("INSERT INTO VORKA_FIS.EMPRESA (CODIGO_EMPRESA, SIF) VALUES (3, '1234')");
        plant.exec("INSERT INTO VORKA_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO, CODIGO_FABRICA, CODIGO_EMPRESA) "
                   "VALUES (4, ?, 3)",
                   {c.factory.isNull() ? QVariant() : QVariant(c.factory)});
        if (c.numberingRow)
            plant.exec("INSERT INTO VORKA_PCP.PARAMETRO_NUMERO_ETIQUETA VALUES (3, ?, ?)",
                       {c.mask, c.printCompany});
        TEtiqueta etq;
        etq.idLinhaProducao = 4;
        TGeraEtiquetaTesteira job(etq, false, {});
        EXPECT_EQ(job.GeraNumeroCaixa(), c.expected) << c.name;
    }
}

// The checks of a label, each with its text and font size; the operations "RE" and "RP" and
// origin "T" skip the order checks.
TEST_F(LabelEngine, ValidationChecks) {
    plant.exec("INSERT INTO VORKA_PCP.TABELA_PCP (ID_TABELA_PCP) VALUES (50)");
    plant.exec("INSERT INTO VORKA_PCP.PARAMETRO_LOTE (ID_PARAMETRO_LOTE, NUMERO_LOTE) VALUES (1, 77)");
    // Items of order 50 for product P1: paused, concluded, and active with manual production.
    plant.exec("INSERT INTO VORKA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO) VALUES (9, 'P1')");
    plant.exec(
        "INSERT INTO VORKA_PCP.ITEM_TABELA_PCP (ID_ITEM_TABELA_PCP, ID_TABELA_PCP, SEQUENCIAL_PRODUTO, "
        "SITUACAO, QUANTIDADE_PRODUZIDA) VALUES (61, 50, 9, 'P', 0), (62, 50, 9, 'C', 0), "
        "(63, 50, 9, 'A', 2)");
    plant.exec("INSERT INTO VORKA_VEN.PRODUTO_PCP (SEQUENCIAL_PRODUTO, ID_IDIOMA, DESCRICAO) VALUES (9, 1, "
               "'PICANHA')");
    const double tomorrow = platform::FromQDateTime(QDateTime::currentDateTime()) + 1;
    const auto valid = [&] {
        TEtiqueta e;
        e.idTabelaPcp = 50;
        e.numeroLote = 77;
        e.codigoProduto = "P1";
        e.qtdPC = 4;
        e.pesoLiquido = 10;
        e.dataValidade = tomorrow;
        return e;
    };
    struct Case {
        const char* name;
        std::function<void(TEtiqueta&)> change;
        QString message; // empty: passes
        int size;
    };
    const std::vector<Case> cases = {
        {"valid", [](TEtiqueta&) {}, "", 0},
        {"no order", [](TEtiqueta& e) { e.idTabelaPcp = 51; },
         "Ordem de Produção não informada!\nÉ necessário Informar!", 24},
        {"no order but RE",
         [](TEtiqueta& e) {
             e.idTabelaPcp = 51;
             e.operacaoProcessoTela = "RE";
         },
         "", 0},
        {"no lot", [](TEtiqueta& e) { e.numeroLote = 78; }, "Informe o Lote!", 35},
        {"no product", [](TEtiqueta& e) { e.codigoProduto = "  "; }, "Informe o Produto!", 35},
        {"no pieces", [](TEtiqueta& e) { e.qtdPC = 0; }, "Informe a Quantidade de Peças!", 35},
        {"negative tare",
         [](TEtiqueta& e) {
             e.validaTara = true;
             e.tara = -0.1L;
         },
         "Tara inválida, não pode ser negativa!", 30},
        {"zero weight",
         [](TEtiqueta& e) {
             e.validaPeso = true;
             e.pesoLiquido = 0;
         },
         "Peso inválido!\nPeso 0(zerado)!", 30},
        {"minimum",
         [](TEtiqueta& e) {
             e.validaQtdMinima = true;
             e.qtdPcMinima = 5;
         },
         "Quantidade inferior à quantidade mínima exigida para cada caixa!\n( Mínimo: 5 )", 20},
        {"maximum",
         [](TEtiqueta& e) {
             e.validaQtdMaxima = true;
             e.qtdPcMaxima = 3;
         },
         "Quantidade superior à quantidade máxima permitida para cada caixa! ( Máximo: 3 )", 20},
        {"weight range",
         [](TEtiqueta& e) {
             e.validaPesoMinimoMaximo = true;
             e.pesoMinimo = 10.5L;
             e.pesoMaximo = 12;
         },
         "Peso inválido!\nDeve estar entre 10,500 Kg e 12,000 Kg", 23},
        {"expired at midnight today",
         [](TEtiqueta& e) {
             e.dataValidade = platform::DateOf(platform::FromQDateTime(QDateTime::currentDateTime()));
         },
         "Data de Validade(" + QDate::currentDate().toString("dd/MM/yyyy") + ") inválida!!", 20},
        {"origin T without factory code",
         [](TEtiqueta& e) {
             e.origemProcessoLinha = "T";
             e.imprimeCodigoFabricaCodBar = true;
             e.idLinhaProducao = 9;
             e.qtdPC = 0;
         },
         "É necessário parametrizar o Código de Fábrica no Cadastro de Linhas de Produção! Linha código => 9",
         20},
        {"paused item", [](TEtiqueta& e) { e.idItemTabelaPcp = 61; }, "Item em Pausa!", 35},
        {"concluded item", [](TEtiqueta& e) { e.idItemTabelaPcp = 62; }, "Item já concluído!", 35},
        {"item with manual production", [](TEtiqueta& e) { e.idItemTabelaPcp = 63; },
         "Operação não permitida! Já existe lançamento de produção manual para este produto P1 e OP 50 !",
         18},
        {"paused item but RP",
         [](TEtiqueta& e) {
             e.idItemTabelaPcp = 61;
             e.operacaoProcessoTela = "RP";
         },
         "", 0},
        {"language of the product",
         [](TEtiqueta& e) {
             e.validaIdiomaProduto = true;
             e.sequencialProduto = 9;
             e.idIdioma = 1;
         },
         "", 0},
        {"language missing for the product",
         [](TEtiqueta& e) {
             e.validaIdiomaProduto = true;
             e.sequencialProduto = 9;
             e.idIdioma = 2;
         },
         "Idioma não cadastrado para o produto selecionado!", 20},
        // Two faults: the earlier check speaks.
        {"no lot and no product",
         [](TEtiqueta& e) {
             e.numeroLote = 78;
             e.codigoProduto = "";
         },
         "Informe o Lote!", 35},
        {"maximum and paused item",
         [](TEtiqueta& e) {
             e.validaQtdMaxima = true;
             e.qtdPcMaxima = 3;
             e.idItemTabelaPcp = 61;
         },
         "Quantidade superior à quantidade máxima permitida para cada caixa! ( Máximo: 3 )", 20},
        {"paused item and language missing",
         [](TEtiqueta& e) {
             e.idItemTabelaPcp = 61;
             e.validaIdiomaProduto = true;
             e.sequencialProduto = 9;
             e.idIdioma = 2;
         },
         "Item em Pausa!", 35},
        {"language missing and weight range",
         [](TEtiqueta& e) {
             e.validaIdiomaProduto = true;
             e.sequencialProduto = 9;
             e.idIdioma = 2;
             e.validaPesoMinimoMaximo = true;
             e.pesoMinimo = 10.5L;
             e.pesoMaximo = 12;
         },
         "Idioma não cadastrado para o produto selecionado!", 20},
        {"weight range and expired",
         [](TEtiqueta& e) {
             e.validaPesoMinimoMaximo = true;
             e.pesoMinimo = 10.5L;
             e.pesoMaximo = 12;
             e.dataValidade = platform::DateOf(platform::FromQDateTime(QDateTime::currentDateTime()));
         },
         "Peso inválido!\nDeve estar entre 10,500 Kg e 12,000 Kg", 23},
    };
    for (const Case& c : cases) {
        TEtiqueta etq = valid();
        c.change(etq);
        TGeraEtiquetaTesteira job(etq, false, {});
        job.validouEtq = true;
        messages.shown.clear();
        job.ValidaEtiqueta();
        EXPECT_EQ(job.validouEtq, c.message.isEmpty()) << c.name;
        if (c.message.isEmpty()) {
            EXPECT_TRUE(messages.shown.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(messages.shown.size(), 1u) << c.name;
        EXPECT_EQ(messages.shown[0].text, c.message) << c.name;
        EXPECT_EQ(messages.shown[0].size, c.size) << c.name;
    }
}

// A serial label printer: "COM1" is the station's serial device.
TEST(LabelPorts, SerialPortReceivesText) {
    devicetest::PseudoTerminal printer;
    qputenv("PLANT_COM1", printer.path().toLocal8Bit());
    EnviaTextoImpressora("^XA^FDx^FS^XZ", "COM1");
    EXPECT_EQ(printer.received(), QByteArray("^XA^FDx^FS^XZ\r\n"));
    qunsetenv("PLANT_COM1");
}

// An unwritable port is the port message.
TEST(LabelPorts, UnwritablePortIsReported) {
    try {
        EnviaTextoImpressora("^XA^XZ", "/nonexistent-folder/zebra.prn");
        FAIL() << "no failure";
    } catch (const platform::Exception& error) {
        EXPECT_EQ(error.message(),
                  "Problemas ao abrir conexão com a porta /nonexistent-folder/zebra.prn da impressora !");
    }
}

// A fixed-width layout: value fields padded to their widths, the line trimmed, one line per
// record; the file port receives the lines joined, in the ANSI code page, with one line break.
TEST_F(LabelEngine, FixedWidthLabelToFilePort) {
    plant.exec(
        "INSERT INTO VORKA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, NUMERO_CAIXA, CODIGO_SIF, ESPECIE_MOVIMENTO) "
        "VALUES (8, 'AÇ', '12', 'XYZ')");
    plant.exec("INSERT INTO VORKA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, DESCRICAO, SQL, ATIVO) VALUES (30, 'Texto', "
               "'SELECT NUMERO_CAIXA, CODIGO_SIF, ESPECIE_MOVIMENTO FROM VORKA_PCP.LOTE_ENTRADA "
               "WHERE ID_LOTE_ENTRADA = :ID_LOTE_ENTRADA', 1)");
    plant.exec("INSERT INTO VORKA_VEN.LAYOUT_EXP_REGISTRO VALUES (1, 30, 1, 1)");
    plant.exec("INSERT INTO VORKA_VEN.LAYOUT_EXP_REGISTRO VALUES (2, 30, 2, 0)");
    plant.exec(
        "INSERT INTO VORKA_VEN.LAYOUT_EXP_CAMPO VALUES (1, 1, 1, 'V', NULL, 5, 'NUMERO_CAIXA', 'a', 0)");
    plant.exec("INSERT INTO VORKA_VEN.LAYOUT_EXP_CAMPO VALUES (2, 1, 2, 'V', NULL, 3, 'CODIGO_SIF', 'b', 0)");
    plant.exec("INSERT INTO VORKA_VEN.LAYOUT_EXP_CAMPO VALUES (3, 1, 3, 'V', NULL, 10, 'ESPECIE_MOVIMENTO', "
               "'c', 0)");
    plant.exec("INSERT INTO VORKA_VEN.LAYOUT_EXP_CAMPO VALUES (4, 2, 1, 'C', NULL, 0, 'FIM', 'd', 0)");
    TEtiqueta etq = printOnly(30, port("texto.prn"));
    etq.idLoteEntrada = 8;
    etq.numeroCaixa = "ISENTO";
    TGeraEtiquetaTesteira::CriarEtq(etq, false);
    ASSERT_TRUE(WaitJobs());
    EXPECT_TRUE(messages.shown.empty()) << messages.texts().join("|").toStdString();
    EXPECT_EQ(ReadFile(port("texto.prn")), QByteArray("A\xC7   12 XYZFIM\r\n"));
}

// The entry lot of a label: zero keys written as null, the tag on the insert; a failure of a
// later step cancels the label with its reason and stops the job.
TEST_F(LabelEngine, EntryLotAndItsCancellation) {
    JobLogs jobs;
    TEtiqueta etq;
    etq.geraLoteEntrada = true;
    etq.numeroCaixa = "CX1";
    etq.qtdEtiquetas = 2;
    etq.pesoLiquido = 10.5L;
    etq.idProcesso = 7;
    etq.idRastreioOrigem = 0;
    etq.dataValidade = platform::FromQDateTime(QDateTime::currentDateTime()) + 30;
    TGeraEtiquetaTesteira::CriarEtq(etq, false);
    ASSERT_TRUE(WaitJobs());
    EXPECT_EQ(plant.value("SELECT COUNT(*) FROM VORKA_PCP.LOTE_ENTRADA").toInt(), 2);
    EXPECT_TRUE(plant.value("SELECT PESO_PADRAO_REAL FROM VORKA_PCP.LOTE_ENTRADA WHERE NUMERO_CAIXA = 'CX1'")
                    .isNull());
    EXPECT_TRUE(
        plant.value("SELECT ID_RASTREIO_ORIGEM FROM VORKA_PCP.LOTE_ENTRADA WHERE NUMERO_CAIXA = 'CX1'")
            .isNull());
    EXPECT_EQ(
        plant.value("SELECT ID_PROCESSO FROM VORKA_PCP.LOTE_ENTRADA WHERE NUMERO_CAIXA = 'CX1'").toInt(), 7);
    EXPECT_EQ(plant.value("SELECT PRODUCAO FROM VORKA_PCP.LOTE_ENTRADA WHERE NUMERO_CAIXA = 'CX1'").toInt(),
              1);
    const auto inserts = jobs.matching("insert into vorka_pcp.lote_entrada");
    ASSERT_EQ(inserts.size(), 2u);
    EXPECT_TRUE(inserts[0].text.startsWith("/*PRG #8214*/"));
    EXPECT_EQ(inserts[0].value("numero_caixa"), "CX1");
    EXPECT_NE(inserts[1].value("numero_caixa"), "CX1"); // the second label draws its own number
    EXPECT_FALSE(inserts[1].value("numero_caixa").isEmpty());

    plant.exec("DELETE FROM VORKA_PCP.LOTE_ENTRADA");
    jobs.prepare = [](testsupport::StatementLog& log) {
        log.scriptError("insert into vorka_pcp.producao_automatica", "ORA-00001: unique constraint violated");
    };
    etq.geraProducaoAutomatica = true;
    messages.shown.clear();
    TGeraEtiquetaTesteira::CriarEtq(etq, false);
    ASSERT_TRUE(WaitJobs());
    EXPECT_EQ(plant.value("SELECT COUNT(*) FROM VORKA_PCP.LOTE_ENTRADA").toInt(), 0);
    ASSERT_EQ(messages.shown.size(), 1u); // the job stops after the first label
    EXPECT_EQ(messages.shown[0].text,
              "Problemas ao gerar Etiqueta Testeira! \nORA-00001: unique constraint violated");
    EXPECT_TRUE(messages.shown[0].sound);
    const auto cancel = jobs.matching("v_cancelando_impressao := 1");
    ASSERT_EQ(cancel.size(), 1u);
    EXPECT_EQ(cancel[0].value("motivo"),
              "05-Problemas ao gerar Etiqueta Testeira! \nORA-00001: unique constraint violated");
}

// "GENERIC" in any case is a raw job titled "Spooler Document Name" to the queue whose name
// holds "Generic"; a failed job is the port message.
TEST(LabelPorts, GenericIsARawJob) {
    FakePrintSystem system;
    ScopedPrintSink scope(system);
    EnviaTextoImpressora("^XA^FDç^FS^XZ", "generic");
    EXPECT_EQ(system.queues, QStringList{"Generic"});
    EXPECT_EQ(system.titles, QStringList{"Spooler Document Name"});
    EXPECT_EQ(system.received, QByteArray("^XA^FD\xC3\xA7^FS^XZ"));
    system.failAt = RawJobStep::TransferData;
    try {
        EnviaTextoImpressora("^XA^XZ", "GENERIC");
        FAIL() << "no failure";
    } catch (const platform::Exception& error) {
        EXPECT_EQ(error.message(), "Problemas ao abrir conexão com a porta GENERIC da impressora !");
    }
}

// A spooled fixed-width label: each failed step of the print job has its message with the
// print system's error number, and the label is cancelled as not printed.
TEST_F(LabelEngine, SpoolerStepsHaveTheirMessages) {
    FakePrintSystem system;
    ScopedPrintSink scope(system);
    JobLogs jobs;
    plant.exec("INSERT INTO VORKA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, NUMERO_CAIXA) VALUES (8, 'C1')");
    plant.exec(
        "INSERT INTO VORKA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, DESCRICAO, SQL, ATIVO) VALUES (31, 'Texto', "
        "'SELECT NUMERO_CAIXA FROM VORKA_PCP.LOTE_ENTRADA WHERE ID_LOTE_ENTRADA = :ID_LOTE_ENTRADA', 1)");
    plant.exec("INSERT INTO VORKA_VEN.LAYOUT_EXP_REGISTRO VALUES (1, 31, 1, 0)");
    plant.exec(
        "INSERT INTO VORKA_VEN.LAYOUT_EXP_CAMPO VALUES (1, 1, 1, 'V', NULL, 5, 'NUMERO_CAIXA', 'a', 0)");
    struct Case {
        std::optional<RawJobStep> step;
        QString message;
    };
    const QString code = "\r\rCódigo Técnico do Erro => 1042";
    const Case cases[] = {
        {std::nullopt, ""},
        {RawJobStep::AddJob, "Problemas ao adicionar a impressão na fila de Impressão!" + code},
        {RawJobStep::TransferData,
         "Problemas ao transferir dados da impressão para fila de Impressão!" + code},
        {RawJobStep::Schedule, "Problemas ao escalonar impressão na fila de Impressão!" + code},
    };
    for (const Case& c : cases) {
        system.failAt = c.step;
        system.received.clear();
        messages.shown.clear();
        TEtiqueta etq = printOnly(31, "LPT1");
        etq.usaSpoolImpressora = true;
        etq.idLoteEntrada = 8;
        etq.numeroCaixa = "ISENTO";
        TGeraEtiquetaTesteira::CriarEtq(etq, false);
        ASSERT_TRUE(WaitJobs());
        if (c.message.isEmpty()) {
            EXPECT_EQ(system.received, QByteArray("C1\r\n"));
            EXPECT_TRUE(messages.shown.empty());
            continue;
        }
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, c.message);
        EXPECT_EQ(messages.shown[0].size, 9);
    }
}

// Where each port name goes, on the ZPL path and on the fixed-width path.
TEST(LabelPorts, PortNames) {
    qputenv("PLANT_LPT2", "/dev/usb/lp7");
    qputenv("PLANT_COM3", "/dev/ttyUSB3");
    struct Case {
        QString port;
        CaminhoEnvio path;
        QString queue; // raw job to this queue part; null: no raw job
        QString call;  // the other sink call
        QByteArray bytes;
    };
    const Case cases[] = {
        {"GENERIC", CaminhoEnvio::Zpl, "Generic", "", "^XA\xC3\xA7^XZ"},
        {"Generic", CaminhoEnvio::TextoFixo, "Generic", "", "^XA\xC3\xA7^XZ"},
        {"PRN", CaminhoEnvio::Zpl, "", "", "^XA\xC3\xA7^XZ"},
        {"PRN", CaminhoEnvio::TextoFixo, QString(), "text", "^XA\xC3\xA7^XZ\r\n"},
        {"TSPRN", CaminhoEnvio::Zpl, QString(), "text", "^XA\xC3\xA7^XZ\r\n"},
        {"tsprn", CaminhoEnvio::Zpl, QString(), "device tsprn", "^XA\xC3\xA7^XZ\r\n"},
        {"prn", CaminhoEnvio::Zpl, QString(), "device prn", "^XA\xC3\xA7^XZ\r\n"},
        {"LPT2", CaminhoEnvio::Zpl, QString(), "device /dev/usb/lp7", "^XA\xC3\xA7^XZ\r\n"},
        {"lpt1", CaminhoEnvio::Zpl, QString(), "device /dev/lp0", "^XA\xC3\xA7^XZ\r\n"},
        {"LPT5", CaminhoEnvio::Zpl, QString(), "device LPT5", "^XA\xC3\xA7^XZ\r\n"},
        {"COM3", CaminhoEnvio::Zpl, QString(), "device /dev/ttyUSB3", "^XA\xC3\xA7^XZ\r\n"},
        {"\\\\server\\zebra", CaminhoEnvio::Zpl, QString(), "device \\\\server\\zebra", "^XA\xC3\xA7^XZ\r\n"},
    };
    for (const Case& c : cases) {
        FakePrintSystem system;
        ScopedPrintSink scope(system);
        EnviaTextoImpressora("^XAç^XZ", c.port, c.path);
        EXPECT_EQ(system.queues, c.queue.isNull() ? QStringList() : QStringList{c.queue})
            << c.port.toStdString();
        EXPECT_EQ(system.calls, c.call.isEmpty() ? QStringList() : QStringList{c.call})
            << c.port.toStdString();
        EXPECT_EQ(system.received, c.bytes) << c.port.toStdString();
    }
    // An empty text goes nowhere.
    FakePrintSystem system;
    ScopedPrintSink scope(system);
    EnviaTextoImpressora("  \r\n", "GENERIC");
    EXPECT_TRUE(system.queues.isEmpty());
    qunsetenv("PLANT_LPT2");
    qunsetenv("PLANT_COM3");
}

// The checks every origin and operation runs: the production date against the warehouse
// company's future days, the production order started, the yield parameter.
TEST_F(LabelEngine, DateAndYieldChecks) {
    plant.exec("INSERT INTO VORKA_VEN.GRUPO_PRODUTO VALUES (5, 6), (7, 8)");
    plant.exec("INSERT INTO VORKA_PCP.FAMILIA_MATERIA_PRIMA VALUES (6, 40)");
    plant.exec("INSERT INTO VORKA_MAT.MATERIAL (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO) VALUES (40, 3)");
    plant.exec("INSERT INTO VORKA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, CODIGO_ALMOXARIFADO, "
               "ID_GRUPO_PRODUTO, CODIGO_MATERIAL) VALUES (9, 'P1', 3, 5, NULL), (10, 'P2', 3, 7, NULL), "
               "(11, 'RAW', 3, NULL, 40)");
    plant.exec("INSERT INTO VORKA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA) VALUES (3, 1)");
    plant.exec("INSERT INTO VORKA_MAT.PARAMETRO_MATERIAIS VALUES (1, 2)");
    plant.exec(
        "INSERT INTO VORKA_PCP.TABELA_PCP (ID_TABELA_PCP, SITUACAO) VALUES (50, 'Iniciada'), (51, 'Parada')");
    const double now = platform::FromQDateTime(QDateTime::currentDateTime());
    const double today = platform::DateOf(now);
    const QString limit = platform::DateToStr(today + 2);
    struct Case {
        const char* name;
        std::function<void(TEtiqueta&)> change;
        QString message;
        int size;
    };
    const std::vector<Case> cases = {
        {"two days ahead", [&](TEtiqueta& e) { e.dataProducao = today + 2 + 0.9; }, "", 0},
        {"three days ahead", [&](TEtiqueta& e) { e.dataProducao = today + 3; },
         "Data de Produção(" + platform::DateToStr(today + 3) +
             ") inválida!!\nA maior data possível setada nos parâmetros de Materiais (parâmetro \"Dias "
             "Futuro "
             "Estoque\") é " +
             limit + ".\nAltere o parâmetro ou modifique a data de produção na Ordem de Produção.",
         20},
        {"order started", [](TEtiqueta& e) { e.utilizaRendimento = true; }, "", 0},
        {"order not started",
         [](TEtiqueta& e) {
             e.utilizaRendimento = true;
             e.idTabelaPcp = 51;
         },
         "Ordem de Produção não Iniciada pelo Controle de Produção!", 25},
        {"order not started but RE",
         [](TEtiqueta& e) {
             e.utilizaRendimento = true;
             e.idTabelaPcp = 51;
             e.operacaoProcessoTela = "RE";
         },
         "", 0},
        {"no yield parameter",
         [](TEtiqueta& e) {
             e.utilizaRendimento = true;
             e.producao = 1;
             e.sequencialProduto = 10;
             e.codigoProduto = " P2 ";
         },
         "Rendimento ativado!!!\nProduto P2 não possui \"parâmetro de rendimento\" cadastrado.\nProcesso "
         "abortado!",
         25},
        {"yield parameter",
         [](TEtiqueta& e) {
             e.utilizaRendimento = true;
             e.producao = 1;
         },
         "", 0},
        // Two faults: the earlier check speaks.
        {"three days ahead and order not started",
         [&](TEtiqueta& e) {
             e.dataProducao = today + 3;
             e.utilizaRendimento = true;
             e.idTabelaPcp = 51;
         },
         "Data de Produção(" + platform::DateToStr(today + 3) +
             ") inválida!!\nA maior data possível setada nos parâmetros de Materiais (parâmetro \"Dias "
             "Futuro Estoque\") é " +
             limit + ".\nAltere o parâmetro ou modifique a data de produção na Ordem de Produção.",
         20},
        {"expired and order not started",
         [&](TEtiqueta& e) {
             e.dataValidade = today;
             e.utilizaRendimento = true;
             e.idTabelaPcp = 51;
         },
         "Data de Validade(" + platform::DateToStr(today) + ") inválida!!", 20},
        {"order not started and no yield parameter",
         [](TEtiqueta& e) {
             e.utilizaRendimento = true;
             e.idTabelaPcp = 51;
             e.producao = 1;
             e.sequencialProduto = 10;
         },
         "Ordem de Produção não Iniciada pelo Controle de Produção!", 25},
    };
    for (const Case& c : cases) {
        TEtiqueta etq;
        etq.operacaoProcessoTela = "RP"; // no order checks
        etq.origemProcessoLinha = "D";
        etq.validarDataValidade = true;
        etq.codigoProduto = "P1";
        etq.sequencialProduto = 9;
        etq.idTabelaPcp = 50;
        etq.dataProducao = today;
        etq.dataValidade = now + 1;
        c.change(etq);
        TGeraEtiquetaTesteira job(etq, false, {});
        job.validouEtq = true;
        messages.shown.clear();
        job.ValidaEtiqueta();
        EXPECT_EQ(job.validouEtq, c.message.isEmpty()) << c.name;
        EXPECT_EQ(messages.texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message}) << c.name;
        if (!c.message.isEmpty() && !messages.shown.empty()) {
            EXPECT_EQ(messages.shown[0].size, c.size) << c.name;
        }
    }
}

// A fixed SQL that declares a parameter the layout's own SQL does not: the list is built from
// the layout's SQL, so the parameter is not provided.
TEST_F(LabelEngine, FixedSqlParameterNotProvided) {
    zplLayout(17, "SELECT 1 X FROM DUAL", "^XA<<X>>^XZ");
    TEtiqueta etq = printOnly(17, port("x.prn"));
    etq.sqlFixaImpressao = "SELECT :NUMERO_CAIXA X FROM DUAL";
    etq.numeroCaixa = "ISENTO";
    TGeraEtiquetaTesteira::CriarEtq(etq, false);
    ASSERT_TRUE(WaitJobs());
    EXPECT_EQ(messages.texts(),
              QStringList{"Parâmetro (NUMERO_CAIXA) informado no SQL do Layout de Etiqueta (17) não "
                          "previsto na Rotina de Impressão"});
    EXPECT_FALSE(QFile::exists(port("x.prn")));
}

// The station and company parameters: the station's scale-parameter id, the company of the
// production line (else the request's), the connected company, an inactive ZPL layout printing.
TEST_F(LabelEngine, StationAndCompanyParameters) {
    plant.exec("INSERT INTO VORKA_PCP.PARAMETRO_BALANCA (ID_PARAMETRO_BALANCA, ESTACAO, CODIGO_EMPRESA) "
               "VALUES (12, 'balanca01', 1)");
    plant.exec("INSERT INTO VORKA_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO, CODIGO_EMPRESA) VALUES (4, 3)");
    plant.session().setValue("EMPRESA", 2);
    zplLayout(18, "SELECT :MAQUINA M, :CODIGO_EMPRESA C, :EMPRESA E, :EMPRESA_CONECTADA K FROM DUAL",
              "^XA<<M>>|<<C>>|<<E>>|<<K>>^XZ");
    plant.exec("UPDATE VORKA_VEN.LAYOUT_EXP SET ATIVO = 0 WHERE ID_LAYOUT_EXP = 18");
    for (const int line : {4, 0}) {
        TEtiqueta etq = printOnly(18, port(QString("l%1.prn").arg(line)));
        etq.idLinhaProducao = line;
        etq.codigoEmpresa = 7;
        etq.numeroCaixa = "ISENTO";
        TGeraEtiquetaTesteira::CriarEtq(etq, false);
        ASSERT_TRUE(WaitJobs());
    }
    EXPECT_EQ(ReadFile(port("l4.prn")), QByteArray("^XA12|3|3|2^XZ\r\n"));
    EXPECT_EQ(ReadFile(port("l0.prn")), QByteArray("^XA12|7|7|2^XZ\r\n"));
    EXPECT_TRUE(messages.shown.empty()) << messages.texts().join("|").toStdString();
}

// Traceable pieces: heads entering from the order's boning weighings times the item's factor,
// less the order's lots of the product and of its group (each by its own item's factor).
TEST_F(LabelEngine, TraceablePiecesLeft) {
    plant.exec(
        "INSERT INTO VORKA_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO, TIPO_PROCESSO) VALUES (1, 'D'), (2, 'M')");
    plant.exec("INSERT INTO VORKA_PCP.ORDEM_PRODUCAO VALUES (100, 50, 1), (101, 50, 2), (102, 51, 1)");
    for (int i = 1; i <= 13; ++i) // 10 on the order's boning line, 2 elsewhere, 1 on another order
        plant.exec("INSERT INTO VORKA_PEC.PESAGEM_DESOSSA VALUES (?, ?, 1)", {i, i <= 10   ? 100
                                                                                 : i <= 12 ? 101
                                                                                           : 102});
    plant.exec("INSERT INTO VORKA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, ID_GRUPO_PRODUTO) VALUES "
               "(9, 'P1', 5), (10, 'P2', 5), (11, 'P3', 6)");
    plant.exec(
        "INSERT INTO VORKA_PCP.ITEM_TABELA_PCP (ID_ITEM_TABELA_PCP, ID_TABELA_PCP, SEQUENCIAL_PRODUTO, "
        "FATOR_RASTREABILIDADE_DESOSSA) VALUES (60, 50, 9, 2), (61, 50, 10, 3), (62, 50, 11, 1)");
    // Product exits 12; group exits 6 / 3 x 2 = 4; other groups do not count: 20 - 16 = 4 left.
    plant.exec(
        "INSERT INTO VORKA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_TABELA_PCP, ID_ITEM_TABELA_PCP, "
        "SEQUENCIAL_PRODUTO, QUANTIDADE) VALUES (1, 50, 60, 9, 7), (2, 50, 60, 9, 5), (3, 50, 61, 10, 6), "
        "(4, 50, 62, 11, 9)");
    for (const int pieces : {4, 5}) {
        EXPECT_EQ(Validates(TraceablePieces(pieces)), pieces == 4);
        if (pieces == 5) {
            ASSERT_EQ(messages.shown.size(), 1u);
            EXPECT_EQ(
                messages.shown[0].text,
                "Rastreabilidade Ativada para esta OP!\n\nQuantidade de Peças informada (5) ultrapassou a "
                "quantidade restante possível(4) em Relação a Matéria Prima que Entrou na Produção!");
            EXPECT_EQ(messages.shown[0].size, 18);
        }
    }
}

// Traceable pieces with carcasses and compositions. Heads entering: 5 boning weighings plus the
// carcasses slaughtered on the order's programmed date, by its company, on a slaughter line:
// with a sales order those whose cattle classification fits the order destination's model ('N':
// EX or NR; 'S' and 'B': EX only); without one those whose slaughter record goes to a home-market
// destination of kind 'D'. Taken: 4 of the product, 6 for the largest product of a group in the
// family's composition, 3 of the products in the group's composition: 13.
TEST_F(LabelEngine, TraceablePiecesWithCarcassesAndCompositions) {
    const double day = 46000;
    plant.exec(
        "INSERT INTO VORKA_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO, TIPO_PROCESSO) VALUES (1, 'D'), (2, 'M')");
    plant.exec("INSERT INTO VORKA_PCP.TABELA_PCP (ID_TABELA_PCP, CODIGO_EMPRESA, DATA_ABATE_PROGRAMADA) "
               "VALUES (50, 1, ?), (51, 1, ?)",
               {day, day});
    plant.exec("INSERT INTO VORKA_PCP.ORDEM_PRODUCAO VALUES (100, 50, 1)");
    for (int i = 1; i <= 5; ++i)
        plant.exec("INSERT INTO VORKA_PEC.PESAGEM_DESOSSA VALUES (?, 100, 1)", {i});
    plant.exec("INSERT INTO VORKA_PEC.ORDEM_COMPRA_GADO VALUES (1, 'EX'), (2, 'NR'), (3, 'XX')");
    plant.exec("INSERT INTO VORKA_PEC.LOTE_ABATE VALUES (1, 1), (2, 2), (3, 3)");
    plant.exec("INSERT INTO VORKA_PEC.DESTINO_ABATE (ID_DESTINO_ABATE, MERCADO_INTERNO, TIPO_DESTINO) "
               "VALUES (20, 1, 'D'), (21, 0, 'D'), (22, 1, 'P')");
    // Slaughter records: 1 and 2 on the programmed day (1 with a time of day), 3 a day later, 4
    // another company's, 5 to a home-market destination of another kind.
    plant.exec("INSERT INTO VORKA_PEC.REGISTRO_ABATE (ID_REGISTRO_ABATE, DATA_ABATE, CODIGO_EMPRESA, "
               "ID_DESTINO_ABATE) VALUES (1, ?, 1, 20), (2, ?, 1, 21), (3, ?, 1, 20), (4, ?, 2, 20), "
               "(5, ?, 1, 22)",
               {day + 0.4, day, day + 1, day, day});
    // Carcasses: id, slaughter lot (its cattle's classification), slaughter record, line.
    struct Carcass {
        int id, lot, record, line;
    };
    const Carcass carcasses[] = {
        {1, 1, 1, 2}, // EX, home market
        {2, 1, 2, 2}, // EX, not home market
        {3, 2, 1, 2}, // NR, home market
        {4, 3, 1, 2}, // unclassified, home market
        {5, 2, 2, 2}, // NR, not home market
        {6, 1, 3, 2}, // another day: never
        {7, 1, 4, 2}, // another company: never
        {8, 1, 1, 1}, // a boning line: never
        {9, 3, 5, 2}, // another kind of destination
    };
    for (const Carcass& c : carcasses)
        plant.exec("INSERT INTO VORKA_PEC.CARCACA_PESAGEM VALUES (?, ?, ?, ?)",
                   {c.id, c.lot, c.record, c.line});
    // Product 9 (group 5 of family 3); groups 7 and 8 make up family 3; products 16 and 17 (the
    // first listed twice) make up group 5.
    plant.exec("INSERT INTO VORKA_VEN.GRUPO_PRODUTO VALUES (5, 3), (7, 4), (8, 4), (9, 4), (10, 4)");
    plant.exec("INSERT INTO VORKA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, ID_GRUPO_PRODUTO) VALUES "
               "(9, 'P1', 5), (12, 'C1', 7), (13, 'C2', 7), (14, 'C3', 8), (15, 'X1', 9), (16, 'G1', 10), "
               "(17, 'G2', 10)");
    plant.exec("INSERT INTO VORKA_PCP.FAMILIA_COMPOSICAO_PRODUTO VALUES (3, 7), (3, 8)");
    plant.exec("INSERT INTO VORKA_PCP.GRUPO_COMPOSICAO_PRODUTO VALUES (5, 16), (5, 17), (5, 16)");
    plant.exec(
        "INSERT INTO VORKA_PCP.ITEM_TABELA_PCP (ID_ITEM_TABELA_PCP, ID_TABELA_PCP, SEQUENCIAL_PRODUTO, "
        "FATOR_RASTREABILIDADE_DESOSSA) VALUES (60, 50, 9, 2)");
    // Lots of order 50: product 9: 4; family composition per product 12: 2 + 3, 13: 4, 14: 6
    // (largest); group composition 16: 1, 17: 2; product 15 is in no composition; order 51's lot
    // does not count.
    plant.exec("INSERT INTO VORKA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_TABELA_PCP, SEQUENCIAL_PRODUTO, "
               "QUANTIDADE) VALUES (1, 50, 9, 4), (2, 50, 12, 2), (3, 50, 12, 3), (4, 50, 13, 4), "
               "(5, 50, 14, 6), (6, 50, 16, 1), (7, 50, 17, 2), (8, 50, 15, 10), (9, 51, 14, 50)");
    plant.exec("INSERT INTO VORKA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, ID_DESTINO_ABATE) VALUES (70, 30)");
    plant.exec("INSERT INTO VORKA_PEC.DESTINO_ABATE (ID_DESTINO_ABATE) VALUES (30)");

    struct Case {
        QVariant salesOrder; // of the item
        const char* model;   // traceability model of the sales order's destination
        int piecesLeft;
    };
    const Case cases[] = {
        {QVariant(), "N", (5 + 3) * 2 - 13}, // carcasses 1, 3, 4
        {70, "N", (5 + 4) * 2 - 13},         // carcasses 1, 2, 3, 5
        {70, "S", (5 + 2) * 2 - 13},         // carcasses 1, 2
        {70, "B", (5 + 2) * 2 - 13},         // carcasses 1, 2
        {70, "X", 5 * 2 - 13},               // none
    };
    {
        // One job for every case: its labels share the statement, which sees each case's data.
        TGeraEtiquetaTesteira job(ForChecks(TraceablePieces(0)), false, {});
        for (const Case& c : cases) {
            plant.exec("UPDATE VORKA_PCP.ITEM_TABELA_PCP SET ID_ORDEM_VENDA = ?", {c.salesOrder});
            plant.exec(
                "UPDATE VORKA_PEC.DESTINO_ABATE SET MODELO_RASTREABILIDADE = ? WHERE ID_DESTINO_ABATE = 30",
                {QString::fromLatin1(c.model)});
            for (const int pieces : {c.piecesLeft, c.piecesLeft + 1}) {
                const std::string label =
                    c.salesOrder.toString().toStdString() + "/" + c.model + "/" + std::to_string(pieces);
                job.etiqueta.qtdPC = pieces;
                EXPECT_EQ(Validates(job), pieces == c.piecesLeft) << label;
                if (pieces != c.piecesLeft) {
                    ASSERT_EQ(messages.shown.size(), 1u) << label;
                    EXPECT_EQ(
                        messages.shown[0].text,
                        QString(
                            "Rastreabilidade Ativada para esta OP!\n\nQuantidade de Peças informada (%1) "
                            "ultrapassou a quantidade restante possível(%2) em Relação a Matéria Prima que "
                            "Entrou na Produção!")
                            .arg(pieces)
                            .arg(c.piecesLeft))
                        << label;
                }
            }
        }
    }
    // A job of two labels on its own thread and connection: each label is refused.
    TEtiqueta etq = ForChecks(TraceablePieces(6));
    etq.validaTesteira = true;
    etq.numeroCaixa = "ISENTO";
    etq.qtdEtiquetas = 2;
    messages.shown.clear();
    TGeraEtiquetaTesteira::CriarEtq(etq, false);
    ASSERT_TRUE(WaitJobs());
    ASSERT_EQ(messages.shown.size(), 2u) << messages.texts().join("|").toStdString();
    for (const auto& shown : messages.shown)
        EXPECT_TRUE(shown.text.contains("informada (6) ultrapassou a quantidade restante possível(-3)"))
            << shown.text.toStdString();
}
