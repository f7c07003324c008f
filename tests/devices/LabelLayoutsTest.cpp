// Layout paths in detail: bad input to a ZPL layout, internal labels, the fixed-width path's
// failures, direct mode, label files, slaughter-record marks, automatic production.
#include "LabelTestFixture.h"
#include "platform/base/Services.h"

#include <QDirIterator>

using namespace plant;
using namespace labeltest;

namespace {

class LabelLayouts : public LabelEngine {
protected:
    QTemporaryDir temp;
    platform::ScopedService<platform::TempFolder> tempFolder{
        std::make_unique<platform::FixedTempFolder>(temp.path())};
    platform::ScopedService<platform::Clock> clock{
        std::make_unique<platform::FixedClock>(platform::EncodeDateTime(2026, 3, 1, 8, 30, 15, 0))};

    void SetUp() override {
        LabelEngine::SetUp();
        plant.exec("INSERT INTO VORKA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, NUMERO_CAIXA, CODIGO_SIF, "
                   "ESPECIE_MOVIMENTO) "
                   "VALUES (8, 'C8', '12', 'XYZ')");
    }
    // A fixed-width layout of one record of the fields given as (kind, width, content).
    void textLayout(int id, const QString& sql, const QList<std::tuple<QString, int, QString>>& fields,
                    int active = 1, int fixed = 1) {
        plant.exec("INSERT INTO VORKA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, DESCRICAO, SQL, ATIVO) VALUES (?, "
                   "'Texto', ?, ?)",
                   {id, sql, active});
        plant.exec("INSERT INTO VORKA_VEN.LAYOUT_EXP_REGISTRO VALUES (?, ?, 1, ?)", {id * 10, id, fixed});
        int order = 0;
        for (const auto& [kind, width, content] : fields) {
            ++order;
            plant.exec("INSERT INTO VORKA_VEN.LAYOUT_EXP_CAMPO VALUES (?, ?, ?, ?, NULL, ?, ?, 'campo', 0)",
                       {id * 100 + order, id * 10, order, kind, width, content});
        }
    }
    QStringList labelFiles() const {
        QStringList files;
        for (QDirIterator it(temp.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            files << QFileInfo(it.next()).fileName();
        return files;
    }
};

const QString kLotSql = "SELECT NUMERO_CAIXA, CODIGO_SIF, ESPECIE_MOVIMENTO FROM VORKA_PCP.LOTE_ENTRADA "
                        "WHERE ID_LOTE_ENTRADA = :ID_LOTE_ENTRADA";

} // namespace

// A value the parameter's type cannot hold: the binding message; nothing is sent and the
// layout's use is not recorded.
TEST_F(LabelLayouts, UnbindableValue) {
    JobLogs jobs;
    zplLayout(15, "SELECT NUMERO_CAIXA FROM VORKA_PCP.LOTE_ENTRADA WHERE ID_LOTE_ENTRADA = :ID_LOTE_ENTRADA",
              "^XA<<NUMERO_CAIXA>>^XZ");
    TEtiqueta etq = printOnly(15, port("x.prn"));
    etq.idLoteEntrada = QStringLiteral("oito");
    etq.numeroCaixa = "ISENTO";
    TGeraEtiquetaTesteira::CriarEtq(etq, false);
    ASSERT_TRUE(WaitJobs());
    EXPECT_EQ(messages.texts(),
              QStringList{"Atenção Problemas no parâmetro ID_LOTE_ENTRADA com valor oito e tipo de dados 6"});
    EXPECT_FALSE(QFile::exists(port("x.prn")));
    EXPECT_TRUE(jobs.matching("setar_data_utilizacao").empty());
}

// A missing layout stops the job: later labels are not produced.
TEST_F(LabelLayouts, MissingLayoutStopsTheJob) {
    JobLogs jobs;
    TEtiqueta etq = printOnly(99, port("x.prn"));
    etq.qtdEtiquetas = 3;
    etq.numeroCaixa = "ISENTO";
    TGeraEtiquetaTesteira::CriarEtq(etq, false);
    ASSERT_TRUE(WaitJobs());
    EXPECT_EQ(messages.texts(), QStringList{"Verifique a existência do Layout Informado(99)!"});
    EXPECT_EQ(messages.shown[0].size, 20);
    EXPECT_EQ(jobs.matching("FROM VORKA_VEN.LAYOUT_EXP").size(), 1u);
}

// An internal label: one label whatever was asked, the count as REPRESENTANTE and
// QUANTIDADE_ETIQUETAS, the product code as EMPRESA, the bar code, and the extra parameters.
TEST_F(LabelLayouts, InternalLabelParameters) {
    zplLayout(
        16,
        "SELECT :REPRESENTANTE R, :QUANTIDADE_ETIQUETAS Q, :EMPRESA E, :CODIGO_BARRA B, :LINHA L FROM DUAL",
        "^XA<<R>>|<<Q>>|<<E>>|<<B>>|<<L>>^XZ");
    plant.exec("CREATE TABLE main.EXTRA (PARAMETRO TEXT, VALOR TEXT)");
    plant.exec("INSERT INTO main.EXTRA VALUES ('LINHA', 'L2')");
    platform::Query extra("Data_Base");
    extra.SQL().Add("SELECT PARAMETRO \"parametro\", VALOR \"valor\" FROM main.EXTRA");
    extra.Open();
    TEtiqueta etq = printOnly(16, port("interna.prn"));
    etq.qtdEtiquetas = 25;
    etq.codigoProduto = "P77";
    etq.codigoBarrasEtiquetaInterna = "7890001";
    etq.numeroCaixa = "ISENTO";
    etq.Q_ParametrosAdicionais = &extra;
    TGeraEtiquetaTesteira::CriarEtq(etq, true);
    ASSERT_TRUE(WaitJobs());
    EXPECT_EQ(ReadFile(port("interna.prn")), QByteArray("^XA25|25|P77|7890001|L2^XZ\r\n"));
    EXPECT_TRUE(messages.shown.empty()) << messages.texts().join("|").toStdString();
    // Not an internal label: the extra parameters are not offered.
    etq.qtdEtiquetas = 1;
    etq.portaImpressora = port("outra.prn");
    TGeraEtiquetaTesteira::CriarEtq(etq, false);
    ASSERT_TRUE(WaitJobs());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].text.startsWith("Parâmetro (REPRESENTANTE) informado no SQL"));
}

