/*
 * Checks the text of the receiving report and the effect of printing it, against a database that
 * each case builds through RecepcaoFixture. One receiving and two boxes of one product are seeded,
 * so the totals can be worked out by hand. The first test renders the report directly and searches
 * its text; the second goes through the list form and a scripted preview, then reads back the
 * printed flag and the row colour.
 */
#include "receiving/list/RelatorioRecepcao.h"

#include "framework/U_Preview.h"
#include "platform/data/Query.h"
#include "platform/report/banded/BandedReport.h"
#include "receiving/support/RecepcaoFixture.h"

#include <QCheckBox>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace plant;

namespace {

// Box 501 (12.5 kg, 2 pieces) is under the product's net weight of 15 and box 502 (17.5 kg, 3
// pieces) is over it, so both report groups get one box. Together they give 30 kg, 5 pieces and an
// average of 30 / 2 = 15. The rows name receiving 2, which both tests create first.
void caixas(RecepcaoFixture& f) {
    f.exec(QStringLiteral(
        "INSERT INTO VORKA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_LIQUIDO) "
        "VALUES (7, 70, 'Alcatra', 15)"));
    f.exec(QStringLiteral(
        "INSERT INTO VORKA_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO, ID_RECEPCAO_PRODUTO, "
        "SEQUENCIAL_PRODUTO, NUMERO_CAIXA, PESO, QUANTIDADE) VALUES "
        "(1, 2, 7, 501, 12.5, 2), (2, 2, 7, 502, 17.5, 3)"));
}

} // namespace

TEST(RelatorioRecepcao, ProductBlockTotalsAndPlate) {
    const struct {
        const char* placa;
        bool mostraPlaca;
    } casos[] = {{"ABC1D23", true}, {nullptr, false}};
    for (const auto& c : casos) {
        RecepcaoFixture f;
        f.recepcao(2, "E", "X", RecepcaoFixture::kHoje);
        caixas(f);
        // A null plate must drop the label itself, not print it with a blank value.
        f.db.exec(QStringLiteral("UPDATE VORKA_VEN.RECEPCAO_PRODUTO SET PLACA_VEICULO = ?"),
                  {c.placa ? QVariant(QString::fromLatin1(c.placa)) : QVariant()});
        RelatorioRecepcao relatorio(2);
        const QString texto = relatorio.Texto();
        for (const char* esperado :
             {"Recepção de Produtos - 2", "70 - Alcatra", "(1) Matriz", "100 - Fornecedor Ativo",
              "Total do Produto: 2 cx 30,000 kg 5 Peças  Média Cx: 15,000",
              "Acima Peso Líquido: 17,500 kg 3 Peças   Abaixo Peso Líquido: 12,500 kg 2 Peças",
              "Total Geral: 2 cx  30,000 kg  Peças 5  Média Cx: 15,000", "Usuário: OPERADOR", "Pag.: 1"})
            EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n"
                                                                     << texto.toStdString();
        EXPECT_EQ(texto.contains(QStringLiteral("Placa Veículo :")), c.mostraPlaca);
    }
}

TEST(RelatorioRecepcao, PrintingMarksTheReceivingPrinted) {
    RecepcaoFixture f;
    f.recepcao(2, "E", "X", RecepcaoFixture::kHoje);
    caixas(f);
    auto l = f.lista();
    l->cbEncerrados->setChecked(true);
    l->AtualizaGrid();
    ASSERT_TRUE(l->B_Imprime->isEnabled());
    testsupport::ScriptedModals modals;
    modals.onForm([](platform::Form& form) {
        EXPECT_EQ(form.objectName(), QStringLiteral("F_Preview"));
        EXPECT_EQ(F_Preview, &form);
        // Cancelling the preview still leaves IMPRESSO at 1, so the flag does not depend on the
        // form's result.
        return platform::mrCancel;
    });
    l->B_Imprime->click();
    EXPECT_EQ(f.valor(QStringLiteral("SELECT IMPRESSO FROM VORKA_VEN.RECEPCAO_PRODUTO")).toInt(), 1);
    const auto updates = f.db.log().matching(QStringLiteral("SET impresso = 1"));
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_TRUE(updates[0].text.contains(QStringLiteral("/*PRG #314*/")));
    EXPECT_EQ(f.db.log().commits(), 0);
    // After the next refresh the row is green.
    l->AtualizaGrid();
    EXPECT_EQ(TF_Recepcao_Produto::CorLinha(
                  l->MainTable->FieldByName(QStringLiteral("Data Encerramento")).Value(),
                  l->MainTable->FieldByName(QStringLiteral("IMPRESSO")).Value(), QVariant()),
              QVariant(QColor(Qt::darkGreen)));
}
