// The guide information blocks of the inspection form against their position tables.
#include "InspectionHost.h"
#include "platform/ui/NumEdit.h"

#include <QCheckBox>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace printingtest;

namespace {

// Pads on the left with blanks up to width. A longer text is returned whole, not cut.
QString Right(const QString& text, int width) {
    return QStringLiteral("%1").arg(text, width);
}

// The constructor fills the form and opens the print, each test adds its own settings, and open()
// loads the report before one block printer is called directly.
struct GuideBlock : ::testing::Test {
    InspectionHost host;

    GuideBlock() {
        host.form().ConsignatarioAnterior = "SUPERMERCADO BOA COMPRA LTDA";
        host.form().TotalPeso = 2469;
        host.form().TotalQuantidade = 24;
        // The saved totals differ from the running ones so that a test can tell which pair was
        // printed: 2469 and 24, or 1000.5 and 7.
        host.form().TotalPesoSalvo = 1000.5;
        host.form().TotalQuantidadeSalvo = 7;
        host.openPrint();
    }
    void open(const Header& header = {}, const QStringList& sifs = {"1234", "5678", "9012"}) {
        host.openReport({{"PRODUTO", 1, 1, "CAIXA"}}, header);
        // No item loop runs in these tests, so the dataset is put on its first row here.
        host.form().Q_Relatorio.First();
        host.openSif(sifs);
    }
    const platform::TextPage& page() { return host.page(1); }
};

} // namespace

TEST_F(GuideBlock, TruvikOutsideMetodoC) {
    host.form().DeslocamentoColuna = 2;
    open();
    host.form().ImprimeDadosGuiaTruvik();
    // Added to each column below, so the first operand stays the unshifted table position: the
    // invoice numbers move from column 25 to 27.
    const int s = 2; // the shift
    ExpectedPage expected;
    expected.at(23, 25 + s, "45870 a 45871")
        .at(23, 55 + s, "1")
        .at(23, 71 + s, Right("2.469,000", 15))
        .at(23, 92 + s, Right("24,00", 9))
        .at(23, 107 + s, "0 GRAUS")
        .at(24, 31 + s, "CHAPECO - SC")
        .at(24, 95 + s, "FRIGORIFICO DEMONSTRACAO LTDA")
        .at(25, 28 + s, "FRIGODEMO")
        .at(25, 98 + s, "SUPERMERCADO BOA COMPRA LTDA")
        .at(26, 39 + s, "FRIGODEMO - S.I.F 1234")
        .at(26, 52 + s, ",1234")
        .at(26, 57 + s, ",5678")
        .at(26, 62 + s, ",9012")
        .at(26, 97 + s, "FRIGORIFICO DEMONSTRACAO LTDA")
        .at(27, 30 + s, "RODOVIARIO - ABC1D23")
        .at(27, 92 + s, "SAO PAULO - SP")
        .at(28, 96 + s, "778899")
        .at(29, 75 + s, "03")
        .at(33, 45 + s, Right("CHAPECO", 24))
        .at(33, 86 + s, "05")
        .at(33, 96 + s, "Marco")
        .at(34, 125 + s, "2026");
    EXPECT_TRUE(SamePage(page(), expected));
    // Printing must leave the shift and the running weight as they were; under METODO_C the weight
    // does change.
    EXPECT_EQ(host.form().DeslocamentoColuna, 2);
    EXPECT_EQ(host.form().TotalPeso, 2469.0);
    // The town and date lines, from 33 down, use style 16 and the rest of the block style 64.
    for (const auto& call : host.placed())
        EXPECT_EQ(call.style, call.line >= 33 ? 16 : 64) << call.line << "," << call.column;
}

