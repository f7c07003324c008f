// The Galdrix, Kastrin and Dorvel sanitary certificates, page by page, against the positions of
// their layout tables; then each member on what sets it apart from the others.
#include "InspectionHost.h"
#include "library/PrintExports.h"
#include "platform/base/DateTime.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/NumEdit.h"
#include "printing/certificates/RadioGroup.h"
#include "support/ScriptedModals.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using namespace printingtest;
using platform::TextReportCall;

namespace {

// Report rows of Count items, each with its production and validity text (empty: none).
QList<QVariantList> ValidityRows(const QStringList& validades) {
    QList<QVariantList> rows;
    for (int i = 1; i <= validades.size(); ++i)
        rows.append(InspectionHost::reportRow({ProductName(i), 1234.5, 12, QStringLiteral("CAIXA")}, Header{},
                                              validades[i - 1]));
    return rows;
}

using Export = void (*)(void*);

// Plays the host: one order selected, the product check answering edible, the stamping
// answered, the report opened on Rows as wide as the layout needs.
void PrintRows(InspectionHost& host, Export print, const QList<QVariantList>& rows, int columns = 0) {
    host.selectOrders({1001});
    host.scriptProducts({1});
    host.scriptStamping();
    host.openReportRows(rows, InspectionHost::reportColumns());
    host.openPrint(columns);
    print(&host.formVariable());
}

void Print(InspectionHost& host, Export print, const QList<ItemRow>& items, int columns = 0) {
    QList<QVariantList> rows;
    for (const ItemRow& item : items)
        rows.append(InspectionHost::reportRow(item, Header{}));
    PrintRows(host, print, rows, columns);
}

// ----- Kastrin and Dorvel: one design, two position tables -----

// The positions of one of the two members (no column base).
struct BottomMember {
    Export print;
    int first; // first item line
    int lines; // item lines a page
    int desc, peso, quant, nat;
    int obsColumn, obsWidth;
    int notas, serie, pesoTotal, quantTotal, grau;
    int ponto, remetente, marca, consignatario, origem, embarcador, transporte, destino, lacre, vias;
    int dateLine, dia, mes, ano;
};

const BottomMember Kastrin{&ex_impressao_certificado_sanitario_kastrin,
                           14,
                           10,
                           5,
                           78,
                           95,
                           111,
                           5,
                           132,
                           20,
                           54,
                           78,
                           95,
                           111,
                           25,
                           93,
                           24,
                           94,
                           28,
                           93,
                           25,
                           92,
                           93,
                           61,
                           33,
                           95,
                           105,
                           134};
const BottomMember Dorvel{&ex_impressao_certificado_sanitario_dorvel,
                          12,
                          11,
                          7,
                          75,
                          95,
                          120,
                          7,
                          130,
                          25,
                          55,
                          75,
                          95,
                          120,
                          25,
                          87,
                          23,
                          89,
                          32,
                          88,
                          25,
                          84,
                          87,
                          64,
                          34,
                          87,
                          95,
                          132};

void Item(ExpectedPage& page, const BottomMember& m, int line, const QString& descricao) {
    page.at(line, m.desc, descricao)
        .at(line, m.peso, RightAligned("1.234,500", 15))
        .at(line, m.quant, RightAligned("12,00", 9))
        .at(line, m.nat, "CAIXA");
}

// The block with the host's defaults: first row on line 24, the others on 26 to 31, the date of
// today (2026-03-05) without a town.
void Block(ExpectedPage& page, const BottomMember& m, const QString& peso, const QString& quantidade) {
    page.at(24, m.notas, "45870 a 45871")
        .at(24, m.serie, "1")
        .at(24, m.pesoTotal, RightAligned(peso, 15))
        .at(24, m.quantTotal, RightAligned(quantidade, 9))
        .at(24, m.grau, "0 GRAUS")
        .at(26, m.ponto, "CHAPECO - SC")
        .at(26, m.remetente, "FRIGORIFICO DEMONSTRACAO LTDA")
        .at(27, m.marca, "FRIGODEMO")
        .at(27, m.consignatario, "SUPERMERCADO BOA COMPRA LTDA")
        .at(28, m.origem, "FRIGODEMO - S.I.F 1234")
        .at(28, m.embarcador, "FRIGORIFICO DEMONSTRACAO LTDA")
        .at(29, m.transporte, "RODOVIARIO - ABC1D23")
        .at(29, m.destino, "SAO PAULO - SP")
        .at(30, m.lacre, "778899")
        .at(31, m.vias, "03")
        .at(m.dateLine, m.dia, "05")
        .at(m.dateLine, m.mes, "Marco")
        .at(m.dateLine, m.ano, "26");
}

void Filler(ExpectedPage& page, const BottomMember& m, int from, int to) {
    for (int line = from; line <= to; ++line)
        page.at(line, m.obsColumn, QString(m.obsWidth, u'*'));
}

TEST(Kastrin, TenItemsFillOnePageAndTheBlockFollowsWithoutContinua) {
    InspectionHost host;
    Print(host, Kastrin.print, NumberedItems(10));
    ASSERT_EQ(host.report().Pagina(), 1);
    ExpectedPage page;
    for (int i = 1; i <= 10; ++i)
        Item(page, Kastrin, 13 + i, ProductName(i));
    Block(page, Kastrin, "12.345,000", "120,000");
    EXPECT_TRUE(SamePage(host.page(1), page));
}

TEST(Dorvel, TwelveItemsBreakThePageWithItsTotalsAndContinua) {
    InspectionHost host;
    Print(host, Dorvel.print, NumberedItems(12));
    ASSERT_EQ(host.report().Pagina(), 2);
    ExpectedPage first;
    for (int i = 1; i <= 11; ++i)
        Item(first, Dorvel, 11 + i, ProductName(i));
    Block(first, Dorvel, "13.579,500", "132,000");
    first.at(25, 125, "CONTINUA...");
    EXPECT_TRUE(SamePage(host.page(1), first));

    ExpectedPage second;
    Item(second, Dorvel, 12, ProductName(12));
    Filler(second, Dorvel, 13, 22);
    Block(second, Dorvel, "1.234,500", "12,000");
    EXPECT_TRUE(SamePage(host.page(2), second));
}

// The observation: edObsGeral, Memo1 and DBMemo1 joined by one blank, "OBS: " in front, lines of
// 132 padded with '*'. Nine items leave one line: the observation runs over to page 2.
TEST(Kastrin, ObservationRunsOverThePageAndFillsTheNext) {
    InspectionHost host;
    host.form().edObsGeral->setText("GERAL");
    host.form().Memo1->setPlainText(QString(60, u'M') + "\n" + QString(60, u'N'));
    host.form().DBMemo1->setPlainText("PEDIDO");
    Print(host, Kastrin.print, NumberedItems(9));
    ASSERT_EQ(host.report().Pagina(), 2);
    const QString text = "OBS: GERAL " + QString(60, u'M') + " " + QString(60, u'N') + " PEDIDO";
    ExpectedPage first;
    for (int i = 1; i <= 9; ++i)
        Item(first, Kastrin, 13 + i, ProductName(i));
    first.at(23, 5, text.left(132));
    Block(first, Kastrin, "11.110,500", "108,000");
    first.at(25, 125, "CONTINUA...");
    EXPECT_TRUE(SamePage(host.page(1), first));

    ExpectedPage second;
    second.at(14, 5, text.mid(132) + QString(132 - (text.size() - 132), u'*'));
    Filler(second, Kastrin, 15, 23);
    Block(second, Kastrin, "0,000", "0,000");
    EXPECT_TRUE(SamePage(host.page(2), second));
}

// An observation that ends exactly on the page's last item line: no filler, no new page.
TEST(Dorvel, ObservationEndingOnTheLastLineKeepsTheBlockOnThatPage) {
    InspectionHost host;
    host.form().Memo1->setPlainText(QString(130 - 5, u'X'));
    Print(host, Dorvel.print, NumberedItems(10));
    ASSERT_EQ(host.report().Pagina(), 1);
    ExpectedPage page;
    for (int i = 1; i <= 10; ++i)
        Item(page, Dorvel, 11 + i, ProductName(i));
    page.at(22, 7, "OBS: " + QString(125, u'X'));
    Block(page, Dorvel, "12.345,000", "120,000");
    EXPECT_TRUE(SamePage(host.page(1), page));
}

// Typed consignee, sender, shipper and date of issue are kept before the item loop; Dorvel cuts the consignee
// to 34 characters. Under the transfer split the typed edits of its tab replace them.
TEST(KastrinDorvel, TypedHeaderValuesAndTransferSplit) {
    const QString typed = QString(30, u'C') + "DEFGHIJKLM"; // 40 characters
    const struct {
        const BottomMember* m;
        bool split;
        QString consignee, sender, origin, shipper;
    } cases[] = {
        {&Kastrin, false, typed, "REMETENTE DIGITADO", "FRIGODEMO - S.I.F 1234", "EMBARCADOR DIGITADO"},
        {&Dorvel, false, typed.left(34), "REMETENTE DIGITADO", "FRIGODEMO - S.I.F 1234",
         "EMBARCADOR DIGITADO"},
        {&Kastrin, true, typed, "REM TRANSF", "", "EMB TRANSF"},
        {&Dorvel, true, typed.left(34), "REM TRANSF", "", "EMB TRANSF"},
    };
    for (const auto& c : cases) {
        InspectionHost host;
        host.form().edit_consignatario->setText(typed);
        host.form().edit_remetente->setText("REMETENTE DIGITADO");
        host.form().edit_embarcador->setText("EMBARCADOR DIGITADO");
        host.form().CheckBox2->setChecked(c.split);
        host.form().edtRemetente->setText("REM TRANSF");
        host.form().edtEmbarcador->setText("EMB TRANSF");
        host.form().SetHoraLacre(platform::EncodeTime(8, 30, 0, 0));
        host.form().edVias->SetValue(0);
        host.form().SetDataEmissao(platform::EncodeDate(2026, 2, 20));
        Print(host, c.m->print, NumberedItems(1));
        const platform::TextPage& page = host.page(1);
        const int line = c.m->first;
        EXPECT_EQ(page.Text(27, c.m->consignatario, 41).trimmed(), c.consignee) << line;
        EXPECT_EQ(page.Text(26, c.m->remetente, 30).trimmed(), c.sender) << line;
        EXPECT_EQ(page.Text(28, c.m->origem, 22).trimmed(), c.origin) << line;
        EXPECT_EQ(page.Text(28, c.m->embarcador, 30).trimmed(), c.shipper) << line;
        EXPECT_EQ(page.Text(30, c.m == &Kastrin ? 29 : 32, 8), "08:30:00") << line;
        EXPECT_EQ(page.Text(31, c.m->vias, 2), "  ") << line; // no copies: nothing
        EXPECT_EQ(host.form().ConsignatarioSalvo, c.consignee) << line;
        // the typed date of issue, not today
        EXPECT_EQ(page.Text(c.m->dateLine, c.m->dia, 2), "20") << line;
        EXPECT_EQ(page.Text(c.m->dateLine, c.m->mes, 9), "Fevereiro") << line;
    }
}

// ----- Galdrix: one long page, the block at fixed lines, a validity line under each item -----

constexpr int G = -5; // the Galdrix column base
constexpr int GaldrixColumns = 156;

void GaldrixItem(ExpectedPage& page, int line, const QString& descricao) {
    page.at(line, 12 + G, descricao)
        .at(line, 98 + G, RightAligned("1.234,500", 15))
        .at(line, 118 + G, RightAligned("12,00", 12))
        .at(line, 135 + G, "CAIXA");
}

void GaldrixValidity(ExpectedPage& page, int line, const QString& validade) {
    page.at(line, 12 + G, validade + QString(150 - validade.size(), u'*'));
}

void GaldrixFiller(ExpectedPage& page, int from, int to) {
    for (int line = from; line <= to; ++line)
        page.at(line, 12 + G, QString(150, u'*'));
}

// The block at lines 38 to 51 with the host's defaults; no quantity total; the town of the
// report right-aligned to 24 and the year in four digits.
void GaldrixBlock(ExpectedPage& page, const QString& peso) {
    page.at(38, 25 + G, "45870 a 45871")
        .at(38, 83 + G, "1")
        .at(38, 98 + G, RightAligned(peso, 15))
        .at(38, 135 + G, "0 GRAUS")
        .at(41, 34 + G, "CHAPECO - SC")
        .at(41, 101 + G, "FRIGORIFICO DEMONSTRACAO LTDA")
        .at(42, 33 + G, "FRIGODEMO")
        .at(42, 103 + G, "SUPERMERCADO BOA COMPRA LTDA")
        .at(43, 40 + G, "FRIGODEMO - S.I.F 1234")
        .at(43, 100 + G, "FRIGORIFICO DEMONSTRACAO LTDA")
        .at(44, 33 + G, "RODOVIARIO - ABC1D23")
        .at(44, 98 + G, "SAO PAULO - SP")
        .at(46, 30 + G, "778899")
        .at(47, 99 + G, "03")
        .at(51, 72 + G, RightAligned("CHAPECO", 24))
        .at(51, 120 + G, "05")
        .at(51, 129 + G, "Marco")
        .at(51, 157 + G, "2026");
}

TEST(Galdrix, TwentyThreeItemsBreakAtLine36WithContinuaBesideTheLastItem) {
    InspectionHost host;
    Print(host, &ex_impressao_certificado_sanitario_galdrix, NumberedItems(23), GaldrixColumns);
    ASSERT_EQ(host.report().Pagina(), 2);
    ExpectedPage first;
    for (int i = 1; i <= 22; ++i)
        GaldrixItem(first, 14 + i, ProductName(i));
    GaldrixBlock(first, "27.159,000");
    first.at(36, 135, "CONTINUA...");
    EXPECT_TRUE(SamePage(host.page(1), first));

    ExpectedPage second;
    GaldrixItem(second, 15, ProductName(23));
    GaldrixFiller(second, 16, 36);
    GaldrixBlock(second, "1.234,500");
    EXPECT_TRUE(SamePage(host.page(2), second));
}

// An item that starts on the last item line with a validity line leaves the page one line past
// its full line: the page still closes (block at its fixed lines, "CONTINUA..." on the validity
// line) and the next item starts the next page instead of printing over the block.
TEST(Galdrix, AValidityLineStepsOverTheFullLineAndThePageStillCloses) {
    const QString validade = "FAB 01/03/2026 VAL 01/03/2027";
    QStringList validades(13, validade);
    validades[0].clear(); // one line; the others take two
    InspectionHost host;
    PrintRows(host, &ex_impressao_certificado_sanitario_galdrix, ValidityRows(validades), GaldrixColumns);
    ASSERT_EQ(host.report().Pagina(), 2);
    ExpectedPage first;
    GaldrixItem(first, 15, ProductName(1));
    for (int i = 2; i <= 12; ++i) {
        GaldrixItem(first, 2 * i + 12, ProductName(i));
        GaldrixValidity(first, 2 * i + 13, validade);
    }
    GaldrixBlock(first, "14.814,000");
    first.at(37, 135, "CONTINUA...");
    EXPECT_TRUE(SamePage(host.page(1), first));

    ExpectedPage second;
    GaldrixItem(second, 15, ProductName(13));
    GaldrixValidity(second, 16, validade);
    GaldrixFiller(second, 17, 36);
    GaldrixBlock(second, "1.234,500");
    EXPECT_TRUE(SamePage(host.page(2), second));
}

// The observation (Memo1 only) after a page that ended past its full line: "CONTINUA..." on
// line 37, the line after the item lines, not on the block's first line.
TEST(Galdrix, ObservationAfterAnOverfullPageContinuesOnLine37) {
    const QString validade = "FAB 01/03/2026 VAL 01/03/2027";
    QStringList validades(12, validade);
    validades[0].clear();
    InspectionHost host;
    host.form().edObsGeral->setText("NAO ENTRA");
    host.form().Memo1->setPlainText("MANTER CONGELADO");
    PrintRows(host, &ex_impressao_certificado_sanitario_galdrix, ValidityRows(validades), GaldrixColumns);
    ASSERT_EQ(host.report().Pagina(), 2);
    EXPECT_EQ(host.page(1).Text(37, 135, 11), "CONTINUA...");
    EXPECT_EQ(host.page(1).Text(38, 130, 7), "0 GRAUS");
    ExpectedPage second;
    second.at(15, 12 + G, "OBS: MANTER CONGELADO" + QString(150 - 21, u'*'));
    GaldrixFiller(second, 16, 36);
    GaldrixBlock(second, "0,000");
    EXPECT_TRUE(SamePage(host.page(2), second));
}

TEST(Galdrix, ValidityLineOnlyWhenAskedForAndFilled) {
    const struct {
        bool checked;
        QString validade;
        int secondItemLine;
    } cases[] = {{true, "VAL 2027", 17}, {false, "VAL 2027", 16}, {true, "   ", 16}};
    for (const auto& c : cases) {
        InspectionHost host;
        host.form().CheckBox1->setChecked(c.checked);
        PrintRows(host, &ex_impressao_certificado_sanitario_galdrix, ValidityRows({c.validade, c.validade}),
                  GaldrixColumns);
        EXPECT_EQ(host.page(1).Text(c.secondItemLine, 7, 10), ProductName(2)) << c.checked;
        if (c.secondItemLine == 17) {
            EXPECT_EQ(host.page(1).Text(16, 7, 150), "VAL 2027" + QString(142, u'*'));
        }
    }
}

// Under METODO_C the origin stays empty unless the transfer split is checked.
TEST(Galdrix, OriginUnderMetodoC) {
    const struct {
        const char* calculo;
        bool split;
        QString origin;
    } cases[] = {{"METODO_C", false, ""},
                 {"METODO_C", true, "ORIGEM TRANSF"},
                 {"METODO_A", false, "FRIGODEMO - S.I.F 1234"}};
    for (const auto& c : cases) {
        InspectionHost host;
        host.setCalculoFaturamento(c.calculo);
        host.form().CheckBox2->setChecked(c.split);
        host.form().edtEstabelecimentoOrigem->setText("ORIGEM TRANSF");
        Print(host, &ex_impressao_certificado_sanitario_galdrix, NumberedItems(1), GaldrixColumns);
        EXPECT_EQ(host.page(1).Text(43, 35, 22).trimmed(), c.origin) << c.calculo << c.split;
    }
}

// Galdrix runs no product check: an order selection without products prints a page of filler
// lines and a block.
TEST(Galdrix, NoProductCheckAndNoProductsGiveFillerAndBlock) {
    InspectionHost host;
    host.selectOrders({1001});
    host.openReport({});
    host.openPrint(GaldrixColumns);
    ex_impressao_certificado_sanitario_galdrix(&host.formVariable());
    EXPECT_TRUE(host.log().matching("COMESTIVEL").empty());
    EXPECT_TRUE(host.log().matching("LOTE_ENTRADA").empty());
    EXPECT_EQ(host.page(1).Text(15, 7, 150), QString(150, u'*'));
    EXPECT_EQ(host.page(1).Text(36, 7, 150), QString(150, u'*'));
    EXPECT_EQ(host.page(1).Text(38, 93, 15), RightAligned("0,000", 15));
    EXPECT_EQ(host.page(1).Text(51, 152, 4), "2026");
}

// ----- each member on its differences -----

struct MemberCase {
    const char* name;
    Export print;
    const char* productTag;                        // null: no product check
    const char* stampTag;                          // in the second line of the stamping block
    int itemLine, descColumn, obsWidth, obsColumn; // page columns
    int dateLine, dayColumn;
    int columns;
};

const MemberCase Members[] = {
    {"galdrix", &ex_impressao_certificado_sanitario_galdrix, nullptr,
     "FOR REG IN (SELECT /*PRG# 6111*/ LE.ID_LOTE_ENTRADA", 15, 7, 150, 7, 51, 115, 156},
    {"kastrin", &ex_impressao_certificado_sanitario_kastrin, "/*PRG#8936*/",
     "FOR REG IN (SELECT LE.ID_LOTE_ENTRADA", 14, 5, 132, 5, 33, 95, 136},
    {"dorvel", &ex_impressao_certificado_sanitario_dorvel, "/*PRG#8992*/",
     "FOR REG IN (SELECT LE.ID_LOTE_ENTRADA", 12, 7, 130, 7, 34, 87, 136},
};

TEST(SmallCertificateMembers, EachMemberOnItsDifferences) {
    for (const MemberCase& m : Members) {
        InspectionHost host;
        host.form().AdrockRadioGroup1->SetItemIndex(0);
        host.form().Memo1->setPlainText("X");
        Print(host, m.print, NumberedItems(1), m.columns);
        const platform::TextPage& page = host.page(1);
        EXPECT_EQ(page.Text(m.itemLine, m.descColumn, 10), ProductName(1)) << m.name;
        EXPECT_EQ(page.Text(m.itemLine + 1, m.obsColumn, m.obsWidth),
                  "OBS: X" + QString(m.obsWidth - 6, u'*'))
            << m.name;
        EXPECT_EQ(page.Text(m.dateLine, m.dayColumn, 2), "05") << m.name;

        const auto checks = host.log().matching("COMESTIVEL");
        if (m.productTag == nullptr) {
            EXPECT_TRUE(checks.empty()) << m.name;
        } else {
            ASSERT_EQ(checks.size(), 1u) << m.name;
            EXPECT_TRUE(checks[0].text.startsWith(QStringLiteral("SELECT ") + m.productTag +
                                                  " DISTINCT NVL(PROD.COMESTIVEL, 0) COMESTIVEL \n"))
                << m.name;
        }
        const auto stamps = host.log().matching("UPDATE VORKA_PCP.LOTE_ENTRADA");
        ASSERT_EQ(stamps.size(), 1u) << m.name;
        EXPECT_EQ(stamps[0].text.split('\n').at(1), m.stampTag) << m.name;
        EXPECT_EQ(stamps[0].value("TIPO_DOCUMENTO"), "G") << m.name;
        EXPECT_EQ(stamps[0].value("NUMERO_DOCUMENTO"), "4711") << m.name;
        EXPECT_EQ(host.log().commits(), 0) << m.name;

        for (const TextReportCall& call : host.placed()) {
            EXPECT_EQ(call.component, "RDprint1") << m.name;
            const bool date = call.line == m.dateLine;
            EXPECT_EQ(call.style, date ? 16 : 64) << m.name << " " << call.line << "," << call.column;
        }
    }
}

TEST(SmallCertificateMembers, KastrinAndDorvelRefuseWithoutProducts) {
    for (const MemberCase& m : Members) {
        if (m.productTag == nullptr)
            continue;
        testsupport::ScriptedModals modals;
        modals.answerMessage(platform::mrOk);
        InspectionHost host;
        host.selectOrders({1001});
        host.scriptProducts({});
        host.openReport(NumberedItems(3));
        host.openPrint();
        EXPECT_THROW(m.print(&host.formVariable()), platform::EAbort) << m.name;
        EXPECT_EQ(modals.messageTexts(), QStringList{QString::fromUtf8("Não há produtos para imprimir!")});
        EXPECT_TRUE(host.placed().empty()) << m.name;
        EXPECT_TRUE(host.log().matching("LOTE_ENTRADA").empty()) << m.name;
    }
}

} // namespace