// A field of kind "U": direct mode, the whole label one UTF-8 text without line breaks; no
// label file is left.
TEST_F(LabelLayouts, DirectModeSendsOneText) {
    plant.exec("UPDATE VORKA_PCP.LOTE_ENTRADA SET ESPECIE_MOVIMENTO = '43006F007200740065002000E300' "
               "WHERE ID_LOTE_ENTRADA = 8");
    textLayout(32, kLotSql, {{"V", 4, "NUMERO_CAIXA"}, {"U", 40, "ESPECIE_MOVIMENTO"}}, 1, 0);
    TEtiqueta etq = printOnly(32, port("direto.prn"));
    etq.idLoteEntrada = 8;
    etq.numeroCaixa = "ISENTO";
    TGeraEtiquetaTesteira::CriarEtq(etq, false);
    ASSERT_TRUE(WaitJobs());
    EXPECT_TRUE(messages.shown.empty()) << messages.texts().join("|").toStdString();
    EXPECT_EQ(ReadFile(port("direto.prn")), QByteArray("C8Corte \xC3\xA3\r\n"));
    EXPECT_TRUE(labelFiles().isEmpty()) << labelFiles().join(",").toStdString();
}

// Failures of the fixed-width path: each with its message and its cancellation reason; the
// label file is never left behind.
TEST_F(LabelLayouts, FixedWidthFailures) {
    JobLogs jobs;
    textLayout(33, kLotSql, {{"V", 5, "NUMERO_CAIXA"}});
    textLayout(34, kLotSql, {{"V", 5, "NUMERO_CAIXA"}}, 0);
    textLayout(35, kLotSql, {{"V", 5, "NAO_EXISTE"}});
    struct Case {
        const char* name;
        double layout;
        QVariant lot;
        QString port;
        QStringList messages;
        QString reason;
    };
    const QString noRow = "Etiqueta não impressa, faça a pesagem novamente.Layout (33) ! Parametros: "
                          "ID_LOTE_ENTRADA = 9\rTotal parametros: 1";
    const QString inactive = "O Layout Informado(34) encontra-se inativo! Por favor, verifique!";
    const QString failed = "Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !\r";
    const Case cases[] = {
        {"no row", 33, 9, "a.prn", {noRow}, "02-" + noRow},
        {"inactive",
         34,
         8,
         "b.prn",
         {inactive, failed + "34 - Texto!\r\r" + inactive},
         "03-" + failed + "34 - Texto!\r\r" + inactive},
        {"missing column",
         35,
         8,
         "c.prn",
         {failed + "35 - Texto!\r\rField 'NAO_EXISTE' not found"},
         "03-" + failed + "35 - Texto!\r\rField 'NAO_EXISTE' not found"},
        {"unwritable port",
         33,
         8,
         "/nonexistent-folder/d.prn",
         {"Problemas ao abrir a porta /nonexistent-folder/d.prn da impressora !"},
         "04-Falha na impressão"},
    };
    for (const Case& c : cases) {
        messages.shown.clear();
        for (auto& log : jobs.logs())
            log.clear();
        TEtiqueta etq = printOnly(c.layout, c.port.startsWith('/') ? c.port : port(c.port));
        etq.geraLoteEntrada = true; // the cancellation deletes this label's lot
        etq.idLoteEntrada = c.lot;
        etq.numeroCaixa = "CX";
        TGeraEtiquetaTesteira::CriarEtq(etq, false);
        ASSERT_TRUE(WaitJobs());
        EXPECT_EQ(messages.texts(), c.messages) << c.name;
        const auto cancel = jobs.matching("v_cancelando_impressao := 1");
        ASSERT_EQ(cancel.size(), 1u) << c.name;
        EXPECT_EQ(cancel[0].value("motivo"), c.reason) << c.name;
        EXPECT_EQ(
            plant.value("SELECT COUNT(*) FROM VORKA_PCP.LOTE_ENTRADA WHERE NUMERO_CAIXA = 'CX'").toInt(), 0)
            << c.name;
        EXPECT_TRUE(labelFiles().isEmpty()) << c.name << labelFiles().join(",").toStdString();
        EXPECT_FALSE(QFile::exists(port(c.port))) << c.name;
    }
    EXPECT_EQ(messages.shown.size(), 1u);
}