TEST_F(GuideBlock, TruvikUnderMetodoC) {
    host.setCalculoFaturamento("METODO_C");
    host.form().SetHoraLacre(platform::EncodeTime(7, 45, 0, 0));
    Header header;
    // 80 + 2 + 80 + 38 = 200 characters, enough to fill two lines of 82 and leave 36 over.
    header.observacaoCertificado = QString(80, u'A') + "\r\n" + QString(80, u'B') + QString(38, u'C');
    open(header, {"1234"});
    host.form().ImprimeDadosGuiaTruvik();
    // The saved totals are copied into the form's running totals, not just printed, so code that
    // reads them after the block sees 1000.5 and 7.
    EXPECT_EQ(host.form().TotalPeso, 1000.5);
    EXPECT_EQ(host.form().TotalQuantidade, 7.0);
    EXPECT_EQ(page().Text(23, 71, 15), Right("1.000,500", 15));
    EXPECT_EQ(page().Text(23, 92, 9), Right("7,00", 9));
    // mid() counts from 0 and the page columns from 1, so this reads columns 39 to 44.
    EXPECT_EQ(page().Line(26).mid(38, 6), "      "); // the origin prints nothing
    // The label ends at column 50, where the list's leading blank leaves it standing.
    EXPECT_EQ(page().Text(26, 45, 10), "S.I.F.1234");
    EXPECT_EQ(page().Text(28, 40, 8), "07:45:00");
    // The copies stand at column 80 here instead of 75; the next check makes sure the other
    // position stays blank.
    EXPECT_EQ(page().Text(29, 80, 2), "03");
    EXPECT_EQ(page().Text(29, 75, 2), "  ");
    // 82 characters (the line break made two blanks), then the next 82, the rest dropped.
    EXPECT_EQ(page().Text(30, 15, 82), QString(80, u'A') + "  ");
    EXPECT_EQ(page().Text(31, 15, 82), QString(80, u'B') + "CC");
    // 14 blanks come before column 15, so a size of 96 proves that nothing of the dropped text
    // follows.
    EXPECT_EQ(page().Line(31).size(), 14 + 82);
    EXPECT_EQ(page().Text(32, 25, 24), Right("CHAPECO", 24));
    EXPECT_EQ(page().Text(32, 77, 2), "05");
    EXPECT_EQ(page().Text(32, 95, 5), "Marco");
    EXPECT_EQ(page().Text(32, 126, 4), "2026");
}

TEST_F(GuideBlock, PernozPositionsUnderMetodoC) {
    host.setCalculoFaturamento("METODO_C");
    // The empty list leaves the block without registrations, while the header keeps its defaults.
    open({}, {});
    host.form().ImprimeDadosGuiaPernoz();
    EXPECT_EQ(page().Text(23, 49, 1), "1");
    EXPECT_EQ(page().Text(26, 31, 12), "CHAPECO - SC");
    EXPECT_EQ(page().Text(27, 28, 9), "FRIGODEMO");
    EXPECT_EQ(page().Text(28, 52, 6), "S.I.F."); // the label without registrations
    // Columns 58 to 62, right after the label's six characters at 52 to 57.
    EXPECT_EQ(page().Line(28).mid(57, 5).trimmed(), "");
    EXPECT_EQ(page().Text(29, 30, 20), "RODOVIARIO - ABC1D23");
    EXPECT_EQ(page().Text(30, 96, 6), "778899");
    EXPECT_EQ(page().Text(31, 80, 2), "03");
    EXPECT_EQ(page().Text(34, 45, 24), Right("CHAPECO", 24));
    EXPECT_EQ(page().Text(34, 130, 4), "2026");
    EXPECT_EQ(page().Line(32).trimmed(), ""); // no observation in the dataset
}

TEST_F(GuideBlock, TransferSplitAndTypedTexts) {
    // With the split checked, an empty brand edit prints as empty; it does not fall back to the
    // dataset's FRIGODEMO.
    host.form().CheckBox2->setChecked(true);
    host.form().edtRemetente->setText("REMETENTE T");
    host.form().edit_notas->setText("999");
    host.form().edit_destino->setText("DESTINO D");
    open();
    host.form().ImprimeDadosGuiaTruvik();
    EXPECT_EQ(page().Text(23, 25, 3), "999");
    EXPECT_EQ(page().Text(24, 95, 11), "REMETENTE T");
    EXPECT_EQ(page().Line(25).mid(27, 9).trimmed(), ""); // the brand edit is empty: nothing
    // Columns 39 to 51, the origin's place, stopping just before the registrations at 52.
    EXPECT_EQ(page().Line(26).mid(38, 13).trimmed(), "");
    EXPECT_EQ(page().Text(27, 92, 9), "DESTINO D");
}

