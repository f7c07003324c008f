// The MoskelNorte and Hovacre certificates, one per invoice, printed from invoices written into
// the plant database through their own report queries.
#include "InspectionHost.h"
#include "library/PrintExports.h"
#include "platform/data/DatabaseError.h"
#include "printing/certificates/U_Impressao_Certificado_Sanitario_Hovacre.h"
#include "printing/certificates/U_Impressao_Certificado_Sanitario_MoskelNorte.h"

#include <QAbstractItemModel>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <gtest/gtest.h>

using namespace printingtest;

namespace {

// The width is a minimum: a longer text is kept whole and would run into the next column instead
// of being cut.
QString Right(const QString& text, int width) {
    return QStringLiteral("%1").arg(text, width);
}

// Two digits with a leading zero keep the names equally long and make their alphabetical order the
// numerical one, up to 99.
QString Name(int i) {
    return QStringLiteral("PRODUTO %1").arg(i, 2, 10, QChar(u'0'));
}

// The shipment in the plant database: company 1, two loadings with their vehicles, two clients.
void Shipment(testsupport::PlantDatabase& plant) {
    // These rows must exist before an invoice is added, since the report joins each invoice with
    // its company, loading, vehicle and client.
    plant.exec("INSERT INTO VORKA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CIDADE, UF, ENDERECO, NUMERO) "
               "VALUES (1, 'FRIGORIFICO DEMONSTRACAO LTDA', 'CHAPECO', 'SC', 'RUA A', '1')");
    plant.exec("INSERT INTO VORKA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, DESCRICAO) VALUES "
               "(31, 'CAMINHAO FRIGORIFICO'), (32, 'CAMINHAO BAU')");
    // The loadings differ in seal, vehicle and plate, so a block that carries over the data of the
    // invoice before it is noticed. Loading 9001 goes with 778899 and ABC1D23, loading 9002 with
    // 112233 and MNO4P56.
    plant.exec(
        "INSERT INTO VORKA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, NUMERO_LACRE, DATA_SAIDA, CODIGO_VEICULO, "
        "PLACA_VEICULO) VALUES (9001, '778899', 46082, 31, 'ABC1D23'), (9002, '112233', 46082, 32, "
        "'MNO4P56')");
    plant.exec("INSERT INTO VORKA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, CIDADE, UF) VALUES "
               "(501, 'SUPERMERCADO BOA COMPRA LTDA', 'SAO PAULO', 'SP'), "
               "(502, 'DISTRIBUIDORA SUL CARNES LTDA', 'CURITIBA', 'PR')");
}

// One order on a loading with one invoice of Products products (1 box of 1.234,5 kg each,
// numbered from FirstProduct).
void Invoice(testsupport::PlantDatabase& plant, int order, int invoice, int client, int loading, int products,
             int firstProduct, const QString& observation = {}) {
    // An empty observation is stored as null, so "" in a test means an order without one.
    plant.exec("INSERT INTO VORKA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO, "
               "OBSERVACAO_CERTIFICADO) VALUES (?, 1, ?, ?)",
               {order, loading, observation.isEmpty() ? QVariant() : QVariant(observation)});
    // The given number serves both as the key of the invoice and as the number printed. The status
    // 'G' is one of the two that the report query lets through.
    plant.exec("INSERT INTO VORKA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, "
               "NOTA_SAIDA, SITUACAO, CODIGO_CLIENTE, SEQUENCIAL_ROMANEIO, DATA_EMISSAO) VALUES (?, ?, 1, ?, "
               "'G', ?, ?, "
               "46082)",
               {invoice, order, invoice, client, loading});
    // The products take consecutive numbers from firstProduct, so two invoices can be given
    // different products and each printed line traced to its invoice. A product that already
    // exists is left as it is.
    for (int i = firstProduct; i < firstProduct + products; ++i) {
        plant.exec("INSERT OR IGNORE INTO VORKA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, DESCRICAO_CERTIFICADO, "
                   "ESPECIE_VOLUME, CODIGO_PRODUTO, SIF) VALUES (?, ?, 'CAIXA', ?, 1234)",
                   {i, Name(i), i});
        // The item key is the invoice times 100 plus the product: 4587003 for product 3 of invoice
        // 45870. It stays unique only while product numbers are below 100; product 100 of this
        // invoice would meet the range of invoice 45871.
        plant.exec("INSERT INTO VORKA_VEN.ITEM_SAIDA_PRODUTO (SEQUENCIAL_ITEM_SAIDA, SEQUENCIAL_NOTA_SAIDA, "
                   "SEQUENCIAL_PRODUTO, QUANTIDADE, PESO) VALUES (?, ?, ?, 1, 1234.5)",
                   {invoice * 100 + i, invoice, i});
    }
}

void Item(ExpectedPage& page, int line, int product) {
    page.at(line, 9, Name(product))
        .at(line, 76, Right("1.234,500", 15))
        .at(line, 97, Right("1,00", 10))
        .at(line, 110, "CAIXA");
}

// The family-B block of these layouts; the date is the one the layout prints.
struct Block {
    // The defaults describe loading 9001 and client 501, so a test names only what differs, at
    // least the invoice number and the two totals of the page.
    QString notas = {};
    QString peso = {};
    QString quantidade = {};
    // The total quantity starts one column further left in MoskelNorte, whose tests pass 96;
    // Hovacre keeps 97.
    int colunaQuantidade = 97;
    QString consignatario = "SUPERMERCADO BOA COMPRA LTDA";
    QString meio = "CAMINHAO FRIGORIFICO PLACA: ABC1D23";
    QString destino = "SAO PAULO - SP";
    QString lacre = "778899";
    QString dia = "05";
    QString mes = QString::fromUtf8("Março");
    QString nomeEmpresa = {}; // (28, 30): MoskelNorte's separator-step break

