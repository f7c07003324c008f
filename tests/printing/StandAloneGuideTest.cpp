// The stand-alone transit guide from the typed values and the item list of the stand-alone form,
// page by page against the positions of its layout tables. Today is 2026-03-05.
#include "GuidePrint.h"
#include "InspectionHost.h"
#include "printing/certificates/U_CertificadoInspecaoAvulsa.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <dlfcn.h>
#include <gtest/gtest.h>

using namespace printingtest;

namespace {

// One full observation line of this guide: 126 columns, printed from column 5 to 130.
const QString Void = QString(126, u'X');

// Plays the host around the stand-alone form: every header value typed.
struct StandAloneGuide : ::testing::Test {
    // Comes before the form so that it outlives it; members are destroyed in reverse order of
    // declaration.
    InspectionHost host; // the database, the pinned clock and format settings
    plant::TF_CertificadoInspecaoAvulsa form;
    // The routine is given the address of this pointer, a pointer to a pointer.
    plant::TF_CertificadoInspecaoAvulsa* variable = &form;

    StandAloneGuide() {
        form.Edit8->setText("45870");
        form.Edit9->setText("1");
        form.Edit10->setText("-18");
        form.Edit11->setText("GRAUS");
        form.Edit12->setText("CHAPECO - SC");
        form.Edit13->setText("FRIGORIFICO DEMONSTRACAO LTDA");
        form.Edit2->setText("SUPERMERCADO BOA COMPRA LTDA");
        form.Edit14->setText("FRIGODEMO CHAPECO");
        form.Edit15->setText("TRANSPORTADORA SUL");
        form.Edit3->setText("PLACA: ABC1D23");
        form.Edit4->setText("SAO PAULO - SP");
        form.Edit5->setText("08:30");
        form.Edit6->setText("778899");
        form.Edit7->setText("3");
    }

    // Sets the memo even when no observation is passed, then opens the item list and the company
    // query before the report. Both queries must be open when the routine runs.
    void print(int items, const QString& observacao = {}) {
        form.Memo1->setPlainText(observacao);
        QList<QVariantList> rows;
        for (int i = 1; i <= items; ++i)
            rows.append({ProductName(i), 1234.5, 12, QStringLiteral("CAIXA")});
        const QString tag = QStringLiteral("/*HOST Q_CERTIFICADO_AVULSA*/");
        host.log().scriptRows(tag, {"DESCRICAO", "PESO", "VOLUME", "NATUREZA"}, rows);
        form.Q_Certificado_Avulsa.SQL().Add(QStringLiteral("SELECT %1 1 FROM DUAL").arg(tag));
        form.Q_Certificado_Avulsa.Open();
        // A second tag of its own keeps the company row apart from the item rows.
        const QString company = QStringLiteral("/*HOST Q_EMPRESA_AVULSA*/");
        host.log().scriptRows(company, {"DESCRICAO_CIDADE"}, {{QStringLiteral("CHAPECO - SC")}});
        form.Q_Empresa.SQL().Add(QStringLiteral("SELECT %1 1 FROM DUAL").arg(company));
        form.Q_Empresa.Open();
        form.RDprint1->Abrir();
        // The routine is found by its exported name at run time, so the compiler cannot check the
        // signature in this cast; it has to match the export by hand.
        auto* routine = reinterpret_cast<void (*)(void*)>(
            dlsym(RTLD_DEFAULT, "ex_impressao_guia_transito_avulso_hovacre"));
        // A failed assertion leaves only print(), not the calling test, which goes on to its page
        // count.
        ASSERT_NE(routine, nullptr);
        routine(&variable);
    }
    const platform::TextPage& page(int number) {
        return form.RDprint1->Relatorio().Paginas().at(static_cast<size_t>(number - 1));
    }
    int pages() { return form.RDprint1->Relatorio().Pagina(); }
};

void Voided(ExpectedPage& page, int from, int to) {
    for (int line = from; line <= to; ++line)
        page.at(line, 5, Void);
}

void Block(ExpectedPage& page, const QString& peso, const QString& quantidade) {
    page.at(27, 18, "45870")
        .at(27, 58, "1")
        .at(27, 76, RightAligned(peso, 15))
        .at(27, 96, RightAligned(quantidade, 9))
        .at(27, 122, "-18 GRAUS")
        .at(29, 28, "CHAPECO - SC")
        .at(29, 84, "FRIGORIFICO DEMONSTRACAO LTDA")
        .at(31, 28, "CARIMBO OFICIAL")
        .at(31, 84, "SUPERMERCADO BOA COMPRA LTDA")
        .at(32, 35, "FRIGODEMO CHAPECO")
        .at(32, 86, "TRANSPORTADORA SUL")
        .at(34, 33, "PLACA: ABC1D23")
        .at(34, 84, "SAO PAULO - SP")
        .at(35, 35, "08:30")
        .at(35, 84, "778899 / FRIGODEMO CHAPECO")
        .at(37, 74, "3")
        .at(39, 72, "CHAPECO - SC")
        .at(39, 98, "05")
        .at(39, 110, QString::fromUtf8("Março"))
        .at(39, 128, "2026");
}

} // namespace