TEST_F(GuideBlock, DiversosReplacesConsigneeAndDestination) {
    host.form().ImprimeDiversos = true;
    open();
    host.form().ImprimeDadosGuiaPernozFixo();
    EXPECT_EQ(page().Text(26, 95, 8), "DIVERSOS");
    EXPECT_EQ(page().Text(29, 95, 8), "DIVERSOS");
}

TEST_F(GuideBlock, PernozFixo) {
    // The split and the typed brand are set to show that this layout ignores them: the brand and
    // origin still print PERNOZ and the sender still comes from the dataset.
    host.form().CheckBox2->setChecked(true);
    host.form().edtMarca->setText("IGNORADA");
    host.form().SetHoraLacre(platform::EncodeTime(9, 5, 0, 0));
    // The date comes from this clock, and 2005 shows that the two-digit year keeps its leading
    // zero: "05".
    host.clock().Set(platform::EncodeDateTime(2005, 1, 20, 8, 0, 0, 0));
    open();
    host.form().ImprimeDadosGuiaPernozFixo();
    ExpectedPage expected;
    expected.at(22, 25, "45870 a 45871")
        .at(22, 49, "1")
        .at(22, 71, Right("2.469,000", 15))
        .at(22, 92, Right("24,00", 9))
        .at(22, 107, "0 GRAUS")
        .at(25, 31, "CHAPECO - SC")
        .at(25, 95, "FRIGORIFICO DEMONSTRACAO LTDA")
        .at(26, 31, "PERNOZ")
        .at(26, 95, "SUPERMERCADO BOA COMPRA LTDA")
        .at(28, 31, "PERNOZ - S.I.F 1234")
        .at(28, 95, "FRIGORIFICO DEMONSTRACAO LTDA")
        .at(29, 30, "RODOVIARIO - ABC1D23")
        .at(29, 95, "SAO PAULO - SP")
        .at(30, 40, "08:30")
        .at(31, 40, "09:05:00")
        .at(31, 96, "778899 / S.I.F 1234")
        .at(33, 71, "03")
        .at(36, 48, Right("CHAPECO", 24))
        .at(36, 92, "20")
        .at(36, 104, "Janeiro")
        .at(36, 134, "05");
    EXPECT_TRUE(SamePage(page(), expected));
}

TEST_F(GuideBlock, OstrevoTypedSealTimeOverTheLoadsAndOriginFromTheDataset) {
    host.form().SetHoraLacre(platform::EncodeTime(9, 5, 0, 0));
    Header header;
    header.estabelecimentoOrigem = "GRAXARIA";
    open(header);
    host.form().ImprimeDadosGuiaOstrevo();
    // The typed time prints with seconds, in the same form as in the other layouts.
    EXPECT_EQ(page().Text(33, 49, 8), "09:05:00");
    EXPECT_EQ(page().Text(31, 40, 8), "GRAXARIA");
}

TEST_F(GuideBlock, ObservationOfBlanksPrintsNothing) {
    host.setCalculoFaturamento("METODO_C");
    Header header;
    header.observacaoCertificado = "     ";
    open(header);
    host.form().ImprimeDadosGuiaTruvik();
    // Compared without trimming, so even a line of printed blanks would differ from the expected
    // empty one.
    EXPECT_EQ(page().Line(30), "");
    EXPECT_EQ(page().Line(31), "");
}

TEST_F(GuideBlock, LineBreaksInsideTheObservationPrintAsBlanks) {
    host.setCalculoFaturamento("METODO_C");
    Header header;
    header.observacaoCertificado = "LINHA UM\r\nLINHA DOIS";
    open(header);
    host.form().ImprimeDadosGuiaPernoz();
    EXPECT_EQ(page().Text(32, 15, 20), "LINHA UM  LINHA DOIS");
    EXPECT_EQ(page().Line(33), "");
}
