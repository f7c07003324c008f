// The Moskel transit guide: its own report over the selected orders, pages through RDprint2
// against the positions of its layout tables, the observation of every full page through
// RDprint1. Today is 2026-03-05.
#include "GuidePrint.h"
#include "InspectionHost.h"
#include "platform/report/RDprint.h"
#include "platform/ui/NumEdit.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using namespace printingtest;

namespace {

// Runs the Moskel guide export on an inspection host and compares the printed pages, position by
// position, with pages built from the expected layout. Most tests go through Print, which selects
// an order, fills the memo, scripts the report rows and only then calls the export, because the
// export sends the query itself. The query is recognised by a piece of its text, both to script
// its answer and to find it in the log. The last test scripts no rows, so the query reaches the
// plant database.
const QString ReportFragment = QStringLiteral("ORDER BY CODIGO_PRODUTO");

struct Row {
    QString remetente = QStringLiteral("FRIGORIFICO DEMONSTRACAO LTDA");
    QString origem;
};

// The layout's report answered with Count rows.
void ScriptReport(InspectionHost& host, int count, const Row& row = {}) {
    // Values are positional and must stay in the order of the column names given to scriptRows
    // below. Every row weighs 1234.5 with quantity 12, so the totals in the tests are plain
    // multiples: 15 rows give 18.517,500 and 180,00.
    QList<QVariantList> rows;
    for (int i = 1; i <= count; ++i)
        rows.append({ProductName(i), 1234.5, 12, QStringLiteral("CAIXA"), QStringLiteral("45870 a 45871"),
                     QStringLiteral("SUPERMERCADO BOA COMPRA LTDA"), QStringLiteral("SAO PAULO - SP"),
                     row.remetente, QStringLiteral("FRIGORIFICO DEMONSTRACAO LTDA"),
                     QStringLiteral("CHAPECO - SC"), row.origem.isEmpty() ? QVariant() : QVariant(row.origem),
                     QStringLiteral("1234"), QStringLiteral("CAMINHAO BAU PLACA: ABC1D23"),
                     QStringLiteral("778899"), QStringLiteral("CHAPECO")});
    host.log().scriptRows(ReportFragment,
                          {"DESCRICAO", "PESO", "QUANTIDADE", "NATUREZA_VOLUME", "NOTAS", "CONSIGNATARIO",
                           "DESTINO", "REMETENTE", "EMBARCADOR", "PONTO_EMBARQUE", "ESTABELECIMENTO_ORIGEM",
                           "SIF", "MEIO_TRANSPORTE", "NUMERO_LACRE", "CIDADE"},
                          rows);
}

// Form fields other than Memo1 must be set before this call, since it runs the export to its end.
// RDprint2 gets 160 columns, which holds the widest texts compared here: an observation line
// covers columns 5 to 130, and the year in the block ends at 131.
void Print(InspectionHost& host, int count, const QString& memo = {}, const Row& row = {}) {
    host.selectOrders({1001});
    host.form().Memo1->setPlainText(memo);
    ScriptReport(host, count, row);
    host.openPrint(160);
    host.form().RDprint2->TamanhoQteColunas = 160;
    CallExport(host, "ex_impressao_guia_transito_moskel");
}

void Block(ExpectedPage& page, const QString& peso, const QString& quantidade) {
    page.at(27, 18, "45870 a 45871")
        .at(27, 58, "1")
        .at(27, 76, RightAligned(peso, 15))
        .at(27, 96, RightAligned(quantidade, 9))
        .at(27, 122, "0 GRAUS")
        .at(29, 28, "CHAPECO - SC")
        .at(29, 84, "FRIGORIFICO DEMONSTRACAO LTDA")
        .at(31, 28, "CARIMBO OFICIAL")
        .at(31, 84, "SUPERMERCADO BOA COMPRA LTDA")
        .at(32, 35, "S.I.F 1234")
        .at(32, 86, "FRIGORIFICO DEMONSTRACAO LTDA")
        .at(34, 33, "CAMINHAO BAU PLACA: ABC1D23")
        .at(34, 84, "SAO PAULO - SP")
        .at(35, 35, "00:00:00")
        .at(35, 84, "778899 / S.I.F 1234")
        .at(37, 74, "03")
        .at(39, 72, "CHAPECO")
        .at(39, 98, "05")
        .at(39, 110, QString::fromUtf8("Março"))
        .at(39, 128, "2026");
}

// The observation lines of the buffer "*"x126 + "Obs:" + Text, 126 a line, the last padded
// with 'X'.
QStringList ObservationLines(const QString& text) {
    // The stars fill the first line exactly, so "Obs:" opens the second and leaves room for 122
    // characters of text beside it. With 200 letters the buffer has 126 + 4 + 200 = 330
    // characters: two full lines and one of 78, padded with 48 'X'.
    QString buffer = QString(126, u'*') + QStringLiteral("Obs:") + text;
    QStringList lines;
    // A buffer that is an exact multiple of 126 ends here without an extra line of filler. Even an
    // empty text gives two lines, the stars and a padded "Obs:".
    while (!buffer.isEmpty()) {
        QString line = buffer.left(126);
        buffer.remove(0, 126);
        lines.append(line + QString(126 - line.size(), u'X'));
    }
    return lines;
}

// The running alphabet makes a shifted, lost or repeated character show up in the page compare,
// which a text of one repeated letter would hide.
QString Letters(int count) {
    QString text;
    for (int i = 0; i < count; ++i)
        text.append(QChar(u'A' + i % 26));
    return text;
}

} // namespace

