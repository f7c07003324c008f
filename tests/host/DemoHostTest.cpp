// The built demo host, run as the README runs it without a display: it attaches its session,
// prints a certificate and a guide of the demo orders, and a certificate of each certificate
// family, as text and writes their PDFs.
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The floor tour is built next to the library: <build>/src/<library> and <build>/demo/plant_floor_tour.
QString HostProgram() {
    const QString library = qEnvironmentVariable("PLANT_LIBRARY_PATH", QStringLiteral(PLANT_LIBRARY_PATH));
    return QFileInfo(library).dir().filePath(QStringLiteral("../demo/plant_floor_tour"));
}

// Starts a scripted run of the host writing into Folder, with a temporary folder of its own, as
// each station has: runs of parallel tests never share their files.
void StartHost(QProcess& host, const QString& folder, const QStringList& arguments = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PLANT_TEMP_DIR"), QDir(folder).filePath(QStringLiteral("station")));
    host.setProcessEnvironment(environment);
    host.start(HostProgram(),
               QStringList{QStringLiteral("--scripted"), QStringLiteral("--out"), folder} + arguments);
}

bool IsPdf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(5) == "%PDF-";
}

TEST(DemoHost, TheScriptedRunPrintsACertificateAndAGuideWithTheirPdfs) {
    const QString program = HostProgram();
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << program.toStdString() << " is not built";
    QTemporaryDir out;
    QProcess host;
    StartHost(host, out.path());
    ASSERT_TRUE(host.waitForFinished(120000)) << "the host did not end by itself";
    const QString output = QString::fromUtf8(host.readAllStandardOutput());
    EXPECT_EQ(host.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(host.exitCode(), 0) << output.toStdString() << host.readAllStandardError().toStdString();

    const QString certificate = output.section(QStringLiteral("host: Certificado Sanitário"), 1);
    const QString guide = certificate.section(QStringLiteral("host: Guia de Trânsito"), 1);
    ASSERT_FALSE(guide.isEmpty()) << output.toStdString();
    const char* const certificateLines[] = {" of orders 1001, 1002: 1 page(s)",
                                            "   CARNE BOVINA CONGELADA - ALCATRA                             "
                                            "               602,500         30,00",
                                            "   CARNE BOVINA CONGELADA - COSTELA                             "
                                            "             1.015,500         50,00",
                                            "                     45870 a 45871                    1         "
                                            "             2.159,750       117,000",
                                            "                                FRIGODEMO - S.I.F 1234"};
    for (const char* line : certificateLines)
        EXPECT_TRUE(certificate.section(QStringLiteral("host: Guia"), 0, 0).contains(QString::fromUtf8(line)))
            << line << "\n"
            << output.toStdString();
    const char* const guideLines[] = {" of orders 1001, 1002: 1 page(s)",
                                      "      CARNE BOVINA CONGELADA - ALCATRA                                "
                                      "                 602,500          30,00",
                                      "     OBS : MANTER CONGELADO A -18 GRAUS",
                                      "                                        - S.I.F 1234",
                                      "778899 / S.I.F 1234"};
    for (const char* line : guideLines)
        EXPECT_TRUE(guide.contains(QString::fromUtf8(line))) << line << "\n" << output.toStdString();
    // One certificate of each family: its first line as the layout's columns place it.
    const struct {
        const char* caption;
        const char* line;
    } layouts[] = {
        {"Certificado Moskel", "        CARNE BOVINA CONGELADA - ALCATRA"},
        {"Certificado MoskelNorte", "        CARNE BOVINA CONGELADA - COSTELA"},
        {"Certificado Hovacre", "        Obs:MANTER CONGELADO A -18 GRAUSXXX"},
        {"Certificado Bastem", "     MANTER CONGELADO A -18 GRAUS"},
        {"Certificado Bastem_Quiral", "   CARNE BOVINA CONGELADA - ALCATRA"},
        {"Certificado Varmond", "   CARNE BOVINA CONGELADA - ALCATRA"},
        {"Certificado Zentor", "       CARNE BOVINA CONGELADA - ALCATRA                     "
                               "                           602,500             30,00"},
    };
    for (const auto& layout : layouts) {
        const QString printed = output.section(QStringLiteral("host: %1 of").arg(layout.caption), 1, 1)
                                    .section(QStringLiteral("host: "), 0, 0);
        EXPECT_TRUE(printed.startsWith(QStringLiteral(" orders 1001, 1002: "))) << layout.caption;
        EXPECT_TRUE(printed.contains(QString::fromUtf8(layout.line))) << layout.caption << "\n"
                                                                      << printed.toStdString();
    }
    // Then the collection report of the demo return file: a title paid with interest, one refused.
    const QString report = output.section(QStringLiteral("host: collection report of "), 1);
    const char* const reportLines[] = {"Número do arquivo: 42",
                                       "Data do arquivo  : 15/03/2024",
                                       "Layout do arquivo: CNAB400",
                                       "Tipo de movimento: Retorno",
                                       "Tipo ocorrência  : O título foi liquidado",
                                       "Nosso número     : 00001001",
                                       "Data crédito     : 16/03/2024",
                                       "Valor documento  : 2.450,90",
                                       "Valor mora/juros : 12,50",
                                       "Valor do crédito : 2.463,40",
                                       " Nome / CNPJ     : FRIGODEMO LTDA / 12.345.678/0001-95",
                                       " Banco/Ag./Conta : 341-7 - Banco Itaú S.A. / 0123 / 56789-0",
                                       "Tipo ocorrência  : Registro do título foi recusado",
                                       "Valor documento  : 980,00"};
    for (const char* line : reportLines)
        EXPECT_TRUE(report.contains(QStringLiteral("\n") + QString::fromUtf8(line) + QStringLiteral("\n")))
            << line << "\n"
            << output.toStdString();
    // Then a payment-slip PDF of each demo bank, with its digitable line.
    for (const char* bank :
         {"(341)", "(001)", "(237)", "(033)", "(399)", "(756)", "(399 CNR)", "(104)", "(021)"}) {
        const QString slip = output.section(QStringLiteral("host: payment slip "), 1, -1)
                                 .section(QString::fromUtf8(bank) + QStringLiteral(": "), 1, 1)
                                 .section(u'\n', 0, 0);
        const QString pdf = slip.section(QStringLiteral(", PDF "), 1);
        EXPECT_EQ(slip.section(QStringLiteral(", PDF "), 0, 0).size(), 54)
            << bank << ": " << slip.toStdString();
        EXPECT_TRUE(pdf.startsWith(out.path()) && QFile::exists(pdf)) << bank << ": " << slip.toStdString();
    }
    EXPECT_TRUE(output.contains(QStringLiteral("host: session committed")));
    EXPECT_TRUE(output.trimmed().endsWith(QStringLiteral("host: library unloaded, done")));

    EXPECT_TRUE(IsPdf(QDir(out.path()).filePath(QStringLiteral("certificado_sanitario.pdf"))));
    EXPECT_TRUE(IsPdf(QDir(out.path()).filePath(QStringLiteral("guia_transito.pdf"))));
    EXPECT_TRUE(IsPdf(QDir(out.path()).filePath(QStringLiteral("certificado_zentor.pdf"))));

    // The box labels of the demo layouts, printed by label jobs to file ports.
    EXPECT_FALSE(output.contains(QStringLiteral("host: label message"))) << output.toStdString();
    QFile zpl(QDir(out.path()).filePath(QStringLiteral("caixa_203dpi.zpl")));
    ASSERT_TRUE(zpl.open(QIODevice::ReadOnly)) << output.toStdString();
    const QByteArray label = zpl.readAll();
    EXPECT_TRUE(label.startsWith("^XA^CI28^FO20,20^A0N,28,28^FDCONTRA FILE BOVINO RESFRIADO^FS"))
        << label.constData();
    EXPECT_TRUE(label.contains("^FDPeso: 18,45 kg  Pecas: 6^FS")) << label.constData();
    EXPECT_TRUE(label.endsWith("^XZ\r\n")) << label.constData();
    for (const char* port : {"caixa_300dpi.zpl", "caixa_600dpi.zpl", "caixa_texto.txt"})
        EXPECT_TRUE(QFileInfo(QDir(out.path()).filePath(QString::fromLatin1(port))).size() > 0) << port;
    EXPECT_TRUE(output.contains(QStringLiteral("CAIXA   00012345  SIF   1234CONTRA FILE BOVINO RESFRIADO")))
        << output.toStdString();
}

// The host's scripted run of the given orders; its standard output.
// Each of Lines in Text, in this order.
void ExpectInOrder(const QString& text, const QStringList& lines) {
    qsizetype at = 0;
    for (const QString& line : lines) {
        const qsizetype found = text.indexOf(line, at);
        EXPECT_GE(found, 0) << line.toStdString() << "\n" << text.toStdString();
        if (found >= 0)
            at = found + line.size();
    }
}

QString RunHost(const QStringList& orders, const QString& folder) {
    QProcess host;
    StartHost(host, folder, {QStringLiteral("--orders"), orders.join(u',')});
    EXPECT_TRUE(host.waitForFinished(120000)) << "the host did not end by itself";
    EXPECT_EQ(host.exitCode(), 0) << host.readAllStandardError().toStdString();
    return QString::fromUtf8(host.readAllStandardOutput());
}

// The text at Line and Column (both from 1) of the first page of a document in the host's
// output, Width characters long.
QString PageText(const QString& output, const QString& document, int line, int column, int width) {
    const QString pages = output.section(QStringLiteral("host: ") + document, 1, 1);
    const QStringList lines = pages.split(u'\n');
    return lines.value(line).mid(column - 1, width); // lines[0] ends the document's title line
}

TEST(DemoHost, TheGuideOfOneOrOfSeveralOrdersPrintsTheirConsigneeAndTheYear) {
    ASSERT_TRUE(QFileInfo(HostProgram()).isExecutable());
    struct Case {
        QStringList orders;
        const char* consignee;
        const char* destination;
    };
    const Case cases[] = {
        {{"1003"}, "INDUSTRIA RACOES PAMPA LTDA", "PASSO FUNDO - RS"},
        {{"1001", "1004"}, "SUPERMERCADO BOA COMPRA LTDA", "SAO PAULO - SP"}, // the same consignee
        {{"1001", "1002"}, "DIVERSOS", "DIVERSOS"},
    };
    const QString guide = QString::fromUtf8("Guia de Trânsito");
    const QString year = QStringLiteral("%1").arg(QDate::currentDate().year() % 100, 2, 10, QChar(u'0'));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orders.join(u',').toStdString());
        QTemporaryDir out;
        const QString output = RunHost(c.orders, out.path());
        const QString consignee = QString::fromLatin1(c.consignee);
        const QString destination = QString::fromLatin1(c.destination);
        // Each starts at column 104: the column before it is blank.
        EXPECT_EQ(PageText(output, guide, 30, 103, int(consignee.size()) + 1), u' ' + consignee)
            << output.toStdString();
        EXPECT_EQ(PageText(output, guide, 32, 103, int(destination.size()) + 1), u' ' + destination);
        EXPECT_EQ(PageText(output, guide, 40, 142, 3), u' ' + year);
    }
}

