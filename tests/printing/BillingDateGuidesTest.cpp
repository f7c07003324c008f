// The transit guides printed through RDprint2 with a block under the items of every page
// (Fenlow, Lormek, Bastem, Bastem_Quiral): full pages against the positions of their layout
// tables, then each member on what sets it apart. Today is 2026-03-05; the rows' issue date is
// 2026-03-01; company 1 bills on 2026-03-04 where a test gives it a billing date.
#include "GuidePrint.h"
#include "InspectionHost.h"
#include "platform/base/DateTime.h"
#include "platform/base/Exceptions.h"
#include "platform/report/RDprint.h"
#include "platform/ui/NumEdit.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

using namespace printingtest;

namespace {

// The report columns with the package count and kind of the Fenlow items.
QStringList Columns() {
    // The order must match the two values that Rows appends to each row, since values and names
    // are paired by position.
    return InspectionHost::reportColumns() << QStringLiteral("NUMERO_VOLUMES") << QStringLiteral("EMBALAGEM");
}

// The package count of 7 differs from the quantity of 12 on purpose of the checks: a Fenlow total
// built from the wrong column would not match. The other members here print the quantity and
// ignore both extra values.
QList<QVariantList> Rows(int count, const Header& header = {}) {
    QList<QVariantList> rows;
    for (const ItemRow& item : NumberedItems(count))
        rows.append(InspectionHost::reportRow(item, header) << 7 << QStringLiteral("CX PAPELAO"));
    return rows;
}

// Kept apart from Print so that a test can leave the company without a billing date. Its signature
// also lets it stand directly as a setup step in the case tables below.
void BillingDate(InspectionHost& host) {
    host.plant().exec("INSERT INTO VORKA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, DATA_FATURAMENTO) "
                      "VALUES (1, 'FRIGORIFICO DEMONSTRACAO LTDA', 46085)");
}

// The report must be open and the width of RDprint2 set before the export is called by name. Memo,
// check boxes and scripted errors have to be in place before this function, because the printing
// happens inside it.
void Print(InspectionHost& host, const char* exportName, const QList<QVariantList>& rows) {
    host.openReportRows(rows, Columns());
    host.openPrint(160);
    host.form().RDprint2->TamanhoQteColunas = 160;
    CallExport(host, exportName);
}

// ----- Fenlow -----

void FenlowBlock(ExpectedPage& page, const QString& peso, const QString& volumes, const QString& day,
                 const QString& month) {
    // The parameters are what changes between pages, the totals and the day and month; the year
    // stays fixed at 2026. The volumes total is 10 wide and ends at column 104, one column right
    // of the item values, which are 9 wide from the same start.
    page.at(39, 19, "45870 a 45871")
        .at(39, 56, "1")
        .at(39, 73, RightAligned(peso, 15))
        .at(39, 95, RightAligned(volumes, 10))
        .at(42, 23, "CHAPECO - SC")
        .at(42, 84, "FRIGORIFICO DEMONSTRACAO LTDA")
        .at(44, 23, "FENLOW")
        .at(44, 88, "SUPERMERCADO BOA COMPRA LTDA")
        .at(46, 33, "S.I.F.: 9183")
        .at(46, 88, "FRIGORIFICO DEMONSTRACAO LTDA")
        .at(48, 26, "RODOVIARIO - ABC1D23")
        .at(48, 84, "SAO PAULO - SP")
        .at(50, 84, "778899 / S.I.F 1234")
        .at(51, 71, "03")
        .at(54, 66, "CHAPECO")
        .at(54, 97, day)
        .at(54, 107, month)
        .at(54, 127, "2026");
}

TEST(FenlowGuide, NineteenItemsFillThePageAndTheComponentTakesItsSettings) {
    InspectionHost host;
    BillingDate(host);
    Print(host, "ex_impressao_guia_transito_fenlow", Rows(19));
    ASSERT_EQ(host.report().Pagina(), 1);
    ExpectedPage page;
    for (int i = 1; i <= 19; ++i)
        page.at(18 + i, 4, ProductName(i))
            .at(18 + i, 73, RightAligned("1.234,500", 15))
            .at(18 + i, 95, RightAligned("7,00", 9))
            .at(18 + i, 115, "CX PAPELAO");
    FenlowBlock(page, "23.455,500", "133,00", "04", QString::fromUtf8("Março"));
    EXPECT_TRUE(SamePage(host.page(1), page));
    const platform::TRDprint& rd = *host.form().RDprint2;
    // The helper Print sets only the column count of RDprint2, so the line count, line spacing and
    // font are checked separately after the export.
    EXPECT_EQ(rd.TamanhoQteLinhas, 68);
    EXPECT_EQ(rd.TamanhoQteLPP, platform::TamanhoLPP::Oito);
    EXPECT_EQ(rd.FonteTamanhoPadrao, platform::FonteTamanho::S17cpp);
}

// The typed issue date, else the company's billing date, else today; a billing date that the
// function leaves empty is no date either.
TEST(FenlowGuide, ThePrintDate) {
    // Each setup runs on a new host before printing. `queried` tells whether the billing-date
    // function is asked at all: with a typed date it is not, in the remaining cases it is, even
    // when it yields nothing usable.
    struct Case {
        const char* name;
        std::function<void(InspectionHost&)> setup;
        const char* day;
        bool queried;
    } cases[] = {
        {"typed",
         [](InspectionHost& h) {
             // A billing date is present too, so day 20 and not 04 shows that the typed date comes
             // first.
             BillingDate(h);
             h.form().SetDataEmissao(platform::EncodeDate(2026, 2, 20));
         },
         "20", false},
        {"billing date", BillingDate, "04", true},
        {"no company row", [](InspectionHost&) {}, "05", true},
        {"empty billing date",
         [](InspectionHost& h) {
             // The row exists but DATA_FATURAMENTO is null, which is a different path from having
             // no company row; both must end at today's date.
             h.plant().exec("INSERT INTO VORKA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'X')");
         },
         "05", true},
        {"failing query",
         [](InspectionHost& h) {
             BillingDate(h);
             // The company does have a billing date here, so 05 can only come from the failure.
             // Fenlow absorbs the error and prints, whereas the Varmond certificate lets the same
             // error reach its caller.
             h.log().scriptError("data_faturamento", "ORA-06550: PLS-00201 identifier must be declared");
         },
         "05", true},
    };
    for (const Case& c : cases) {
        InspectionHost host;
        c.setup(host);
        Print(host, "ex_impressao_guia_transito_fenlow", Rows(1));
        EXPECT_EQ(host.page(1).Text(54, 97, 2), QString::fromLatin1(c.day)) << c.name;
        const auto queries = host.log().matching(QStringLiteral("data_faturamento"));
        EXPECT_EQ(queries.empty(), !c.queried) << c.name;
        // The typed case has no query, so the list is checked before its first element is read.
        if (!queries.empty()) {
            EXPECT_EQ(queries[0].value("CODIGO_EMPRESA"), "1");
        }
    }
}

// The memo is put back (trimmed) after a completed print and after a failed one; the flags of
// the mixed destination are cleared only after a completed print.
TEST(FenlowGuide, TheMemoComesBackAndTheFlagsAreCleared) {
    {
        InspectionHost host;
        BillingDate(host);
        // The trailing line break is what makes the trimming visible: it is gone when the memo is
        // read again after printing.
        host.form().Memo1->setPlainText(QStringLiteral("MANTER CONGELADO\n"));
        Header header;
        header.observacaoCertificado = QStringLiteral("LOTE 7");
        host.form().ImprimeDiversos = true;
        host.form().DiversosVerificado = true;
        Print(host, "ex_impressao_guia_transito_fenlow", Rows(2, header));
        const platform::TextPage& page = host.page(1);
        EXPECT_EQ(page.Text(21, 2, 78), QString(78, u'*'));
        EXPECT_EQ(page.Text(22, 4, 4), "OBS:");
        // Each line justified to 74 at its blanks.
        EXPECT_EQ(page.Text(22, 8, 75),
                  QStringLiteral(" MANTER") + QString(59, u' ') + QStringLiteral("CONGELADO"));
        // The label stands on the first observation line only; the second leaves its four columns
        // blank.
        EXPECT_EQ(page.Text(23, 4, 4), "    ");
        // The header's observation follows the memo on its own line. Justified to the same width,
        // its "7" lands on column 82, the last one of the text field (8 + 75 - 1).
        EXPECT_TRUE(page.Text(23, 8, 75).contains(QStringLiteral("LOTE"))) << page.Line(23).toStdString();
        EXPECT_EQ(page.Text(23, 82, 1), "7");
        EXPECT_EQ(page.Text(44, 88, 8), "DIVERSOS");
        // The header's "LOTE 7" was printed after the memo but must not remain in it.
        EXPECT_EQ(host.form().Memo1->toPlainText(), QStringLiteral("MANTER CONGELADO"));
        EXPECT_FALSE(host.form().ImprimeDiversos);
        EXPECT_FALSE(host.form().DiversosVerificado);
    }
    {
        InspectionHost host;
        BillingDate(host);
        host.form().Memo1->setPlainText(QStringLiteral("MANTER CONGELADO\n"));
        host.form().ImprimeDiversos = true;
        host.form().DiversosVerificado = true;
        Header header;
        header.observacaoCertificado = QStringLiteral("LOTE 7");
        // Without the package columns the item line fails.
        QList<QVariantList> rows{InspectionHost::reportRow(NumberedItems(1)[0], header)};
        // The print helper is bypassed because it would supply the package columns, and this case
        // needs them absent to fail in the middle of a print.
        host.openReportRows(rows, InspectionHost::reportColumns());
        host.openPrint(160);
        // Any exception is accepted: the test is about the state of the form afterwards, not about
        // the kind of error.
        EXPECT_ANY_THROW(CallExport(host, "ex_impressao_guia_transito_fenlow"));
        EXPECT_EQ(host.form().Memo1->toPlainText(), QStringLiteral("MANTER CONGELADO"));
        // The flag survives the failure, so printing again still goes to the mixed destination.
        EXPECT_TRUE(host.form().ImprimeDiversos);
    }
}

// ----- Lormek -----

TEST(LormekGuide, ItsBlockAndTheTownThroughTheFirstComponent) {
    // The company has a billing date on the 4th, yet the date line expects the 1st, the rows'
    // issue date.
    InspectionHost host;
    BillingDate(host);
    host.form().edGrau1->setText(QStringLiteral("-18"));
    Header header;
    header.numeroLacre.clear();
    header.estabelecimentoOrigem = QStringLiteral("FRIGODEMO CHAPECO");
    Print(host, "ex_impressao_guia_transito_lormek", Rows(1, header));
    ExpectedPage page;
    // The town is 12 characters right-aligned in a field of 30 from column 33, so its first letter
    // falls on column 51.
    page.at(14, 6, ProductName(1))
        .at(14, 70, RightAligned("1.234,500", 15))
        .at(14, 90, RightAligned("12,00", 9))
        .at(14, 110, "CAIXA")
        .at(15, 6, QString(74, u'*'))
        .at(24, 25, "45870 a 45871")
        .at(24, 52, "1")
        .at(24, 70, RightAligned("1.234,500", 15))
        .at(24, 90, RightAligned("12,00", 9))
        .at(24, 110, "Temp.: -18 GRAUS")
        .at(27, 31, "CHAPECO - SC")
        .at(27, 90, "FRIGORIFICO DEMONSTRACAO LTDA")
        .at(28, 25, "LORMEK - S.I.F.: 7461")
        .at(28, 90, "SUPERMERCADO BOA COMPRA LTDA")
        .at(29, 35, "FRIGODEMO CHAPECO")
        .at(29, 90, "FRIGORIFICO DEMONSTRACAO LTDA")
        .at(30, 50, "ABC1D23")
        .at(30, 90, "SAO PAULO - SP")
        .at(31, 90, " / S.I.F 1234")
        .at(32, 80, host.form().edVias->text())
        .at(35, 33, RightAligned("CHAPECO - SC", 30))
        .at(35, 88, "01")
        .at(35, 99, QString::fromUtf8("Março"))
        .at(35, 126, "26");
    EXPECT_TRUE(SamePage(host.page(1), page));
    const auto towns = host.placed();
    // The page merges the text of both components, so only the recorded calls can show that the
    // town went through RDprint1. One matching call is enough.
    EXPECT_TRUE(std::any_of(towns.begin(), towns.end(), [&](const platform::TextReportCall& call) {
        return call.component == QStringLiteral("RDprint1") && call.line == 35 && call.column == 33;
    }));
}

// The transfer values replace the report's only when the split is checked and they are typed;
// the brand's other value is the fixed text.
TEST(LormekGuide, TransferValuesAndThePrintDate) {
    // The three cases cover each way to miss one condition and the way to meet both: text typed
    // without the split, the split without text, then the two together.
    struct Case {
        bool split;
        QString typed;
        QString brand;
    } cases[] = {{false, "MARCA DIGITADA", "LORMEK - S.I.F.: 7461"},
                 {true, "", "LORMEK - S.I.F.: 7461"},
                 {true, "MARCA DIGITADA", "MARCA DIGITADA"}};
    for (const Case& c : cases) {
        InspectionHost host;
        host.form().CheckBox2->setChecked(c.split);
        host.form().edtMarca->setText(c.typed);
        Print(host, "ex_impressao_guia_transito_lormek", Rows(1));
        // One column more than the brand is read and must be blank, so a longer text that merely
        // begins with the brand does not pass.
        EXPECT_EQ(host.page(1).Text(28, 25, int(c.brand.size()) + 1), c.brand + u' ') << c.split;
        // The billing-date query gives its row, a null date: the rows' issue date.
        EXPECT_EQ(host.page(1).Text(35, 88, 2), "01");
    }
}

// Whenever the billing-date query gives a row, a null date included, the date line carries the
// first row's issue date (2026-03-01), never the billing date itself; only a failing query gives
// today (2026-03-05).
TEST(LormekGuide, ThePrintDate) {
    // The typed date of the 20th and the billing date of the 4th are both chosen to differ from
    // the 1st and the 5th, so the printed day tells which source was used.
    struct Case {
        const char* name;
        std::function<void(InspectionHost&)> setup;
        const char* day;
    } cases[] = {
        {"billing date", BillingDate, "01"},
        {"no company row: a null date", [](InspectionHost&) {}, "01"},
        {"empty billing date",
         [](InspectionHost& h) {
             h.plant().exec("INSERT INTO VORKA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'X')");
         },
         "01"},
        {"typed issue date, not read",
         [](InspectionHost& h) { h.form().SetDataEmissao(platform::EncodeDate(2026, 2, 20)); }, "01"},
        {"failing query",
         [](InspectionHost& h) {
             // The billing date is stored before the error is scripted, so the 5th shows that the
             // failing query, and not a lack of data, led to today's date.
             BillingDate(h);
             h.log().scriptError("data_faturamento", "ORA-06550: PLS-00201 identifier must be declared");
         },
         "05"},
    };
    for (const Case& c : cases) {
        // The trace adds the case name to any failure below it in this round, including those of
        // the ASSERT, so the checks need no message of their own.
        SCOPED_TRACE(c.name);
        InspectionHost host;
        c.setup(host);
        Print(host, "ex_impressao_guia_transito_lormek", Rows(1));
        EXPECT_EQ(host.page(1).Text(35, 88, 2), QString::fromLatin1(c.day));
        EXPECT_EQ(host.page(1).Text(35, 99, 5), QString::fromUtf8("Março"));
        const auto queries = host.log().matching(QStringLiteral("data_faturamento"));
        // One query is expected in every case, the typed date included, because Lormek asks for
        // the billing date regardless of what was typed.
        ASSERT_EQ(queries.size(), 1u);
        EXPECT_EQ(queries[0].value("CODIGO_EMPRESA"), "1");
    }
}

TEST(LormekGuide, MemoLinesAreCutTo72AndAFullPageSendsThemOn) {
    InspectionHost host;
    BillingDate(host);
    host.form().Memo1->setPlainText(QString(80, u'A') + QStringLiteral("\nSEGUNDA"));
    Print(host, "ex_impressao_guia_transito_lormek", Rows(10));
    ASSERT_EQ(host.report().Pagina(), 2);
    EXPECT_FALSE(PageContains(host.page(1), QString(74, u'*')));
    EXPECT_EQ(host.page(1).Text(24, 70, 15), RightAligned("12.345,000", 15));
    EXPECT_EQ(host.page(2).Text(14, 6, 4), "OBS:");
    // The 74 columns read are a blank, the 72 letters and another blank, which catches both a
    // shift and a letter too many.
    EXPECT_EQ(host.page(2).Text(14, 12, 74), u' ' + QString(72, u'A') + u' ');
    EXPECT_EQ(host.page(2).Text(15, 12, 8), " SEGUNDA");
    // Totals are counted per page, so a page with observations and no items closes with zero.
    EXPECT_EQ(host.page(2).Text(24, 70, 15), RightAligned("0,000", 15));
    EXPECT_FALSE(PageContains(host.page(2), QString(74, u'*')));
}

// ----- Bastem and Bastem_Quiral -----

TEST(BastemGuide, ItsBlockWithTheCompanysSifTexts) {
    // No billing date is given and none is asked for, as the last check shows; the 1st is the
    // rows' issue date. The temperature belongs to the block here, at 25, 110, while the Bastem
    // certificate prints it at column 6.
    InspectionHost host;
    Print(host, "ex_impressao_guia_transito_bastem", Rows(10));
    ASSERT_EQ(host.report().Pagina(), 1);
    ExpectedPage page;
    for (int i = 1; i <= 10; ++i)
        page.at(14 + i, 6, ProductName(i))
            .at(14 + i, 70, RightAligned("1.234,500", 15))
            .at(14 + i, 90, RightAligned("12,00", 9))
            .at(14 + i, 110, "CAIXA");
    page.at(25, 22, "45870 a 45871")
        .at(25, 52, "1")
        .at(25, 70, RightAligned("12.345,000", 15))
        .at(25, 90, RightAligned("120,00", 9))
        .at(25, 110, "Temp.: 0 GRAUS")
        .at(27, 90, "1234 - FRIGORIFICO DEMONSTRACAO LTDA")
        .at(28, 25, "FRIGODEMO - S.I.F.: 1234")
        .at(28, 90, "SUPERMERCADO BOA COMPRA LTDA")
        .at(29, 90, "1234 - FRIGORIFICO DEMONSTRACAO LTDA")
        .at(30, 50, "ABC1D23")
        .at(30, 90, "SAO PAULO - SP")
        .at(31, 90, "778899 / S.I.F 1234")
        .at(35, 54, "CHAPECO - SC")
        .at(35, 91, "01")
        .at(35, 103, QString::fromUtf8("Março"))
        .at(35, 132, "26");
    EXPECT_TRUE(SamePage(host.page(1), page));
    EXPECT_TRUE(host.log().matching(QStringLiteral("data_faturamento")).empty());
}

// Under the split every transfer field prints its edit, even empty; "DIVERSOS" wins over a
// typed consignee.
TEST(BastemGuide, TheSplitAndDiversos) {
    InspectionHost host;
    host.form().CheckBox2->setChecked(true);
    host.form().edtMarca->setText(QStringLiteral("MARCA DIGITADA"));
    host.form().edit_consignatario->setText(QStringLiteral("CLIENTE DIGITADO"));
    host.form().ImprimeDiversos = true;
    host.form().DiversosVerificado = true;
    Print(host, "ex_impressao_guia_transito_bastem", Rows(1));
    const platform::TextPage& page = host.page(1);
    EXPECT_EQ(page.Text(27, 90, 10), QString(10, u' '));
    EXPECT_EQ(page.Text(28, 25, 15), "MARCA DIGITADA ");
    // The trailing blank in the comparison shows that nothing of "CLIENTE DIGITADO" is left behind
    // the shorter word.
    EXPECT_EQ(page.Text(28, 90, 9), "DIVERSOS ");
    EXPECT_EQ(page.Text(29, 90, 10), QString(10, u' '));
    // The mixed destination also replaces the town on this line.
    EXPECT_EQ(page.Text(30, 90, 9), "DIVERSOS ");
    EXPECT_EQ(page.Text(35, 54, 10), QString(10, u' '));
    // Bastem leaves the flag set after a completed print, where Fenlow clears it.
    EXPECT_TRUE(host.form().ImprimeDiversos);
}

// The memo as each member puts it back: Bastem unchanged, Bastem_Quiral trimmed.
TEST(BastemGuides, TheMemoIsPutBack) {
    // The two leading blanks and the final line break tell the results apart: trimming removes
    // both, and an untouched memo keeps both.
    struct Case {
        const char* exportName;
        QString after;
    } cases[] = {{"ex_impressao_guia_transito_bastem", QStringLiteral("  MANTER\n")},
                 {"ex_impressao_guia_transito_bastem_quiral", QStringLiteral("MANTER")}};
    for (const Case& c : cases) {
        InspectionHost host;
        host.form().Memo1->setPlainText(QStringLiteral("  MANTER\n"));
        // The second observation comes from the report, so the test also shows that it is printed
        // with the memo and is not left in it afterwards.
        Header header;
        header.observacaoCertificado = QStringLiteral("LOTE 7");
        Print(host, c.exportName, Rows(1, header));
        EXPECT_TRUE(PageContains(host.page(1), QStringLiteral(" MANTER "))) << c.exportName;
        EXPECT_TRUE(PageContains(host.page(1), QStringLiteral(" LOTE "))) << c.exportName;
        EXPECT_EQ(host.form().Memo1->toPlainText(), c.after) << c.exportName;
    }
}

// A page that the observation lines fill has the invoice numbers at 27 and the series at 50;
// pages closed by the items and the last page at 23 and 53.
TEST(BastemQuiralGuide, APageFilledByObservationLines) {
    // Fifteen items are one more than the 14 lines from 15 to 28 can hold, and sixteen memo lines
    // are more than the rest of page 2 can take. This gives one page closed by items, one closed
    // by observations and a last page.
    InspectionHost host;
    QStringList memo;
    for (int i = 1; i <= 16; ++i)
        memo.append(QStringLiteral("LINHA %1").arg(i));
    host.form().Memo1->setPlainText(memo.join(u'\n'));
    host.form().SetDataEmissao(platform::EncodeDate(2026, 2, 20));
    Print(host, "ex_impressao_guia_transito_bastem_quiral", Rows(15));
    ASSERT_EQ(host.report().Pagina(), 3);
    // Weights are per page: 14 x 1234,5 = 17.283,000, then item 15 alone, then zero. The differing
    // columns for page 2 are part of what is expected of the export and must not be evened out.
    struct Page {
        int notas, serie;
        QString peso;
    } pages[] = {{23, 53, "17.283,000"}, {27, 50, "1.234,500"}, {23, 53, "0,000"}};
    for (int p = 1; p <= 3; ++p) {
        // Pages count from 1 and the array from 0.
        const Page& expected = pages[p - 1];
        EXPECT_EQ(host.page(p).Text(30, expected.notas, 13), "45870 a 45871") << p;
        EXPECT_EQ(host.page(p).Text(30, expected.serie, 1), "1") << p;
        EXPECT_EQ(host.page(p).Text(30, 66, 15), RightAligned(expected.peso, 15)) << p;
        // The typed date appears on all three pages, so the 20th is checked inside the loop.
        EXPECT_EQ(host.page(p).Text(40, 75, 2), "20");
        EXPECT_EQ(host.page(p).Text(40, 125, 4), "2026");
    }
    // Page 2: item 15, the separator, "OBS:" and twelve memo lines; page 3 the last four.
    EXPECT_EQ(host.page(2).Text(15, 4, 10), ProductName(15));
    EXPECT_EQ(host.page(2).Text(16, 4, 74), QString(74, u'*'));
    EXPECT_EQ(host.page(2).Text(17, 4, 4), "OBS:");
    // Each memo line is spread at its blank, so "LINHA" stands at the left from column 11 and the
    // number ends on column 82.
    EXPECT_EQ(host.page(2).Text(28, 10, 7), " LINHA ");
    EXPECT_EQ(host.page(2).Text(28, 81, 2), "12");
    EXPECT_EQ(host.page(3).Text(15, 4, 4), "OBS:");
    EXPECT_EQ(host.page(3).Text(15, 81, 2), "13");
    EXPECT_EQ(host.page(3).Text(18, 81, 2), "16");
}

} // namespace