TEST(MoskelGuide, SixteenItemsWithoutObservation) {
    InspectionHost host;
    Print(host, 16);
    ASSERT_EQ(host.report().Pagina(), 2);
    ExpectedPage first;
    MoskelFormItems(first, 12, 1, 15);
    Block(first, "18.517,500", "180,00");
    EXPECT_TRUE(SamePage(host.page(1), first));
    ExpectedPage second;
    MoskelFormItems(second, 12, 16, 16);
    second.at(13, 5, QString(74, u'*'));
    Block(second, "1.234,500", "12,00");
    EXPECT_TRUE(SamePage(host.page(2), second));
}

// Three observation lines: every full page stops its items after 12 lines and carries the
// observation (through RDprint1) in lines 24 to 26; the last page has it after its items and
// lines of 'X' to the end of the item area.
TEST(MoskelGuide, AnObservationOnEveryFullPageAndAfterTheLastItems) {
    InspectionHost host;
    const QString memo = Letters(200);
    Print(host, 16, memo);
    ASSERT_EQ(host.report().Pagina(), 2);
    const QStringList lines = ObservationLines(memo);
    ASSERT_EQ(lines.size(), 3);
    ExpectedPage first;
    MoskelFormItems(first, 12, 1, 12);
    for (int i = 0; i < 3; ++i)
        first.at(24 + i, 5, lines[i]);
    Block(first, "14.814,000", "144,00");
    EXPECT_TRUE(SamePage(host.page(1), first));
    ExpectedPage second;
    MoskelFormItems(second, 12, 13, 16);
    for (int i = 0; i < 3; ++i)
        second.at(16 + i, 5, lines[i]);
    for (int line = 19; line <= 26; ++line)
        second.at(line, 5, QString(126, u'X'));
    Block(second, "4.938,000", "48,00");
    EXPECT_TRUE(SamePage(host.page(2), second));
    // The two pages together carry six observation lines, but only the three on the full page may
    // come through RDprint1. A count of 6 would mean the last page had changed component, which
    // the page compare is not asked to show.
    int throughFirst = 0;
    for (const platform::TextReportCall& call : host.placed())
        throughFirst += call.component == QStringLiteral("RDprint1") ? 1 : 0;
    EXPECT_EQ(throughFirst, 3);
}

// A text that leaves one character for its last line: that character is printed on the line
// reserved for it, and the items stay above the observation.
TEST(MoskelGuide, TheLastCharacterOfTheObservationIsPrinted) {
    InspectionHost host;
    const QString memo = Letters(122) + QStringLiteral("Z");
    Print(host, 13, memo);
    ASSERT_EQ(host.report().Pagina(), 2);
    const QStringList lines = ObservationLines(memo);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("ZX")));
    ExpectedPage first;
    MoskelFormItems(first, 12, 1, 12);
    for (int i = 0; i < 3; ++i)
        first.at(24 + i, 5, lines[i]);
    Block(first, "14.814,000", "144,00");
    EXPECT_TRUE(SamePage(host.page(1), first));
    EXPECT_EQ(host.page(2).Text(12, 5, 10), ProductName(13));
}

// A one-character observation still reaches the last page.
TEST(MoskelGuide, AOneCharacterObservationOnTheLastPage) {
    InspectionHost host;
    Print(host, 2, QStringLiteral("Z"));
    ExpectedPage page;
    MoskelFormItems(page, 12, 1, 2);
    page.at(14, 5, QString(126, u'*')).at(15, 5, QStringLiteral("Obs:Z") + QString(121, u'X'));
    for (int line = 16; line <= 26; ++line)
        page.at(line, 5, QString(126, u'X'));
    Block(page, "2.469,000", "24,00");
    EXPECT_TRUE(SamePage(host.page(1), page));
}