TEST_F(StandAloneGuide, ThreeItemsTheStarLineAndVoidLines) {
    print(3);
    ASSERT_EQ(pages(), 1);
    ExpectedPage expected;
    MoskelFormItems(expected, 12, 1, 3);
    expected.at(15, 5, QString(74, u'*'));
    Voided(expected, 16, 25);
    Block(expected, "3.703,500", "36,00");
    EXPECT_TRUE(SamePage(page(1), expected));
}

TEST_F(StandAloneGuide, FifteenItemsSendTheObservationToPageTwoWithoutStarLine) {
    print(15, QStringLiteral("MANTER CONGELADO"));
    ASSERT_EQ(pages(), 2);
    ExpectedPage first;
    MoskelFormItems(first, 12, 1, 15);
    Block(first, "18.517,500", "180,00");
    EXPECT_TRUE(SamePage(page(1), first));
    ExpectedPage second;
    const QString text = QStringLiteral("OBS:MANTER CONGELADO");
    // "OBS:" and the 16 characters of the text make 20, so 106 X complete the line.
    second.at(12, 5, text + QString(126 - text.size(), u'X'));
    Voided(second, 13, 25);
    Block(second, "0,000", "0,00");
    EXPECT_TRUE(SamePage(page(2), second));
}

TEST_F(StandAloneGuide, AnObservationOf300CharactersAfterTenItems) {
    QString observacao;
    // The letters cycle through the alphabet so that each chunk starts differently: the second
    // with S, the third with O. A chunk that is repeated or shifted would not match.
    for (int i = 0; i < 296; ++i)
        observacao.append(QChar(u'A' + i % 26));
    print(10, observacao);
    ASSERT_EQ(pages(), 1);
    const QString text = QStringLiteral("OBS:") + observacao;
    ExpectedPage expected;
    MoskelFormItems(expected, 12, 1, 10);
    expected.at(22, 5, QString(74, u'*'))
        .at(23, 5, text.left(126))
        .at(24, 5, text.mid(126, 126))
        .at(25, 5, text.mid(252) + QString(126 - 48, u'X'));
    Block(expected, "12.345,000", "120,00");
    EXPECT_TRUE(SamePage(page(1), expected));
}

// Thirteen items and the star line leave no observation line on the page: the page closes with
// its block and the observation goes to the next page, instead of being dropped.
TEST_F(StandAloneGuide, AnObservationWithNoLineLeftGoesToTheNextPage) {
    print(13, QStringLiteral("MANTER CONGELADO"));
    ASSERT_EQ(pages(), 2);
    ExpectedPage first;
    MoskelFormItems(first, 12, 1, 13);
    first.at(25, 5, QString(74, u'*'));
    Block(first, "16.048,500", "156,00");
    EXPECT_TRUE(SamePage(page(1), first));
    ExpectedPage second;
    const QString text = QStringLiteral("OBS:MANTER CONGELADO");
    second.at(12, 5, text + QString(126 - text.size(), u'X'));
    Voided(second, 13, 25);
    Block(second, "0,000", "0,00");
    EXPECT_TRUE(SamePage(page(2), second));
}

// The same 13 items as in the test before: the star line is printed with or without an
// observation, but only a waiting observation opens a second page.
TEST_F(StandAloneGuide, ThirteenItemsWithoutObservationPrintNoVoidLine) {
    print(13);
    ASSERT_EQ(pages(), 1);
    ExpectedPage expected;
    MoskelFormItems(expected, 12, 1, 13);
    expected.at(25, 5, QString(74, u'*'));
    Block(expected, "16.048,500", "156,00");
    EXPECT_TRUE(SamePage(page(1), expected));
}

// Without items there is no star line, and all fourteen lines from 12 to 25 are void.
TEST_F(StandAloneGuide, AnEmptyListPrintsVoidLinesAndOneBlock) {
    print(0);
    ASSERT_EQ(pages(), 1);
    ExpectedPage expected;
    Voided(expected, 12, 25);
    Block(expected, "0,000", "0,00");
    EXPECT_TRUE(SamePage(page(1), expected));
}