TEST(DemoHost, TheCertificatePrintsTheObservationOfTheOrderTheListStandsOn) {
    ASSERT_TRUE(QFileInfo(HostProgram()).isExecutable());
    QTemporaryDir out;
    const QString output = RunHost({"1001", "1002"}, out.path());
    const QString certificate = output.section(QString::fromUtf8("host: Certificado Sanitário"), 1, 1)
                                    .section(QStringLiteral("host: "), 0, 0);
    EXPECT_TRUE(certificate.contains(QStringLiteral("OBS: MANTER CONGELADO A -18 GRAUS*")))
        << output.toStdString();
}

// The scripted run prints one certificate of each further layout for the order; Galdrix with the
// validity line of the order's items.
TEST(DemoHost, TheScriptedRunPrintsEachCertificateLayout) {
    ASSERT_TRUE(QFileInfo(HostProgram()).isExecutable());
    QTemporaryDir out;
    const QString output = RunHost({"1001"}, out.path());
    for (const char* layout : {"Galdrix", "Kastrin", "Dorvel", "Pernoz", "Zentor", "Zentor_Palvine",
                               "ZentorOstrevo", "Zentor_Cordeval", "Brennik", "Salvane"}) {
        const QString caption = QStringLiteral("host: Certificado ") + QLatin1String(layout);
        EXPECT_TRUE(output.contains(caption + QStringLiteral(" of orders 1001: 1 page(s)")))
            << layout << "\n"
            << output.toStdString();
    }
    EXPECT_FALSE(output.contains(QStringLiteral("not printed"))) << output.toStdString();
    const QString galdrix = output.section(QStringLiteral("host: Certificado Galdrix"), 1, 1)
                                .section(QStringLiteral("host: "), 0, 0);
    EXPECT_TRUE(galdrix.contains(QStringLiteral("      FAB: 02/03/2026 VAL: 02/03/2027****")))
        << galdrix.toStdString();
    EXPECT_TRUE(IsPdf(QDir(out.path()).filePath(QStringLiteral("certificado_pernoz.pdf"))));
    // The stand-alone certificate: the items listed on its form, on the family-B item line (columns 9,
    // 76, 97 and 110; weight 15 and quantity 10 wide).
    const QString standAlone = output.section(QStringLiteral("host: Certificado Avulso Hovacre"), 1, 1)
                                   .section(QStringLiteral("host: "), 0, 0);
    const QString item = QStringLiteral("%1%2%3   CAIXA")
                             .arg(QStringLiteral("CARNE BOVINA CONGELADA - ALCATRA"), -67)
                             .arg(QStringLiteral("602,500"), 15)
                             .arg(QStringLiteral("30,00"), 16);
    EXPECT_TRUE(standAlone.contains(QStringLiteral("\n        ") + item)) << standAlone.toStdString();
    EXPECT_TRUE(IsPdf(QDir(out.path()).filePath(QStringLiteral("certificado_avulso_hovacre.pdf"))));
}