// Sender and shipper: typed, or the report's; a shipment of "VELMORA" takes company 3's name
// and the fixed shipper whatever is typed; the transfer edits win over both.
TEST(MoskelGuide, SenderAndShipper) {
    // typed fills the ordinary sender and shipper edits, and split ticks CheckBox2, which brings
    // the transfer edits into force. The last two fields are the names expected on the page.
    struct Case {
        QString remetente;
        bool typed, split;
        QString sender, shipper;
    } cases[] = {
        {"FRIGORIFICO DEMONSTRACAO LTDA", false, false, "FRIGORIFICO DEMONSTRACAO LTDA",
         "FRIGORIFICO DEMONSTRACAO LTDA"},
        {"FRIGORIFICO DEMONSTRACAO LTDA", true, false, "REMETENTE DIGITADO", "EMBARCADOR DIGITADO"},
        {"VELMORA", true, false, "VELMORA ALIMENTOS SA", "FRIGORIFICO MOSKEL LTDA"},
        {"VELMORA", false, true, "REMETENTE DESDOBRADO", "EMBARCADOR DESDOBRADO"},
    };
    // Each case gets its own host, so that typed names and the inserted company cannot leak into
    // the next one.
    for (const Case& c : cases) {
        InspectionHost host;
        host.plant().exec("INSERT INTO VORKA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (3, 'VELMORA "
                          "ALIMENTOS SA')");
        if (c.typed) {
            host.form().edit_remetente->setText(QStringLiteral("REMETENTE DIGITADO"));
            host.form().edit_embarcador->setText(QStringLiteral("EMBARCADOR DIGITADO"));
        }
        // The transfer edits are filled in every case, even with the box unticked. The first three
        // cases thus also prove that the box decides, not the presence of text.
        host.form().CheckBox2->setChecked(c.split);
        host.form().edtRemetente->setText(QStringLiteral("REMETENTE DESDOBRADO"));
        host.form().edtEmbarcador->setText(QStringLiteral("EMBARCADOR DESDOBRADO"));
        Print(host, 1, {}, Row{.remetente = c.remetente, .origem = {}});
        // One column more than the name is read and must be blank, so a longer name that merely
        // begins with the expected one fails. "VELMORA ALIMENTOS SA" has 20 characters, and 21
        // columns are compared.
        EXPECT_EQ(host.page(1).Text(29, 84, int(c.sender.size()) + 1), c.sender + u' ')
            << c.remetente.toStdString();
        EXPECT_EQ(host.page(1).Text(32, 86, int(c.shipper.size()) + 1), c.shipper + u' ');
    }
}

TEST(MoskelGuide, DiversosCopiesAndTheTypedConsignee) {
    InspectionHost host;
    host.form().ImprimeDiversos = true;
    host.form().DiversosVerificado = true;
    host.form().edit_consignatario->setText(QStringLiteral("CLIENTE DIGITADO"));
    host.form().edVias->SetValue(0);
    Print(host, 1, {},
          Row{.remetente = QStringLiteral("FRIGORIFICO DEMONSTRACAO LTDA"),
              .origem = QStringLiteral("FRIGODEMO CHAPECO")});
    const platform::TextPage& page = host.page(1);
    EXPECT_EQ(page.Text(31, 84, 9), "DIVERSOS ");
    EXPECT_EQ(page.Text(34, 84, 11), "  DIVERSOS ");
    EXPECT_EQ(page.Text(32, 35, 17), "FRIGODEMO CHAPECO");
    EXPECT_EQ(page.Text(37, 74, 2), "  ");
    EXPECT_EQ(host.form().ConsignatarioSalvo, QString());
}

// The report is the layout's own, sent as one line over the selected orders; on the plant
// database an order without invoices gives one empty page with its block.
TEST(MoskelGuide, TheLayoutsOwnReportOnThePlantDatabase) {
    InspectionHost host;
    host.selectOrders({999});
    host.openPrint(160);
    host.form().RDprint2->TamanhoQteColunas = 160;
    CallExport(host, "ex_impressao_guia_transito_moskel");
    const auto reports = host.log().matching(ReportFragment);
    ASSERT_EQ(reports.size(), 1u);
    const QString sql = reports[0].text;
    EXPECT_FALSE(sql.contains(u'\n'));
    // The DECODE gives a single number when the first and last invoice are the same, and otherwise
    // a range such as "45870 a 45871".
    EXPECT_TRUE(sql.startsWith(QStringLiteral("SELECT TMP.*, DECODE(NOTA_INI, NOTA_FIM, TO_CHAR(NOTA_INI), "
                                              "NOTA_INI||' a '||NOTA_FIM) NOTAS,")))
        << sql.toStdString();
    // These fragments pin the conditions that decide which rows arrive. The (+) keeps items that
    // have no matching row in C, and the orders come through CLAUSULA_IN under key 0 instead of
    // being written into the statement.
    for (const char* fragment :
         {"AND ITEM.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO(+)",
          "AND PED.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM VORKA.CLAUSULA_IN WHERE CHAVE=0)",
          "AND (NOTA.SITUACAO = 'G' OR NOTA.SITUACAO = 'I')", "MIN(MIN(NOTA.NOTA_SAIDA)) OVER() NOTA_INI",
          "EMPRESA.SIF SIF", "C.PERCENTUAL, C.DESCRICAO) TMP ORDER BY CODIGO_PRODUTO"})
        EXPECT_TRUE(sql.contains(QLatin1String(fragment))) << fragment;
    ASSERT_EQ(host.report().Pagina(), 1);
    EXPECT_EQ(host.page(1).Text(12, 5, 126), QString(126, u' '));
    EXPECT_EQ(host.page(1).Text(31, 28, 15), "CARIMBO OFICIAL");
}