// Label files: the plain name and the name with the current second both taken, eleven
// renamings give the same taken name and the label fails; the name keeps only the box number's
// letters and digits.
TEST_F(LabelLayouts, LabelFileNames) {
    textLayout(33, kLotSql, {{"V", 5, "NUMERO_CAIXA"}});
    const QString folder = QDir(temp.path()).filePath("VORKA");
    QDir().mkpath(folder);
    QFile(QDir(folder).filePath("etiqueta_CX1")).open(QIODevice::WriteOnly);
    QFile(QDir(folder).filePath("etiqueta_CX1010326_08_30_15")).open(QIODevice::WriteOnly);
    TEtiqueta etq = printOnly(33, port("a.prn"));
    etq.idLoteEntrada = 8;
    etq.numeroCaixa = "../CX-1";
    TGeraEtiquetaTesteira::CriarEtq(etq, false);
    ASSERT_TRUE(WaitJobs());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(
        messages.shown[0].text.startsWith("Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !\r33"));
    EXPECT_EQ(messages.shown[0].size, 9);
    EXPECT_FALSE(QFile::exists(port("a.prn")));
    // The failed label removes no file it did not create itself.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files),
              (QStringList{"etiqueta_CX1", "etiqueta_CX1010326_08_30_15"}));
    // Only the plain name taken: the dated name is used and removed after the send.
    QFile::remove(QDir(folder).filePath("etiqueta_CX1010326_08_30_15"));
    messages.shown.clear();
    TGeraEtiquetaTesteira::CriarEtq(etq, false);
    ASSERT_TRUE(WaitJobs());
    EXPECT_TRUE(messages.shown.empty()) << messages.texts().join("|").toStdString();
    EXPECT_EQ(ReadFile(port("a.prn")), QByteArray("C8\r\n"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"etiqueta_CX1"});
}