// The scripted run prints the guides of the block and billing-date families for the order, each
// on one page with its first item where its layout places it.
TEST(DemoHost, TheScriptedRunPrintsEachGuideLayout) {
    ASSERT_TRUE(QFileInfo(HostProgram()).isExecutable());
    QTemporaryDir out;
    const QString output = RunHost({"1001"}, out.path());
    const struct {
        const char* layout;
        int column; // of the first item's description
    } guides[] = {{"Trisell", 5}, {"Galdrix", 7}, {"Truvik_Ombrela", 2}, {"Truvik", 10},
                  {"Pernoz", 10}, {"Kastrin", 8}, {"Dorvel", 13},        {"Fenlow", 4},
                  {"Lormek", 6},  {"Bastem", 6},  {"Bastem_Quiral", 4}};
    for (const auto& g : guides) {
        const QString caption = QStringLiteral("host: Guia %1 of orders 1001: ").arg(QLatin1String(g.layout));
        const QString printed = output.section(caption, 1, 1).section(QStringLiteral("host: "), 0, 0);
        EXPECT_TRUE(printed.startsWith(QStringLiteral("1 page(s)"))) << g.layout << "\n"
                                                                     << output.toStdString();
        EXPECT_TRUE(printed.contains(QString(g.column - 1, u' ') + QStringLiteral("CARNE BOVINA CONGELADA")))
            << g.layout << "\n"
            << printed.toStdString();
    }
    EXPECT_FALSE(output.contains(QStringLiteral("not printed"))) << output.toStdString();
}

} // namespace

