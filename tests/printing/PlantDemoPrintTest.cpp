// A certificate and a guide printed from the demo plant database with the form's own query
// texts: the scripts of db/ hold together with the texts the prints and the form send.
#include "InspectionHost.h"
#include "library/PrintExports.h"
#include "plant/PlantSchema.h"
#include "platform/report/TextReportOutput.h"
#include "printing/certificates/RadioGroup.h"
#include "support/DemoData.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QPlainTextEdit>
#include <QTableView>
#include <algorithm>
#include <gtest/gtest.h>

using namespace printingtest;

namespace {

// SetUp leaves the report dataset open on orders 1001 and 1002. A test that needs other orders
// must select them and then close and reopen Q_Relatorio, or it prints the rows read here.
struct PlantDemo : ::testing::Test {
    InspectionHost host;

    // The order matters: the data is loaded before any query opens, and the orders are selected
    // before Q_Relatorio reads its rows from them.
    void SetUp() override {
        testsupport::LoadDemoData(host.plant());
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
    // The stamping is answered by the host's script here, so the test only counts the statement in
    // the log. PrintsStampTheEntryLotsOfTheSelectedOrders leaves it unscripted and reads the
    // stamps back from the tables.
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
    // The four orders of the certificates and the two whose boxes the demo stock return takes back.
    EXPECT_EQ(form.DBGrid2->model()->rowCount(), 6);
    EXPECT_EQ(form.DBMemo1->toPlainText(), "MANTER CONGELADO A -18 GRAUS");
    form.Q_Pedidos.Next();
    EXPECT_EQ(form.DBMemo1->toPlainText(), "");
    // NoUpdate moves the grid's current cell without touching its selection. The dataset stood on
    // the second order after Next, so reading 1001 below shows that it follows the grid.
    form.DBGrid2->selectionModel()->setCurrentIndex(form.DBGrid2->model()->index(0, 0),
                                                    QItemSelectionModel::NoUpdate);
    EXPECT_EQ(form.Q_Pedidos.FieldByName("SEQUENCIAL_PEDIDO").AsInteger(), 1001);
}

// The prints stamp the entry lots of the selected orders made under the company's registration
// with the chosen document and its number, on the plant database itself.
TEST_F(PlantDemo, PrintsStampTheEntryLotsOfTheSelectedOrders) {
    // The document is the index in the form's radio group: 1 stamps the letter C and 0 the letter
    // G. The expected text joins that letter to the document number, as in C4711.
    struct Case {
        int document;
        void (*print)(void*);
        const char* stamped;
    };
    const Case cases[] = {{1, &ex_impressao_certificado_sanitario_trisell, "C4711"},
                          {0, &ex_impressao_guia_transito_ostrevo, "G4711"}};
    for (const Case& c : cases) {
        // Both columns are emptied before each print, so the second case cannot pass on stamps the
        // first one left.
        host.plant().exec(QStringLiteral("UPDATE VORKA_PCP.LOTE_ENTRADA SET TIPO_DOCUMENTO = NULL, "
                                         "NUMERO_DOCUMENTO = NULL"));
        host.form().AdrockRadioGroup1->SetItemIndex(c.document);
        host.openPrint();
        c.print(&host.formVariable());
        ASSERT_EQ(host.report().Pagina(), 1);
        // Gives one text with every lot that has an order item, as 501=C4711. A NULL in either
        // column makes the joined stamp NULL, which IFNULL turns into a dash. The inner SELECT
        // sorts the lots, because GROUP_CONCAT has no order of its own here.
        const QVariant stamps = host.plant().value(
            QStringLiteral("SELECT GROUP_CONCAT(ID_LOTE_ENTRADA || '=' || IFNULL(TIPO_DOCUMENTO || "
                           "NUMERO_DOCUMENTO, '-'), ' ') "
                           "FROM (SELECT * FROM VORKA_PCP.LOTE_ENTRADA WHERE ID_ITEM_PEDIDO_LOTE IS NOT NULL "
                           "ORDER BY ID_LOTE_ENTRADA)"));
        const QString s = QString::fromLatin1(c.stamped);
        // The single arg call fills all four %1 places. The lots with a dash matter as much: they
        // show that the update stayed within the selected orders and the company's registration.
        EXPECT_EQ(stamps.toString(),
                  QStringLiteral("501=%1 502=%1 503=- 504=%1 505=%1 506=- 507=- 508=- 9300001=- 9300002=- "
                                 "9300003=- 9300010=-")
                      .arg(s))
            << c.stamped;
    }
}

// Each certificate of the family-B page and of the Bastem flow, called through the export
// table by its name with the form filled from the demo orders 1001 and 1002.
TEST(PlantDemoCertificates, EachLayoutByItsExportName) {
    const struct {
        const char* name;
        int line;
        int column;
        const char* text;
    } cases[] = {
        {"ex_impressao_certificado_sanitario_moskel", 11, 9, "CARNE BOVINA CONGELADA - ALCATRA"},
        {"ex_impressao_certificado_sanitario_moskelnorte", 11, 9, "CARNE BOVINA CONGELADA - COSTELA"},
        {"ex_impressao_certificado_sanitario_moskelnorte", 29, 29,
         "CAMINHAO FRIGORIFICO VOLVO FH PLACA: ABC1D23"},
        {"ex_impressao_certificado_sanitario_hovacre", 16, 9, "Obs:MANTER CONGELADO A -18 GRAUSXXX"},
        {"ex_impressao_certificado_sanitario_bastem", 20, 6, "MANTER CONGELADO A -18 GRAUS"},
        {"ex_impressao_certificado_sanitario_bastem_quiral", 15, 4, "CARNE BOVINA CONGELADA - ALCATRA"},
        {"ex_impressao_certificado_sanitario_varmond", 34, 66, "04"},
    };
    // Every case builds its own host and loads the data again, so no selection, page or stamp
    // carries over from one layout to the next.
    for (const auto& c : cases) {
        InspectionHost host;
        testsupport::LoadDemoData(host.plant());
        host.selectOrders({1001, 1002});
        host.form().QuantidadePedidos = 1;
        plant::TF_CertificadoInspecao& form = host.form();
        form.Q_Empresa.Open();
        form.Q_Relatorio.Open();
        form.Q_Pedidos.Open();
        // The orders are marked in the grid as well as through selectOrders. Select with Rows adds
        // each whole row to the selection, so row 1 does not replace row 0.
        for (int row : {0, 1})
            form.DBGrid2->selectionModel()->select(form.DBGrid2->model()->index(row, 0),
                                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
        form.Q_Pedidos.First();
        host.openPrint2();
        // The name is compared as text through QString, not by pointer. Both ends of the search
        // come from separate PrintExports() calls, which must therefore refer to the same table.
        const auto entry =
            std::find_if(plant::PrintExports().begin(), plant::PrintExports().end(),
                         [&](const plant::ExportEntry& e) { return QString(e.name) == c.name; });
        ASSERT_NE(entry, plant::PrintExports().end()) << c.name;
        // The cast is only valid while each listed export has this exact signature, taking the
        // address of the form variable; the compiler cannot check it. The assertion above ends the
        // test before a missing entry could be dereferenced.
        reinterpret_cast<void (*)(void*)>(entry->address)(&host.formVariable());
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(host.page(1).Text(c.line, c.column, static_cast<int>(text.size())), text) << c.name;
    }
}

// The Zentor certificate of one demo order: each report row stamps the lots of its order and
// product made under the company's registration, on the plant database itself; the company's
// print parameters come from the form's own query (the demo companies print no data of their own).
TEST_F(PlantDemo, ZentorCertificateStampsTheLotsOfEachRow) {
    host.selectOrders({1001});
    host.form().Q_Relatorio.Close();
    host.form().Q_Relatorio.Open();
    host.form().Q_Verifica_Imprime_Dados.Open();
    EXPECT_EQ(host.form().Q_Verifica_Imprime_Dados.FieldByName("IMPRIME_DADOS_CERTIFICADO").AsInteger(), 0);
    // SetUp has already opened a print, so the width of 160 columns is set first and the print
    // opened again with it.
    host.form().RDprint1->TamanhoQteColunas = 160;
    host.openPrint();
    ex_impressao_certificado_sanitario_brennik(&host.formVariable());
    ASSERT_EQ(host.report().Pagina(), 1);
    EXPECT_EQ(host.page(1).Text(18, 12, 32), "CARNE BOVINA CONGELADA - COSTELA");
    EXPECT_EQ(host.page(1).Text(33, 12, 28), "MANTER CONGELADO A -18 GRAUS");
    EXPECT_EQ(host.log().matching("/*PRG# 8159*/").size(), 3u);
    const QVariant stamps = host.plant().value(QStringLiteral(
        "SELECT GROUP_CONCAT(ID_LOTE_ENTRADA || '=' || IFNULL(TIPO_DOCUMENTO || NUMERO_DOCUMENTO, '-'), "
        "' ') FROM (SELECT * FROM VORKA_PCP.LOTE_ENTRADA WHERE ID_ITEM_PEDIDO_LOTE IS NOT NULL "
        "ORDER BY ID_LOTE_ENTRADA)"));
    // Lots 504 and 505, which the print of both orders stamps, keep their dash now that only order
    // 1001 is selected.
    EXPECT_EQ(stamps.toString(),
              "501=C4711 502=C4711 503=- 504=- 505=- 506=- 507=- 508=- 9300001=- 9300002=- "
              "9300003=- 9300010=-");
}
