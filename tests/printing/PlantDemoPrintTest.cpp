// A certificate and a guide printed from the demo plant database with the form's own query
// texts: the scripts of db/ hold together with the texts the prints and the form send.
#include "InspectionHost.h"
#include "library/PrintExports.h"
#include "plant/PlantSchema.h"
#include "platform/report/TextReportOutput.h"
#include "printing/certificates/RadioGroup.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QPlainTextEdit>
#include <QTableView>
#include <gtest/gtest.h>

using namespace printingtest;

namespace {

void LoadDemoData(testsupport::PlantDatabase& plant) {
    const QDir demo(QDir(QStringLiteral(PLANT_SOURCE_DIR)).filePath(QStringLiteral("db/demo")));
    for (const QString& name : demo.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        QFile file(demo.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        plant::RunSqliteScript(plant.host(), QString::fromUtf8(file.readAll()), name);
    }
}

struct PlantDemo : ::testing::Test {
    InspectionHost host;

    void SetUp() override {
        LoadDemoData(host.plant());
        host.selectOrders({1001, 1002});
        host.form().Q_Empresa.Open();
        host.form().Q_Relatorio.Open();
        host.form().Q_SIF.Open();
        host.openPrint();
    }
};

} // namespace

TEST_F(PlantDemo, ReportQueryHoldsTheProductsOfTheSelectedOrders) {
    platform::Query& q = host.form().Q_Relatorio;
    ASSERT_EQ(q.RecordCount(), 4);
    q.First();
    EXPECT_EQ(q.FieldByName("DESCRICAO").AsString(), "CARNE BOVINA CONGELADA - ALCATRA");
    EXPECT_EQ(q.FieldByName("NOTAS").AsString(), "45870 a 45871");
    EXPECT_EQ(q.FieldByName("CONSIGNATARIO").AsString(), "DIVERSOS");
    EXPECT_EQ(q.FieldByName("PONTO_EMBARQUE").AsString(), "CHAPECO - SC");
    EXPECT_EQ(q.FieldByName("SIF").AsString(), "1234");
    q.Next();
    EXPECT_EQ(q.FieldByName("DESCRICAO").AsString(), "CARNE BOVINA CONGELADA - COSTELA");
    EXPECT_DOUBLE_EQ(q.FieldByName("PESO").AsFloat(), 1015.5);
    EXPECT_DOUBLE_EQ(q.FieldByName("QUANTIDADE").AsFloat(), 50);
}

TEST_F(PlantDemo, TrisellCertificateFromTheDemoOrders) {
    host.scriptStamping();
    ex_impressao_certificado_sanitario_trisell(&host.formVariable());
    ASSERT_EQ(host.report().Pagina(), 1);
    const platform::TextPage& page = host.page(1);
    EXPECT_EQ(page.Text(15, 4, 32), "CARNE BOVINA CONGELADA - ALCATRA");
    EXPECT_EQ(page.Text(16, 72, 15), QStringLiteral("%1").arg("1.015,500", 15));
    EXPECT_EQ(page.Text(16, 92, 9), QStringLiteral("%1").arg("50,00", 9));
    EXPECT_EQ(page.Text(17, 4, 32), "CARNE BOVINA RESFRIADA - PICANHA");
    EXPECT_EQ(page.Text(25, 22, 13), "45870 a 45871");
    EXPECT_EQ(page.Text(25, 72, 15), QStringLiteral("%1").arg("2.159,750", 15));
    EXPECT_EQ(page.Text(35, 62, 30), QStringLiteral("%1").arg("CHAPECO - SC,", 30));
    EXPECT_EQ(host.log().matching("UPDATE VORKA_PCP.LOTE_ENTRADA").size(), 1u);
    EXPECT_FALSE(TextReportAsText(host.report()).isEmpty());
}

TEST_F(PlantDemo, InedibleOrderTakesTheInedibleGeometry) {
    host.selectOrders({1003});
    host.form().Q_Relatorio.Close();
    host.form().Q_Relatorio.Open();
    host.scriptStamping();
    ex_impressao_certificado_sanitario_trisell(&host.formVariable());
    EXPECT_EQ(host.page(1).Text(12, 4, 25), "FARINHA DE OSSO CALCINADA");
}

TEST_F(PlantDemo, OstrevoGuideFromTheDemoOrders) {
    host.scriptStamping();
    ex_impressao_guia_transito_ostrevo(&host.formVariable());
    const platform::TextPage& page = host.page(1);
    EXPECT_EQ(page.Text(15, 7, 32), "CARNE BOVINA CONGELADA - ALCATRA");
    EXPECT_EQ(page.Text(19, 6, 73), QString(73, u'*'));
    EXPECT_EQ(page.Text(20, 6, 28), "OBS : MANTER CONGELADO A -18");
    EXPECT_EQ(page.Text(31, 40, 13), " - S.I.F 1234");
}

TEST_F(PlantDemo, OrderGridAndTheCertificateObservationOfTheCurrentOrder) {
    plant::TF_CertificadoInspecao& form = host.form();
    form.Q_Pedidos.Open();
    EXPECT_EQ(form.DBGrid2->model()->rowCount(), 4);
    EXPECT_EQ(form.DBMemo1->toPlainText(), "MANTER CONGELADO A -18 GRAUS");
    form.Q_Pedidos.Next();
    EXPECT_EQ(form.DBMemo1->toPlainText(), "");
    form.DBGrid2->selectionModel()->setCurrentIndex(form.DBGrid2->model()->index(0, 0),
                                                    QItemSelectionModel::NoUpdate);
    EXPECT_EQ(form.Q_Pedidos.FieldByName("SEQUENCIAL_PEDIDO").AsInteger(), 1001);
}

// The prints stamp the entry lots of the selected orders made under the company's registration
// with the chosen document and its number, on the plant database itself.
TEST_F(PlantDemo, PrintsStampTheEntryLotsOfTheSelectedOrders) {
    struct Case {
        int document;
        void (*print)(void*);
        const char* stamped;
    };
    const Case cases[] = {{1, &ex_impressao_certificado_sanitario_trisell, "C4711"},
                          {0, &ex_impressao_guia_transito_ostrevo, "G4711"}};
    for (const Case& c : cases) {
        host.plant().exec(QStringLiteral("UPDATE VORKA_PCP.LOTE_ENTRADA SET TIPO_DOCUMENTO = NULL, "
                                         "NUMERO_DOCUMENTO = NULL"));
        host.form().AdrockRadioGroup1->SetItemIndex(c.document);
        host.openPrint();
        c.print(&host.formVariable());
        ASSERT_EQ(host.report().Pagina(), 1);
        const QVariant stamps = host.plant().value(
            QStringLiteral("SELECT GROUP_CONCAT(ID_LOTE_ENTRADA || '=' || IFNULL(TIPO_DOCUMENTO || "
                           "NUMERO_DOCUMENTO, '-'), ' ') "
                           "FROM (SELECT * FROM VORKA_PCP.LOTE_ENTRADA ORDER BY ID_LOTE_ENTRADA)"));
        const QString s = QString::fromLatin1(c.stamped);
        EXPECT_EQ(stamps.toString(),
                  QStringLiteral("501=%1 502=%1 503=- 504=%1 505=%1 506=- 507=- 508=-").arg(s))
            << c.stamped;
    }
}