// The scripted run closes the demo receiving 1 and reopens it on the receiving list; each time
// the host's loopback webhook service prints the notification it got, and the host the
// integration log and the receiving's stamps; then the receiving report as text.
TEST(DemoHost, TheScriptedRunClosesAndReopensAReceivingTellingTheWebhookService) {
    ASSERT_TRUE(QFileInfo(HostProgram()).isExecutable());
    QTemporaryDir out;
    const QString output = RunHost({QStringLiteral("1001")}, out.path());
    const QString demo = output.section(QStringLiteral("host: Encerrar receiving 1\n"), 1);
    ASSERT_FALSE(demo.isEmpty()) << output.toStdString();
    const QString close = demo.section(QStringLiteral("host: Desfaz Encerrar receiving 1\n"), 0, 0);
    const QString undo = demo.section(QStringLiteral("host: Desfaz Encerrar receiving 1\n"), 1)
                             .section(QStringLiteral("host: receiving report of receiving 1:\n"), 0, 0);
    const QString items =
        QStringLiteral("\"itens\":[{\"codigo_produto\":1201,\"quantidade\":4,\"peso\":35.77},"
                       "{\"codigo_produto\":1202,\"quantidade\":3,\"peso\":12.11}]}}");
    const struct {
        const QString* part;
        QStringList lines;
    } steps[] = {
        {&close,
         {QStringLiteral("host: message: Confirma encerramento ?"),
          QString::fromUtf8(
              "host: message: Antes de Encerrar a Recepção é necessário Encerrar os seguintes Pallets: "
              "7201, 7201.  Deseja encerrá-los agora ?"),
          QStringLiteral(
              "webhook: POST /webhooks/recebimento-produtos {\"documento\":\"RecebimentoProdutos\","
              "\"operacao\":\"insert\",\"id_integracao\":1,\"dados\":{\"codigo_empresa\":1,"
              "\"id_recebimento\":1,\"tipo_recepcao\":\"E\",\"tipo_documento\":\"X\",\"documento\":"
              "\"4512\",\"serie\":\"1\",\"cnpj\":\"00000000000272\",\"data\":\"2025-12-17 00:00:00\",") +
              items,
          QString::fromUtf8("host:   1 | INCLUSÃO | 1 | Integração Concluida | 0 |  | "
                            "{\"status\":\"OK\",\"message\":\"Recebido\"}")}},
        {&undo,
         {QStringLiteral("host: message: Confirma desfazer encerramento ?"),
          QStringLiteral("\"operacao\":\"delete\",\"id_integracao\":1,"),
          QString::fromUtf8("host:   1 | INCLUSÃO | 1 | Integração Concluida | 0 |  | "),
          QString::fromUtf8("host:   2 | EXCLUSÃO | 1 | Integração Concluida | 0 |  | "
                            "{\"status\":\"OK\",\"message\":\"Recebido\"}")}},
    };
    for (const auto& step : steps)
        for (const QString& line : step.lines)
            EXPECT_TRUE(step.part->contains(line)) << line.toStdString() << "\n" << output.toStdString();
    EXPECT_EQ(close.count(QStringLiteral("webhook: POST")), 1);
    EXPECT_EQ(undo.count(QStringLiteral("webhook: POST")), 1);
    EXPECT_TRUE(close.contains(QStringLiteral(" by DEMO, close undone no")));
    EXPECT_TRUE(undo.contains(QStringLiteral("host: receiving 1: closed no, close undone ")));
    EXPECT_FALSE(output.contains(QStringLiteral("demo-webhook"))) << "the API's password is never printed";
    const QString report = demo.section(QStringLiteral("host: receiving report of receiving 1:\n"), 1);
    for (const char* line :
         {"Recepção de Produtos - 1", "1201 - Alcatra Resfriada", "1202 - Picanha Resfriada",
          "Total Geral: 3 cx  47,880 kg  Peças 7  Média Cx: 15,960", "Usuário: DEMO"})
        EXPECT_TRUE(report.contains(QString::fromUtf8(line))) << line << "\n" << report.toStdString();
}

