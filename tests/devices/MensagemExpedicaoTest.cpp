#include "core/U_VORKA.h"
#include "devices/PalletFixture.h"
#include "devices/U_Mensagem_Expedicao.h"
#include "framework/SomErro.h"
#include "platform/base/DateTime.h"
#include "platform/base/Format.h"

#include <QLabel>
#include <QStatusBar>

using namespace plant;
using testsupport::ScriptedModals;

namespace {

// The plant's 38-character box code: box number (8), EAN (13), net weight in grams (7), "3",
// receiving date "YYMMDD", "01", "A".
const QString kCaixa = QStringLiteral("00012345") + "7891234567895" + "0018450" + "3" + "260317" + "01" + "A";

class MensagemExpedicao : public pallettest::PalletFixture {
protected:
    ScriptedModals modals;
    int beeps = 0;
    struct Shown {
        QString message;
        int size = 0;
        QStringList produto, quantidade;
    };
    std::vector<Shown> shown;

    void SetUp() override {
        PalletFixture::SetUp();
        SetBeepFunction([this] { ++beeps; });
        // The 38-character layout: EAN13 at 9 (13), PESO_LIQUIDO at 22 (7), DATA_PRODUCAO at 30 (6).
        plant.exec("INSERT INTO VORKA_PCP.PARAMETRO_CODIGO_BARRAS VALUES (1, 'CAIXA', 38)");
        plant.exec("INSERT INTO VORKA_PCP.ITEM_PARAMETRO_CODIGO_BARRAS VALUES (1, 1, 'EAN13', 9, 13), "
                   "(2, 1, 'PESO_LIQUIDO', 22, 7), (3, 1, 'DATA_PRODUCAO', 30, 6)");
        plant.exec("INSERT INTO VORKA_VEN.PRODUTO_EAN (SEQUENCIAL_PRODUTO, CODIGO_EAN) VALUES "
                   "(302, '0000000000000'), (301, '7891234567895')");
        LiberaDadosMensagemExpedicao();
    }
    void TearDown() override {
        SetBeepFunction({});
        LiberaDadosMensagemExpedicao();
    }

    Shown show(const QString& message, int size) {
        modals.onForm([this](platform::Form& form) {
            auto& dlg = dynamic_cast<TF_Mensagem_Expedicao&>(form);
            Shown s;
            s.message = dlg.lblMensagem->text();
            s.size = dlg.lblMensagem->font().pointSize();
            for (int i = 0; i < 4; ++i) {
                s.produto << dlg.PainelProduto[i]->text();
                s.quantidade << dlg.PainelQuantidade[i]->text();
            }
            EXPECT_EQ(dlg.height(), 180);
            EXPECT_EQ(dlg.windowTitle(), "Mensagem");
            EXPECT_TRUE(dlg.windowFlags() & Qt::WindowStaysOnTopHint);
            shown.push_back(s);
            return platform::mrOk;
        });
        MostraMensagemExpedicao(message, size);
        EXPECT_EQ(shown.size(), 1u);
        return shown.empty() ? Shown{} : shown.back();
    }
};

// Every size the reading screens use, 12 to 28, is the size shown.
TEST_F(MensagemExpedicao, EverySizeOfTheReadingScreensIsKept) {
    for (int size = 12; size <= 28; ++size) {
        shown.clear();
        EXPECT_EQ(show(QStringLiteral("Etiqueta já lida!"), size).size, size);
    }
}

TEST_F(MensagemExpedicao, BarsDescribeTheStoredBox) {
    DefineDadosMensagemExpedicao(kCaixa, ",0.000", 100, 40.5, 90, 110);
    const Shown s = show("Quantidade máxima atingida!", 22);
    EXPECT_EQ(s.message, "Quantidade máxima atingida!");
    EXPECT_EQ(s.size, 22);
    EXPECT_EQ(s.produto, (QStringList{" Código : 7891234567895", " Produto : 30100", " Peso : 184,500",
                                      " Data : 17/03/2026"}));
    EXPECT_EQ(s.quantidade, (QStringList{" Quantia Pedida : 100,000", " Quantia Expedida : 40,500",
                                         " Quantia Mínima : 90,000", " Quantia Máxima : 110,000"}));
    EXPECT_EQ(beeps, 1); // the error sound without its file: the default beep
    // The EAN lookup binds its pattern; a lookup with the EAN's end finds the product.
    const auto lookups = plant.log().matching("PRODUTO_EAN");
    ASSERT_FALSE(lookups.empty());
    EXPECT_EQ(lookups[0].value("CODIGO_BARRA"), "%7891234567895");
}

TEST_F(MensagemExpedicao, FieldEdgeCases) {
    struct Case {
        const char* name;
        QString code;
        QStringList expected;
    };
    plant.exec("INSERT INTO VORKA_PCP.PARAMETRO_CODIGO_BARRAS VALUES (2, 'DECIMAIS', 39)");
    plant.exec(
        "INSERT INTO VORKA_PCP.ITEM_PARAMETRO_CODIGO_BARRAS VALUES (4, 2, 'EAN13', 1, 13), "
        "(5, 2, 'PESO_LIQUIDO', 14, 7), (6, 2, 'NUMERO_DECIMAIS', 21, 1), (7, 2, 'DATA_PRODUCAO', 22, 6)");
    const QString hoje = platform::FormatDateTime("dd/mm/yyyy", DataHoraServidor());
    const Case cases[] = {
        // A month that is not a number reads as month 1.
        {"month",
         QStringLiteral("00012345") + "7891234567895" + "0018450" + "3" + "26XX17" + "01" + "A",
         {" Código : 7891234567895", " Produto : 30100", " Peso : 184,500", " Data : 17/01/2026"}},
        // Three decimals from the code itself.
        {"decimals",
         QStringLiteral("7891234567895") + "0018450" + "3" + "251231" + "000000000000",
         {" Código : 7891234567895", " Produto : 30100", " Peso : 18,450", " Data : 31/12/2025"}},
        // No layout for the length: no EAN, the whole code looks for the product, weight 0 and today.
        {"no layout",
         QStringLiteral("7891234567895"),
         {" Código : ", " Produto : 30100", " Peso : 0,000", QStringLiteral(" Data : ") + hoje}},
        // An impossible date.
        {"bad date",
         QStringLiteral("00012345") + "7891234567895" + "0018450" + "3" + "260231" + "01" + "A",
         {" Código : 7891234567895", " Produto : 30100", " Peso : 184,500", " Data :   /  /    "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shown.clear();
        DefineDadosMensagemExpedicao(c.code, "0", 0, 0, 0, 0);
        EXPECT_EQ(show("x", 12).produto, c.expected);
    }
}

TEST_F(MensagemExpedicao, EmptyCodeFindsNoProductAndWildcardsMatchLiterally) {
    const Shown vazio = show("Sem caixa", 14);
    EXPECT_EQ(vazio.produto[1], " Produto : ");
    EXPECT_TRUE(plant.log().matching("PRODUTO_EAN").empty());
    // A code made of LIKE wildcards finds nothing, though every EAN would match it as a pattern.
    shown.clear();
    DefineDadosMensagemExpedicao("%_", "0", 0, 0, 0, 0);
    EXPECT_EQ(show("Curinga", 14).produto[1], " Produto : ");
    const auto lookups = plant.log().matching("PRODUTO_EAN");
    ASSERT_EQ(lookups.size(), 2u);
    EXPECT_EQ(lookups[0].value("CODIGO_BARRA"), "%\\%\\_");
    EXPECT_EQ(lookups[1].value("CODIGO_BARRA"), "\\%\\_%");
}

} // namespace