// The slaughter records of the badge's first four characters are marked as printed after a
// fixed-width label; a second copy marks those already printed, or else prints them.
TEST_F(LabelLayouts, SlaughterRecordMarks) {
    textLayout(33, kLotSql, {{"V", 5, "NUMERO_CAIXA"}});
    plant.exec(
        "INSERT INTO VORKA_PEC.REGISTRO_ABATE (ID_REGISTRO_ABATE, CRACHA, DATA_ABATE, CODIGO_EMPRESA, "
        "IMPRIMIU) "
        "VALUES (1, '1234A', 46000, 1, NULL), (2, '1234B', 46000, 1, NULL), (3, '1235A', 46000, 1, NULL), "
        "(4, '1234C', 46001, 1, NULL)");
    const auto label = [&](bool secondCopy) {
        TEtiqueta etq = printOnly(33, port("a.prn"));
        etq.idLoteEntrada = 8;
        etq.numeroCaixa = "ISENTO";
        etq.cracha = "1234Z";
        etq.dataAbate = 46000.0;
        etq.setaImpressaoClassificacaoFinalRastreabilidade = true;
        etq.seta2ViaImpressa = secondCopy;
        TGeraEtiquetaTesteira::CriarEtq(etq, false);
        EXPECT_TRUE(WaitJobs());
    };
    const auto marks = [&] {
        QStringList list;
        for (int id = 1; id <= 4; ++id)
            list << plant
                        .value("SELECT IFNULL(IMPRIMIU, '-') || IFNULL(SEGUNDA_VIA, '-') || "
                               "IFNULL(USUARIO_SEGUNDA_VIA, "
                               "'-') FROM VORKA_PEC.REGISTRO_ABATE WHERE ID_REGISTRO_ABATE = ?",
                               {id})
                        .toString();
        return list;
    };
    label(true); // none printed yet: the second copy prints them
    EXPECT_EQ(marks(), (QStringList{"1--", "1--", "---", "---"}));
    label(true);
    EXPECT_EQ(marks(), (QStringList{"11OPERADOR", "11OPERADOR", "---", "---"}));
    EXPECT_TRUE(messages.shown.empty()) << messages.texts().join("|").toStdString();
}

// Automatic production: the log row of the new lot, with the reading, pieces and grams.
TEST_F(LabelLayouts, AutomaticProduction) {
    TEtiqueta etq;
    etq.geraLoteEntrada = true;
    etq.geraProducaoAutomatica = true;
    etq.numeroCaixa = "CX5";
    etq.PreEtiquetasLeitura = "PRE123";
    etq.PreEtiquetaQtdePecas = 4;
    etq.PreEtiquetaID = 44;
    etq.pesoLiquido = 12.345L;
    etq.idLinhaProducao = 3;
    etq.idTabelaPcp = 50;
    TGeraEtiquetaTesteira::CriarEtq(etq, false);
    ASSERT_TRUE(WaitJobs());
    EXPECT_EQ(plant
                  .value("SELECT STRING_PLC || '|' || MENSAGEM_ERRO || '|' || USUARIO_CRIACAO || '|' || "
                         "ID_PRE_ETIQUETA || '|' || ORIGEM_AUTOMATICA FROM VORKA_PCP.PRODUCAO_AUTOMATICA P, "
                         "VORKA_PCP.LOTE_ENTRADA L WHERE L.ID_LOTE_ENTRADA = P.ID_LOTE_ENTRADA AND "
                         "L.NUMERO_CAIXA = 'CX5'")
                  .toString(),
              "PRE123%04%12345g|Gerado Lote Entrada (Saída de Produção)|OPERADOR|44|0");
}

// Number and date fields take the field's database format; numbers with "," for decimals.
TEST_F(LabelLayouts, NumberAndDateFormats) {
    plant.exec(
        "UPDATE VORKA_PCP.LOTE_ENTRADA SET PESO = 12.5, DATA_PRODUCAO = 46082 WHERE ID_LOTE_ENTRADA = 8");
    plant.exec("INSERT INTO VORKA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, DESCRICAO, SQL, ATIVO) VALUES (36, 'Texto', "
               "'SELECT PESO, DATA_PRODUCAO FROM VORKA_PCP.LOTE_ENTRADA WHERE ID_LOTE_ENTRADA = "
               ":ID_LOTE_ENTRADA', 1)");
    plant.exec("INSERT INTO VORKA_VEN.LAYOUT_EXP_REGISTRO VALUES (360, 36, 1, 1), (361, 36, 2, 0)");
    plant.exec("INSERT INTO VORKA_VEN.LAYOUT_EXP_CAMPO VALUES "
               "(1, 360, 1, 'V', '9990D000', 10, 'PESO', 'peso', 0), "
               "(2, 360, 2, 'V', 'DD/MM/YYYY', 12, 'DATA_PRODUCAO', 'data', 0), "
               "(3, 361, 1, 'V', '990D0', 0, 'PESO', 'peso', 1)");
    TEtiqueta etq = printOnly(36, port("formatos.prn"));
    etq.idLoteEntrada = 8;
    etq.numeroCaixa = "ISENTO";
    TGeraEtiquetaTesteira::CriarEtq(etq, false);
    ASSERT_TRUE(WaitJobs());
    EXPECT_TRUE(messages.shown.empty()) << messages.texts().join("|").toStdString();
    EXPECT_EQ(ReadFile(port("formatos.prn")), QByteArray("12,500    01/03/202612,5\r\n"));
}