namespace {

// The panels a line "host: receiving N (T) entry form F: shows a, b; screen S.png" names.
QStringList PaineisDaTela(const QString& output, const QString& tela) {
    const QString linha = output.section(QStringLiteral("host: ") + tela + QStringLiteral(": shows "), 1, 1)
                              .section(u'\n', 0, 0);
    return linha.section(QStringLiteral("; screen "), 0, 0).split(QStringLiteral(", "), Qt::SkipEmptyParts);
}

bool IsPng(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(8) == QByteArray("\x89PNG\r\n\x1a\n", 8);
}

} // namespace

// The scripted run opens a demo receiving of each type in the receiving detail at the station of
// the network scale (stock-control version 2 in the demo data): each screen shows its type's and
// entry form's panels and is saved as a PNG; on the purchase a box is put on the host's scale and
// taken off, each reading shown as the net of the product's tares (production 0.150 and
// packaging 0.650 kg): the lamp and the confirm button light only on an armed, stable load.
TEST(DemoHost, TheScriptedRunWeighsOnTheNetworkScaleInTheReceivingDetail) {
    ASSERT_TRUE(QFileInfo(HostProgram()).isExecutable());
    QTemporaryDir out;
    const QString output = RunHost({QStringLiteral("1001")}, out.path());
    const QString demo = output.section(QStringLiteral("host: receiving 1 (E) entry form"), 1);
    ASSERT_FALSE(demo.isEmpty()) << output.toStdString();
    EXPECT_FALSE(demo.contains(QStringLiteral("detail demo failed"))) << demo.toStdString();

    EXPECT_TRUE(demo.contains(QString::fromUtf8("host: scale Toledo 9091 of BALANCA02: Balança Ativada.")))
        << demo.toStdString();
    // The station's RFID antenna is played on the loopback: each detail connects to it and
    // identifies itself, and none is refused.
    EXPECT_FALSE(demo.contains(QString::fromUtf8("Conexão é vigorosamente rejeitada"))) << demo.toStdString();
    const QString antenna =
        demo.section(QStringLiteral("host: RFID antenna of BALANCA02: "), 1).section(u'\n', 0, 0);
    const int connections = antenna.section(QStringLiteral(" connection(s), identified "), 0, 0).toInt();
    EXPECT_GT(connections, 0) << antenna.toStdString();
    EXPECT_EQ(antenna.section(QStringLiteral(" connection(s), identified "), 1).section(u' ', 0, 0).toInt(),
              connections)
        << antenna.toStdString();
    const char* const readings[] = {
        "host: scale frame \"E 0000000\": net -0.800 kg, lamp off, confirm off", // empty: arms
        "host: scale frame \"M 0006120\": net 5.320 kg, lamp off, confirm off",
        "host: scale frame \"M 0012480\": net 11.680 kg, lamp off, confirm off",
        "host: scale frame \"E 0012500\": net 11.700 kg, lamp on, confirm on",   // armed and stable
        "host: scale frame \"E 0012500\": net 11.700 kg, lamp off, confirm off", // confirmed: disarmed
        "host: scale frame \"M 0003400\": net 2.600 kg, lamp off, confirm off",
        "host: scale frame \"E 0000000\": net -0.800 kg, lamp off, confirm off",
        // The confirmed load went through the barcode reading into one box row.
        "host: box 00000001 written, net 11.700 kg",
    };
    QString rest = demo.section(QStringLiteral("host: product 1201, tare 0.800 kg\n"), 1);
    ASSERT_FALSE(rest.isEmpty()) << demo.toStdString();
    for (const char* reading : readings) {
        const QString line = QString::fromUtf8(reading) + u'\n';
        EXPECT_TRUE(rest.startsWith(line)) << reading << "\n" << rest.left(400).toStdString();
        rest = rest.mid(line.size());
    }

    const struct {
        QString tela;
        QStringList mostra;
        QStringList esconde;
    } telas[] = {
        {QStringLiteral("receiving 1 (E) entry form Leitor"),
         {"pnlNota", "pnlOrdemCompra", "pnlTopoCodBar", "pnlContador"},
         {"pnlTipoDocumento", "GroupBoxPesagem", "pnlPedLocalExportacao", "pnlPedidoLocalVenda"}},
        {QStringLiteral("receiving 5 (X) entry form Leitor (fixed)"),
         {"pnlNota", "pnlPedLocalExportacao", "pnlTopoProdutos"},
         {"pnlOrdemCompra", "pnlTipoDocumento", "GroupBoxPesagem", "pnlPedidoLocalVenda"}},
        {QString::fromUtf8("receiving 11 (C) entry form Balança"),
         {"pnlNota", "pnlOrdemCompra", "GroupBoxPesagem"},
         {"pnlTopoCodBar", "pnlContador", "pnlPedLocalExportacao", "pnlPedidoLocalVenda", "pnlTopoProdutos"}},
        {QStringLiteral("receiving 11 (C) entry form Leitor"),
         {"pnlTopoCodBar", "pnlContador"},
         {"GroupBoxPesagem"}},
        {QString::fromUtf8("receiving 11 (C) entry form Peso Padrão"),
         {"GroupBoxPesagem"},
         {"pnlTopoCodBar", "pnlImportacaoProdutosArmazenagem"}},
        {QStringLiteral("receiving 11 (C) entry form Arquivo"),
         {"pnlImportacaoProdutosArmazenagem"},
         {"GroupBoxPesagem"}},
        {QStringLiteral("receiving 12 (A) entry form Leitor"),
         {"pnlNota", "pnlPedidoLocalVenda"},
         {"pnlOrdemCompra"}},
        {QStringLiteral("receiving 7 (R) entry form Leitor (fixed)"),
         {"pnlNota"},
         {"pnlRomaneio", "pnlTipoDocumento"}},
    };
    for (const auto& t : telas) {
        const QStringList paineis = PaineisDaTela(output, t.tela);
        EXPECT_FALSE(paineis.isEmpty()) << t.tela.toStdString() << "\n" << demo.toStdString();
        for (const QString& p : t.mostra)
            EXPECT_TRUE(paineis.contains(p)) << t.tela.toStdString() << ": " << p.toStdString();
        for (const QString& p : t.esconde)
            EXPECT_FALSE(paineis.contains(p)) << t.tela.toStdString() << ": " << p.toStdString();
    }
    // Manual weighing is refused under stock-control version 2 and the entry form stays.
    EXPECT_TRUE(demo.contains(
        QString::fromUtf8("host: message: Operação não permitida para a Versão 2 de Controle de Estoque!")))
        << demo.toStdString();
    for (const char* png : {"detalhe_1_leitor.png", "detalhe_5_leitor.png", "detalhe_11_balanca.png",
                            "detalhe_11_balanca_pesando.png", "detalhe_11_peso_padrao.png",
                            "detalhe_11_arquivo.png", "detalhe_12_leitor.png", "detalhe_7_leitor.png"})
        EXPECT_TRUE(IsPng(QDir(out.path()).filePath(QString::fromLatin1(png)))) << png;
}