    // Adds the block to a page that already has its items. It changes nothing in the Block, so one
    // object can be altered and written again for the next page.
    void on(ExpectedPage& page) const {
        page.at(24, 22, notas)
            .at(24, 52, "1")
            .at(24, 76, Right(peso, 15))
            .at(24, colunaQuantidade, Right(quantidade, 10))
            .at(24, 116, "0 GRAUS")
            .at(26, 86, "FRIGORIFICO DEMONSTRACAO LTDA")
            .at(27, 86, consignatario)
            .at(28, 86, "FRIGORIFICO DEMONSTRACAO LTDA")
            .at(29, 29, meio)
            .at(29, 86, destino)
            .at(30, 30, "00:00:00")
            .at(30, 86, lacre)
            .at(31, 61, "03")
            .at(34, 76, dia)
            .at(34, 86, mes)
            .at(34, 126, "26");
        if (!nomeEmpresa.isEmpty())
            page.at(28, 30, nomeEmpresa);
    }
};

// Selects these rows (from 0) of the order grid over the orders of the plant database.
void SelectOrders(plant::TF_CertificadoInspecao& form, const QList<int>& rows) {
    // The query has to be open before rows are selected, because the grid's model has none until
    // then. Each row is added to the selection without clearing the others, and an empty list
    // leaves nothing selected.
    form.Q_Pedidos.Open();
    QItemSelectionModel* selection = form.DBGrid2->selectionModel();
    for (int row : rows)
        selection->select(form.DBGrid2->model()->index(row, 0),
                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// This layout takes its orders from the rows selected in the grid and writes the order list
// itself, which is why print receives row positions and not order numbers.
struct MoskelNorte : ::testing::Test {
    InspectionHost host;
    void SetUp() override { Shipment(host.plant()); }
    void print(const QList<int>& rows) {
        SelectOrders(host.form(), rows);
        host.openPrint2();
        ex_impressao_certificado_sanitario_moskelnorte(&host.formVariable());
    }
};

// Here the layout uses the order list as the host has prepared it, so print receives the order
// numbers and no grid is involved.
struct Hovacre : ::testing::Test {
    InspectionHost host;
    void SetUp() override {
        Shipment(host.plant());
        // The server's clock differs from the computer's.
        host.log().scriptRows("SYSDATE", {"Data"}, {{platform::EncodeDate(2026, 2, 20)}});
    }
    void print(const QList<int>& orders) {
        host.selectOrders(orders);
        host.openPrint2();
        ex_impressao_certificado_sanitario_hovacre(&host.formVariable());
    }
};

// The date printed is the scripted one of the server, 20 February 2026, and not the computer's
// date that MoskelNorte prints. The year keeps its default because both dates fall in 2026.
const Block HovacreBlock{.dia = "20", .mes = "Fevereiro"};

} // namespace

// A change of invoice ends the page even with lines to spare, and without a continuation mark.
// Each page totals its own three items, 3 x 1.234,5 = 3.703,500.
TEST_F(MoskelNorte, OneCertificatePerInvoiceEachBlockWithItsOwnInvoice) {
    Invoice(host.plant(), 1001, 45870, 501, 9001, 3, 1);
    Invoice(host.plant(), 1002, 45871, 502, 9002, 3, 4);
    host.form().Memo1->setPlainText("MANTER CONGELADO");
    print({0, 1});
    ASSERT_EQ(host.report().Pagina(), 2);

    ExpectedPage first;
    for (int i = 1; i <= 3; ++i)
        Item(first, 10 + i, i);
    Block b{.notas = "45870", .peso = "3.703,500", .quantidade = "3,00", .colunaQuantidade = 96};
    b.on(first);
    EXPECT_TRUE(SamePage(host.page(1), first));

    ExpectedPage second;
    for (int i = 4; i <= 6; ++i)
        Item(second, 7 + i, i);
    // The separator and the memo close the whole printing, not each invoice, so they are expected
    // on the last page only.
    second.at(14, 9, QString(73, u'*')).at(15, 9, "MANTER CONGELADO");
    // The same block is reused with the second invoice's number, vehicle, destination and seal.
    // The totals stay because both invoices have three equal items, and the consignee text is also
    // expected unchanged.
    b.notas = "45871";
    b.meio = "CAMINHAO BAU PLACA: MNO4P56";
    b.destino = "CURITIBA - PR";
    b.lacre = "112233";
    b.on(second);
    EXPECT_TRUE(SamePage(host.page(2), second));

    // The list must hold exactly the selected orders, in grid order, and stay uncommitted.
    EXPECT_EQ(
        host.plant().value("SELECT GROUP_CONCAT(NUMERO) FROM VORKA.CLAUSULA_IN WHERE CHAVE = 0").toString(),
        "1001,1002");
    EXPECT_EQ(host.log().commits(), 0);
    EXPECT_TRUE(host.log().matching("LOTE_ENTRADA").empty()); // stamps nothing
}

TEST_F(MoskelNorte, AnInvoiceOverTwoPagesThenTheNextInvoice) {
    Invoice(host.plant(), 1001, 45870, 501, 9001, 13, 1);
    Invoice(host.plant(), 1002, 45871, 501, 9001, 1, 20);
    print({0, 1});
    ASSERT_EQ(host.report().Pagina(), 3);
    ExpectedPage first;
    for (int i = 1; i <= 12; ++i)
        Item(first, 10 + i, i);
    // The mark stands on the last item's own line, behind the package kind. It appears only where
    // the same invoice goes on, so page 2 has none although a third page follows.
    first.at(22, 124, "CONTINUA...");
    Block{.notas = "45870", .peso = "14.814,000", .quantidade = "12,00", .colunaQuantidade = 96}.on(first);
    EXPECT_TRUE(SamePage(host.page(1), first));

    ExpectedPage second;
    Item(second, 11, 13);
    Block{.notas = "45870", .peso = "1.234,500", .quantidade = "1,00", .colunaQuantidade = 96}.on(second);
    EXPECT_TRUE(SamePage(host.page(2), second));

    ExpectedPage third;
    Item(third, 11, 20);
    // The separator is printed after the last item even when the memo is empty.
    third.at(12, 9, QString(73, u'*'));
    Block{.notas = "45871", .peso = "1.234,500", .quantidade = "1,00", .colunaQuantidade = 96}.on(third);
    EXPECT_TRUE(SamePage(host.page(3), third));
}

TEST_F(MoskelNorte, TheSeparatorStepsPageBreakAddsTheCompanyName) {
    Invoice(host.plant(), 1001, 45870, 501, 9001, 12, 1);
    host.form().Memo1->setPlainText("OBS");
    print({0});
    ASSERT_EQ(host.report().Pagina(), 2);
    EXPECT_EQ(host.page(1).Text(28, 30, 29), "FRIGORIFICO DEMONSTRACAO LTDA");
    EXPECT_EQ(host.page(1).Text(22, 124, 11), "CONTINUA...");
    EXPECT_EQ(host.page(2).Text(28, 30, 29).trimmed(), "");
    EXPECT_EQ(host.page(2).Text(11, 9, 3), "OBS");
}

TEST_F(MoskelNorte, NoSelectedOrderEmptiesTheListAndPrintsOnlyTheBlock) {
    // An order is put on the list first, so that the zero count afterwards proves that the layout
    // emptied it rather than that it was never filled.
    host.selectOrders({1001});
    Invoice(host.plant(), 1001, 45870, 501, 9001, 2, 1);
    print({});
    EXPECT_EQ(host.plant().value("SELECT COUNT(*) FROM VORKA.CLAUSULA_IN WHERE CHAVE = 0").toInt(), 0);
    ASSERT_EQ(host.report().Pagina(), 1);
    // The invoice with its two items exists, yet none may be printed, and the total weight shows
    // as zero.
    EXPECT_EQ(host.page(1).Line(11), "");
    EXPECT_EQ(host.page(1).Text(24, 76, 15), Right("0,000", 15));
}

// The texts are compared to the last blank, including those at the end of a line. The lines picked
// are mostly those where the two queries differ or where a selection, a grouping or the order of
// the rows is decided.
TEST(CertificatePerInvoiceQueries, TheReportQueriesAsTheLayoutsSendThem) {
    const QStringList norte = [] {
        QStringList lines;
        for (const char* line : plant::U_Impressao_Certificado_Sanitario_MoskelNorte::ConsultaRelatorio())
            lines.append(QString::fromLatin1(line));
        return lines;
    }();
    const QStringList hovacre = plant::U_Impressao_Certificado_Sanitario_Hovacre::ConsultaRelatorio();
    // Fatal checks, so that the positions read below exist. A line added or removed anywhere is
    // noticed here even if it is not among those compared.
    ASSERT_EQ(norte.size(), 75);
    ASSERT_EQ(hovacre.size(), 78);
    const struct {
        const QStringList& query;
        int line;
        const char* text;
    } lines[] = {
        {norte, 1, " SELECT TMP.*"},
        {norte, 5, " FROM ("},
        {norte, 26, "            , NOTA.NOTA_SAIDA NOTAS"},
        {norte, 50, "          AND ITEM.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO(+)"},
        {norte, 51,
         "          AND PED.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM VORKA.CLAUSULA_IN WHERE CHAVE=0)"},
        {norte, 52, "          AND (NOTA.SITUACAO = 'G' OR NOTA.SITUACAO = 'I')"},
        {norte, 59, "               , EMPRESA.ENDERECO||' '||EMPRESA.NUMERO"},
        {norte, 75, " ORDER BY NOTAS, CODIGO_PRODUTO"},
        {hovacre, 5, "      , COUNT(1) OVER(PARTITION BY NOTAS) QTDE_ITEM_NOTA"},
        {hovacre, 6, " FROM ("},
        {hovacre, 36, "            , PED.OBSERVACAO_CERTIFICADO "},
        {hovacre, 61, "               , EMPRESA.ENDERECO||' ' ||EMPRESA.NUMERO"},
        {hovacre, 71, "               , PED.SEQUENCIAL_PEDIDO"},
        {hovacre, 72, "               , PED.OBSERVACAO_CERTIFICADO "},
        {hovacre, 78, " ORDER BY NOTAS, CODIGO_PRODUTO"},
    };
    for (const auto& l : lines)
        EXPECT_EQ(l.query.at(l.line - 1), l.text) << l.line;
}

// The three items are followed by an asterisk line on 14 and the observation on 15, where "Obs:"
// and 100 letters leave 22 columns to be filled with X. The void lines then run to 22, the end of
// the item area.
TEST_F(Hovacre, ObservationAndVoidLinesCloseTheInvoicesPage) {
    Invoice(host.plant(), 1001, 45870, 501, 9001, 3, 1, QString(100, u'O'));
    print({1001});
    ASSERT_EQ(host.report().Pagina(), 1);
    ExpectedPage page;
    for (int i = 1; i <= 3; ++i)
        Item(page, 10 + i, i);
    page.at(14, 9, QString(126, u'*')).at(15, 9, "Obs:" + QString(100, u'O') + QString(22, u'X'));
    for (int line = 16; line <= 22; ++line)
        page.at(line, 9, QString(126, u'X'));
    Block b = HovacreBlock;
    b.notas = "45870";
    b.peso = "3.703,500";
    b.quantidade = "3,00";
    b.on(page);
    EXPECT_TRUE(SamePage(host.page(1), page));
    EXPECT_TRUE(host.log().matching("LOTE_ENTRADA").empty());  // stamps nothing
    EXPECT_TRUE(host.log().matching("CLAUSULA_IN (").empty()); // keeps the host's order list
    EXPECT_TRUE(host.log().matching("DELETE VORKA.CLAUSULA_IN").empty());
}

// The asterisk line and the observation need two of the twelve lines, so a page takes ten items
// instead of twelve. Both are printed again on the second page of the same invoice.
TEST_F(Hovacre, AFullPageKeepsItsLastLinesForTheObservation) {
    Invoice(host.plant(), 1001, 45870, 501, 9001, 15, 1, QString(100, u'O'));
    print({1001});
    ASSERT_EQ(host.report().Pagina(), 2);
    const QString obs = "Obs:" + QString(100, u'O') + QString(22, u'X');
    ExpectedPage first;
    for (int i = 1; i <= 10; ++i)
        Item(first, 10 + i, i);
    first.at(21, 9, QString(126, u'*')).at(22, 9, obs).at(23, 124, "CONTINUA...");
    Block b = HovacreBlock;
    b.notas = "45870";
    b.peso = "12.345,000";
    b.quantidade = "10,00";
    b.on(first);
    EXPECT_TRUE(SamePage(host.page(1), first));

    ExpectedPage second;
    for (int i = 11; i <= 15; ++i)
        Item(second, i, i);
    second.at(16, 9, QString(126, u'*')).at(17, 9, obs);
    for (int line = 18; line <= 22; ++line)
        second.at(line, 9, QString(126, u'X'));
    b.peso = "6.172,500";
    b.quantidade = "5,00";
    b.on(second);
    EXPECT_TRUE(SamePage(host.page(2), second));
}

// Without an observation there are no void lines either; the rest of the item area stays empty.
TEST_F(Hovacre, WithoutObservationOneAsteriskLineFollowsTheItems) {
    Invoice(host.plant(), 1001, 45870, 501, 9001, 2, 1);
    print({1001});
    ASSERT_EQ(host.report().Pagina(), 1);
    EXPECT_EQ(host.page(1).Text(13, 9, 126), QString(126, u'*'));
    EXPECT_EQ(host.page(1).Line(14), "");
    EXPECT_EQ(host.page(1).Line(22), "");
    for (const auto& call : host.placed()) {
        if (call.line == 13) {
            EXPECT_EQ(call.style, 64);
        }
    }
}

// Two invoices of two items each: each block carries its own invoice's data. The observation
// and its number of lines are fixed on the first row; after an invoice's observation prints,
// the text is built again from the row it stands on (still that invoice's last row), so the
// second invoice prints the first one's observation, and an observation found only on a later
// invoice's order prints nowhere (nor, on the last order, the closing asterisk line).
TEST(HovacreInvoices, EachInvoiceCarriesItsOwnDataAndTheObservationOfTheFirstRow) {
    const struct {
        const char* name;
        const char* first; // OBSERVACAO_CERTIFICADO of each order ("": null)
        const char* second;
        const char* printed; // at (14, 9) of both pages ("": no observation line at all)
    } cases[] = {
        {"both orders with one", "PRIMEIRA", "SEGUNDA", "Obs:PRIMEIRA"},
        {"only the first order", "PRIMEIRA", "", "Obs:PRIMEIRA"},
        {"only the second order", "", "SEGUNDA", ""},
    };
    // A new host for every case, since each one needs its own invoices and report; the trace names
    // the case when a check in it fails.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InspectionHost host;
        Shipment(host.plant());
        host.log().scriptRows("SYSDATE", {"Data"}, {{platform::EncodeDate(2026, 2, 20)}});
        Invoice(host.plant(), 1001, 45870, 501, 9001, 2, 1, c.first);
        Invoice(host.plant(), 1002, 45871, 502, 9002, 2, 3, c.second);
        host.selectOrders({1001, 1002});
        host.openPrint2();
        ex_impressao_certificado_sanitario_hovacre(&host.formVariable());
        ASSERT_EQ(host.report().Pagina(), 2);

        const platform::TextPage& first = host.page(1);
        EXPECT_EQ(first.Text(24, 22, 5), "45870");
        EXPECT_EQ(first.Text(29, 29, 35), "CAMINHAO FRIGORIFICO PLACA: ABC1D23");
        EXPECT_EQ(first.Text(30, 86, 6), "778899");
        const platform::TextPage& second = host.page(2);
        EXPECT_EQ(second.Text(24, 22, 5), "45871");
        EXPECT_EQ(second.Text(29, 29, 27), "CAMINHAO BAU PLACA: MNO4P56");
        EXPECT_EQ(second.Text(30, 86, 6), "112233");

        const QString printed = QString::fromLatin1(c.printed);
        for (const platform::TextPage* page : {&first, &second}) {
            if (printed.isEmpty()) {
                for (int line = 13; line <= 22; ++line)
                    EXPECT_EQ(page->Line(line), "") << line;
            } else {
                EXPECT_EQ(page->Text(13, 9, 126), QString(126, u'*'));
                // "Obs:PRIMEIRA" has 12 characters, so 114 X complete the line.
                EXPECT_EQ(page->Text(14, 9, 126), printed + QString(126 - printed.size(), u'X'));
                for (int line = 15; line <= 22; ++line)
                    EXPECT_EQ(page->Text(line, 9, 126), QString(126, u'X')) << line;
            }
        }
    }
}

TEST_F(Hovacre, AnObservationLongerThanThePageGoesOnOverTheNextPage) {
    // 126 asterisks, "Obs:" and 1509 characters: 14 lines, the last holding one character.
    Invoice(host.plant(), 1001, 45870, 501, 9001, 1, 1, QString(1509, u'#'));
    print({1001});
    ASSERT_EQ(host.report().Pagina(), 2);
    const platform::TextPage& first = host.page(1);
    EXPECT_EQ(first.Text(12, 9, 126), QString(126, u'*'));
    EXPECT_EQ(first.Text(13, 9, 126), "Obs:" + QString(122, u'#'));
    EXPECT_EQ(first.Text(22, 9, 126), QString(126, u'#'));
    EXPECT_EQ(first.Text(23, 124, 11), "CONTINUA...");
    // The text must stop at the item area and not run on into the block below.
    for (int line = 24; line <= 34; ++line)
        EXPECT_FALSE(first.Line(line).contains(u'#')) << line;
    const platform::TextPage& second = host.page(2);
    EXPECT_EQ(second.Text(11, 9, 126), QString(126, u'#'));
    EXPECT_EQ(second.Text(12, 9, 126), QString(126, u'#'));
    // The last character stands alone on its line, completed with 125 X, and void lines fill the
    // rest of the page.
    EXPECT_EQ(second.Text(13, 9, 126), "#" + QString(125, u'X'));
    EXPECT_EQ(second.Text(22, 9, 126), QString(126, u'X'));
}

TEST_F(Hovacre, TypedConsigneeSenderShipperAndDateOfIssue) {
    Invoice(host.plant(), 1001, 45870, 501, 9001, 1, 1);
    host.form().edit_consignatario->setText("   ");
    host.form().edit_remetente->setText("REMETENTE DIGITADO");
    host.form().edit_embarcador->setText("EMBARCADOR DIGITADO");
    host.form().SetDataEmissao(platform::EncodeDate(2025, 12, 24));
    print({1001});
    EXPECT_EQ(host.page(1).Text(26, 86, 18), "REMETENTE DIGITADO");
    EXPECT_EQ(host.page(1).Text(27, 86, 28), "SUPERMERCADO BOA COMPRA LTDA");
    EXPECT_EQ(host.page(1).Text(28, 86, 19), "EMBARCADOR DIGITADO");
    EXPECT_EQ(host.page(1).Text(34, 76, 2), "24");
    EXPECT_EQ(host.page(1).Text(34, 86, 8), "Dezembro");
    EXPECT_EQ(host.page(1).Text(34, 126, 2), "25");
    // A given date of issue makes the question to the server unnecessary, so the clock scripted by
    // the fixture is never asked for.
    EXPECT_TRUE(host.log().matching("SYSDATE").empty());
}

TEST_F(Hovacre, ADatabaseErrorOfTheReportQueryReachesTheHostBeforeAnyPrint) {
    // The text picks out the report query, which has this column for the number of items per
    // invoice. The error must come out of the export as it is, with nothing placed on a page
    // before it.
    host.log().scriptError("QTDE_ITEM_NOTA", "ORA-00942: table or view does not exist");
    host.openPrint2();
    EXPECT_THROW(ex_impressao_certificado_sanitario_hovacre(&host.formVariable()), platform::EDatabaseError);
    EXPECT_TRUE(host.placed().empty());
}
