// The receiving detail's registration members on a real list: what they read of the header row,
// the list's parameters and the screen's controls.
#include "platform/data/Query.h"
#include "receiving/detail/U_Recepcao_Produto_Detalhe.h"
#include "receiving/support/RecepcaoFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace plant;

namespace {

// Drives the detail form obtained from a list positioned on receiving 1. The raw pointers are
// shortcuts to controls of that form and are not owned here. The list is declared after the
// database fixture and the modals, so it is destroyed before them.
class RegistraCaixaDetalheTest : public ::testing::Test {
protected:
    RecepcaoFixture f;
    testsupport::ScriptedModals modals;
    std::unique_ptr<TF_Recepcao_Produto> lista;
    TF_Recepcao_Produto_Detalhe* detalhe = nullptr;
    QCheckBox* cbImprimeEtq = nullptr;
    QComboBox* cbPortaImpressora = nullptr;
    QLineEdit* edtLayoutEtiqueta = nullptr;
    QLabel* txtContador = nullptr;
    QWidget* pnlPesagemConfirmada = nullptr;
    QWidget* pnlLayoutIndustrializado = nullptr;

    void SetUp() override {
        modals.acceptUnscriptedMessages();
        // The final "B" is the entry form that the registration test expects in FORMA_ENTRADA.
        f.recepcao(1, "C", "N", 0, 0, 0, "B");
        // Note 555 is filled in so that a null note on the inserted box shows it was left out on
        // purpose, not merely absent from the header.
        f.exec("UPDATE VORKA_VEN.RECEPCAO_PRODUTO SET CODIGO_ALMOXARIFADO = 3, NUMERO_NOTA_ENTRADA = 555");
        f.parametro("UTILIZA_NUMERO_LOTE_RECEPCAO", 1);
        // The two layouts have different ids, so a test can tell from the number which parameter
        // was used.
        f.parametro("ID_LAYOUT_TESTEIRA_RECEPCAO", 10);
        f.parametro("ID_LAYOUT_TENDAL_RECEPCAO", 20);
        f.exec("INSERT INTO VORKA_VEN.LINHA (SEQUENCIAL_LINHA, ORIGEM, FORMA_MOVIMENTACAO) VALUES (1, 'T', "
               "'L'), "
               "(2, 'I', 'L')");
        f.exec("INSERT INTO VORKA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, SEQUENCIAL_LINHA) VALUES "
               "(301, 30100, 1), (302, 30200, 2)");
        lista = f.lista(3);
        RecepcaoFixture::posiciona(*lista, 1);
        detalhe = lista->DetalheRecepcao();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the null form is not
        // dereferenced.
        ASSERT_NE(detalhe, nullptr);
        // The form's controls the registration reads.
        cbImprimeEtq = detalhe->cbImprimeEtq;
        cbPortaImpressora = detalhe->cbPortaImpressora;
        cbPortaImpressora->clear();
        cbPortaImpressora->addItems({"TSPRN", "PRN"});
        edtLayoutEtiqueta = detalhe->edtLayoutEtiqueta;
        txtContador = detalhe->txtContador;
        pnlPesagemConfirmada = detalhe->pnlPesagemConfirmada;
        // Hidden beforehand so that a test can see the registration bring it up.
        pnlPesagemConfirmada->hide();
        pnlLayoutIndustrializado = detalhe->pnlLayoutIndustrializado;
        detalhe->EdtNumeroLote->setText("L-77");
    }
};

TEST_F(RegistraCaixaDetalheTest, RegistersFromTheHeaderTheParametersAndTheControls) {
    // Drops what SetUp logged, so the single insert expected below comes from this call.
    f.db.log().clear();
    EXPECT_TRUE(detalhe->RegistraCaixa(1, 8, "123", 10.5, 301, 2, 0.5, 0.3, 0.2, RecepcaoFixture::kHoje,
                                       QVariant(4), QVariant(0), false, false));
    const auto inserts = f.db.log().matching("INTO VORKA_VEN.ITEM_RECEPCAO_PRODUTO");
    ASSERT_EQ(inserts.size(), 1u);
    // The row mixes three sources: entry form and store 3 come from the header, lot L-77 from the
    // edit box, and destination 4 and quantity 2 from the arguments.
    const auto& row = inserts[0];
    EXPECT_EQ(row.value("ID_RECEPCAO_PRODUTO"), "1");
    EXPECT_EQ(row.value("FORMA_ENTRADA"), "B");
    EXPECT_EQ(row.value("CODIGO_ALMOXARIFADO"), "3");
    EXPECT_EQ(row.value("NUMERO_LOTE"), "L-77");
    EXPECT_EQ(row.value("NUMERO_NOTA_ENTRADA"), "<null>"); // not the reader
    EXPECT_EQ(row.value("ID_DESTINO_RECEPCAO_PRODUTO"), "4");
    EXPECT_EQ(row.value("QUANTIDADE"), "2");
    EXPECT_TRUE(detalhe->registro.retornoFuncaoLDE);
    // isHidden reads the widget's own flag, so it works although the form is not shown on screen.
    EXPECT_FALSE(pnlPesagemConfirmada->isHidden()); // the scale's banner
    // Messages accepted automatically are still recorded, so an empty list means none was raised.
    EXPECT_TRUE(modals.messages.empty());
}

TEST_F(RegistraCaixaDetalheTest, LabelLayoutFollowsTheProductLine) {
    cbImprimeEtq->setChecked(true);
    // Product 301 leads to layout 20, the tendal parameter, and product 302 below to layout 10,
    // the testeira one, which also shows the panel.
    EXPECT_TRUE(detalhe->DefineLayoutEtiqueta(301, 0));
    EXPECT_EQ(detalhe->registro.vIdLayoutEtiqueta, 20);
    EXPECT_EQ(edtLayoutEtiqueta->text(), "20");
    EXPECT_TRUE(pnlLayoutIndustrializado->isHidden());

    // Emptied so that the "10" checked next must have been written by the second call.
    edtLayoutEtiqueta->clear();
    EXPECT_TRUE(detalhe->DefineLayoutEtiqueta(302, 0));
    EXPECT_EQ(detalhe->registro.vIdLayoutEtiqueta, 10);
    EXPECT_EQ(edtLayoutEtiqueta->text(), "10");
    EXPECT_FALSE(pnlLayoutIndustrializado->isHidden());

    // With label printing off the call returns false, and it also hides the panel the previous
    // call had shown.
    cbImprimeEtq->setChecked(false);
    EXPECT_FALSE(detalhe->DefineLayoutEtiqueta(302, 0));
    EXPECT_TRUE(pnlLayoutIndustrializado->isHidden());
}

TEST_F(RegistraCaixaDetalheTest, CounterNeverGoesBelowZero) {
    // Starting from 1, the first call counts down to 0 and shows it padded to six digits; the
    // second finds 0 and stays there.
    detalhe->contador_caixas = 1;
    detalhe->ContadorCaixa();
    EXPECT_EQ(txtContador->text(), "000000");
    detalhe->ContadorCaixa();
    EXPECT_EQ(detalhe->contador_caixas, 0);
    // A value other than 0 is needed here, or the button's reset would not be visible.
    detalhe->contador_caixas = 12;
    detalhe->btnContadorClick();
    EXPECT_EQ(detalhe->contador_caixas, 0);
    EXPECT_EQ(txtContador->text(), "000000");
}

} // namespace