// The host's command line help speaks the station's language, Portuguese.
TEST(DemoHost, TheHelpIsInPortuguese) {
    ASSERT_TRUE(QFileInfo(HostProgram()).isExecutable());
    QProcess host;
    host.start(HostProgram(), {QStringLiteral("--help")});
    ASSERT_TRUE(host.waitForFinished(30000));
    EXPECT_EQ(host.exitCode(), 0);
    const QString help = QString::fromUtf8(host.readAllStandardOutput());
    for (const char* text :
         {"Uso: plant_demo_host [opções]", "Opções:", "-h, --help", "Mostra esta ajuda e termina.",
          "--out <pasta>", "removida ao terminar", "--receiving-detail <id>", "antena RFID"})
        EXPECT_TRUE(help.contains(QString::fromUtf8(text))) << text << "\n" << help.toStdString();
    for (const char* english : {"Usage:", "Options:", "Displays", "Print ", "Open "})
        EXPECT_FALSE(help.contains(QLatin1String(english))) << english << "\n" << help.toStdString();

    QProcess wrong;
    wrong.start(HostProgram(), {QStringLiteral("--nada")});
    ASSERT_TRUE(wrong.waitForFinished(30000));
    EXPECT_EQ(wrong.exitCode(), 1);
    EXPECT_TRUE(QString::fromUtf8(wrong.readAllStandardOutput())
                    .contains(QString::fromUtf8("opção desconhecida: nada")));
}

// Without a folder for the PDFs or the station's files, the scripted run makes temporary ones
// and removes them when it ends; offscreen it prints no notes of the platform.
TEST(DemoHost, TheScriptedRunRemovesItsTemporaryFoldersAndIsQuietOffscreen) {
    ASSERT_TRUE(QFileInfo(HostProgram()).isExecutable());
    QTemporaryDir temp, runtime; // the session's runtime folder is not the host's
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), temp.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.remove(QStringLiteral("PLANT_TEMP_DIR"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess host;
    host.setProcessEnvironment(environment);
    host.start(HostProgram(),
               {QStringLiteral("--scripted"), QStringLiteral("--orders"), QStringLiteral("1001")});
    ASSERT_TRUE(host.waitForFinished(120000)) << "the host did not end by itself";
    const QString output = QString::fromUtf8(host.readAllStandardOutput());
    const QString errors = QString::fromUtf8(host.readAllStandardError());
    EXPECT_EQ(host.exitCode(), 0) << output.toStdString() << errors.toStdString();
    const QString pdfs = output.section(QStringLiteral("host: PDFs go to "), 1).section(u'\n', 0, 0);
    EXPECT_TRUE(pdfs.startsWith(temp.path())) << pdfs.toStdString();
    EXPECT_FALSE(QFileInfo::exists(pdfs)) << pdfs.toStdString();
    EXPECT_EQ(QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList())
        << "left in the temporary folder";
    EXPECT_FALSE(errors.contains(QStringLiteral("This plugin does not support"))) << errors.toStdString();
}

// The scripted run opens the demo stock return (the client's cancelled invoice 88001) in its
// detail at a dock station whose reader and scale are pseudo-terminals: the reader's two boxes
// of the invoice are written from their shipped lots, the box of the printed invoice 88002 is
// refused with its message, and the box weighed on the scale is written with the weight read
// less the product's tare.
TEST(DemoHost, TheScriptedRunReadsAndWeighsTheBoxesOfTheStockReturn) {
    ASSERT_TRUE(QFileInfo(HostProgram()).isExecutable());
    QTemporaryDir out;
    const QString output = RunHost({QStringLiteral("1001")}, out.path());
    const QString demo =
        output.section(QStringLiteral("host: stock return 4 of invoice 88001 in its detail"), 1);
    ASSERT_FALSE(demo.isEmpty()) << output.toStdString();
    const QStringList lines = {
        QStringLiteral("host: reader read box 00300001: written"),
        QStringLiteral("host: reader read box 00300002: written"),
        QString::fromUtf8(
            "host: message: Atenção! Caixa não encontrada no sistema ou não foi expedido para o "
            "documento informado!"),
        QStringLiteral("host: reader read box 00300010: refused"),
        QStringLiteral("host: box 00300003 weighed: written"),
        QStringLiteral(
            "host: box rows of stock return 4 (box | product | kg | pieces | entry form | store):"),
        QStringLiteral("host:   00300001 | 1201 | 18.200 | 2 | L | 1"),
        QStringLiteral("host:   00300002 | 1201 | 17.900 | 2 | L | 1"),
        QStringLiteral("host:   00300003 | 1202 | 12.690 | 3 | B | 1"),
        QStringLiteral("host: stock return: 3 box(es) of the invoice written, 1 of another invoice refused"),
    };
    ExpectInOrder(demo, lines);
}

// The scripted run opens the demo purchase 13 of supplier 500 in its detail at BALANCA01, whose
// serial reader is a pseudo-terminal. Own labels are valued from their code (box number, EAN of
// the product, net grams with the code's decimals, production date "YYMMDD", pieces); the pallet
// label brings the pallet's two expected boxes with their own weights; the supplier's label asks
// only its pieces in the dialog, takes validity from the product's shelf days and tare from the
// product's gross weight; the box counter counts own labels only and the reversal takes one off.
TEST(DemoHost, TheScriptedRunReadsAPurchaseOnTheSerialReader) {
    ASSERT_TRUE(QFileInfo(HostProgram()).isExecutable());
    QTemporaryDir out;
    const QString output = RunHost({QStringLiteral("1001")}, out.path());
    const QString demo = output.section(
        QStringLiteral("host: purchase 13 in its detail at BALANCA01: entry form Leitor, reader open"), 1);
    ASSERT_FALSE(demo.isEmpty()) << output.toStdString();
    // No scale warning: the station's scale streams its frames at rest.
    EXPECT_FALSE(output.contains(QString::fromUtf8("Balança não localizada"))) << output.toStdString();
    const QString supplierLabel = QStringLiteral("000001251210001840000000001234");
    const QStringList lines = {
        QStringLiteral("host: reader read Etiqueta própria, 38 caracteres terminada em \"A\" "
                       "(0040000178912345120160018450325121202A): 1 box(es) written"),
        QStringLiteral(
            "host: reader read Etiqueta própria, 40 caracteres (0040000200178912345120230012730325121203): "
            "1 box(es) written"),
        QStringLiteral("host: reader read Etiqueta de palete P0007213 (P0007213): 2 box(es) written"),
        QString::fromUtf8("host: supplier label dialog: product 1201 Alcatra Resfriada, produced 10/12/2025, "
                          "valid until 09/01/2026, net 18.400 kg, gross 18.600 kg, tare 0.200 kg; asks "
                          "edtQuantidade"),
        QStringLiteral("host: supplier label dialog: 2 pieces typed, confirmed"),
        QString::fromUtf8(
            "host: reader read Etiqueta de fornecedor do Frigorífico Origem (%1): 1 box(es) written")
            .arg(supplierLabel),
        QStringLiteral("host: boxes read on the counter: 000004"),
        QStringLiteral("host:   00400001 | 1201 | 18.450 | 2 | 12/12/2025 | \n"),
        QStringLiteral("host:   00400002 | 1202 | 12.730 | 3 | 12/12/2025 | \n"),
        QStringLiteral("host:   40000021 | 1201 | 17.850 | 2 | 14/12/2025 | \n"),
        QStringLiteral("host:   40000022 | 1202 | 12.300 | 3 | 14/12/2025 | \n"),
        QStringLiteral(" | 1201 | 18.400 | 2 | 10/12/2025 | %1\n").arg(supplierLabel),
        // The Alcatra's boxes, newest first, and their totals.
        QStringLiteral("host: received boxes of 1201 - Alcatra Resfriada (box | kg | pieces | destination):"),
        QStringLiteral(" | 18,400 | 2 | Estoque\n"),
        QStringLiteral("host:   40000021 | 17,850 | 2 | Estoque\n"),
        QStringLiteral("host:   00400001 | 18,450 | 2 | Estoque\n"),
        QStringLiteral("host: footer: 6; 54,700; 9,117; 3; 18,233"),
        QString::fromUtf8("host: reversal screen, Recepção: 13, reader open"),
        QStringLiteral(
            "host: reversal read box 00400002: product 1202 - Picanha Resfriada, net 12,730, may be "
            "reversed"),
        QStringLiteral("host: box 00400002 reversed"),
        QStringLiteral("host: boxes read on the counter: 000003"),
        QStringLiteral("host:   00400001 | 1201 | 18.450 | 2 | 12/12/2025 | \n"),
        QStringLiteral("host:   40000021 | 1201 | 17.850 | 2 | 14/12/2025 | \n"),
        QStringLiteral("host:   40000022 | 1202 | 12.300 | 3 | 14/12/2025 | \n"),
        QStringLiteral(" | 1201 | 18.400 | 2 | 10/12/2025 | %1\n").arg(supplierLabel),
        QStringLiteral("host: barcode reading done"),
    };
    ExpectInOrder(demo, lines);
    EXPECT_FALSE(
        demo.section(QStringLiteral("host: box 00400002 reversed"), 1).contains(QStringLiteral("00400002 |")))
        << demo.toStdString();
}
