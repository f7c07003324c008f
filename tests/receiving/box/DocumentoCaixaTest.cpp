// Box numbers checked against the receiving's document, the box-label layout of a product line
// and the layouts the GRF button lists.
#include "receiving/box/DocumentoCaixa.h"

#include "framework/U_MensagemPadrao.h"
#include "plant/PlantStandIns.h"
#include "platform/data/Database.h"
#include "receiving/box/LayoutEtiquetaCaixa.h"
#include "receiving/detail/U_Recepcao_Produto_Detalhe.h"
#include "support/PlantDatabase.h"
#include "support/ScriptedModals.h"

#include <QLabel>
#include <gtest/gtest.h>

using namespace plant;

namespace {

// Each test starts from the same seeded rows: SetUp fills the plant database before the body runs,
// and the tests add only what they need beyond that. Dialogs are answered by handlers queued on
// modals ahead of the call that opens them, so the handler has to be registered first.
class DocumentoCaixaTest : public ::testing::Test {
protected:
    testsupport::PlantDatabase plant;
    testsupport::ScriptedModals modals;

    void SetUp() override {
        // Databases are found by name, so one still attached as "Data_Base" has to be let go
        // before plant.database() is called for this test.
        if (platform::Database* left = platform::Database::Find("Data_Base"); left && left->IsAttached())
            left->Detach();
        RegisterPlantStandIns();
        plant.database();
        plant.exec("INSERT INTO VORKA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO) VALUES (301, 30100)");
        // Expected boxes: 1001 of packing list 50, 1002 of export order 60, 1003 of invoice 1234567
        // (by its document number), 1004 of invoice 77 already received.
        plant.exec("INSERT INTO VORKA_VEN.CONSISTENCIA_ITEM_RECEPCAO (ID_CONSISTENCIA_ITEM_RECEPCAO, "
                   "SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO, NUMERO_DOCUMENTO, NUMERO_NOTA_SAIDA, "
                   "SEQUENCIAL_PRODUTO, "
                   "NUMERO_CAIXA, PESO, QUANTIDADE, ID_ITEM_RECEPCAO_PRODUTO) VALUES "
                   "(1, 50, NULL, NULL, NULL, 301, 1001, 12.5, 2, NULL), (2, NULL, 60, NULL, NULL, 301, "
                   "1002, 9, 1, NULL), "
                   "(3, NULL, NULL, '1234567', 99, 301, 1003, 7, 1, NULL), (4, NULL, NULL, NULL, 77, 301, "
                   "1004, 5, 1, 9)");
    }
    // Answers the next large-font message and keeps its text.
    void esperaMensagem(QStringList& vistas) {
        // The lambda keeps a reference to vistas, so the caller's list must outlive the dialog.
        // Another kind of form is also answered with 1 but adds no text, which the caller then
        // notices as a missing entry. An entry reads like "Atenção!\rEtiqueta não encontrada!
        // @28", the last number being the font size.
        modals.onForm([&vistas](platform::Form& form) {
            if (auto* m = dynamic_cast<TF_MensagemPadrao*>(&form))
                vistas << m->lblMsg->text() + QStringLiteral(" @") +
                              QString::number(m->lblMsg->font().pointSize());
            return 1;
        });
    }
};

TEST_F(DocumentoCaixaTest, InvoiceNumberOfTheDocument) {
    struct Case {
        const char* texto;
        int pais;
        double esperado;
    };
    // The same text gives two numbers depending on the country: "0011234567" yields 1234567 for
    // 5860, its last seven digits, but 11234567 for 1058, where only the leading zeros go. Text
    // that is not a number, or is empty, yields 0.
    for (const Case& c : {Case{"1234", 1058, 1234}, Case{"0011234567", 5860, 1234567},
                          Case{"0011234567", 1058, 11234567}, Case{"12A", 1058, 0}, Case{"", 1058, 0}}) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(NumeroDocumentoNota(c.texto, c.pais), c.esperado);
    }
}

TEST_F(DocumentoCaixaTest, BoxNumbersAgainstTheDocument) {
    struct Case {
        const char* name;
        int forma;
        const char* tipoDocumento;
        const char* caixa;
        QString digitado;
        bool aceita;
        QString mensagem;
        double peso; // of the expected box when accepted and checked
    };
    // Box 9999 is in no seeded row, so accepting it shows the answer did not depend on finding a
    // box. Form 2 appears both ways: with nothing typed the check is skipped, with a typed box it
    // finds 1001 and its 12.5.
    const Case cases[] = {
        {"scale: unchecked", 1, "R", "9999", "", true, "", 0},
        {"standard weight: unchecked", 3, "R", "9999", "", true, "", 0},
        {"manual without typed box: unchecked", 2, "R", "9999", "", true, "", 0},
        {"packing list", 0, "R", "1001", "", true, "", 12.5},
        {"manual typed box", 2, "R", "1001", "1001", true, "", 12.5},
        {"export order", 0, "P", "1002", "", true, "", 9},
        {"invoice by document number", 0, "N", "1003", "", true, "", 7},
        {"another document's box", 0, "R", "1002", "", false, "Atenção!\rEtiqueta não encontrada! @28", 0},
        {"already received", 0, "N", "1004", "", false, "Atenção!\rEsta etiqueta ja foi recepcionada! @28",
         0},
        {"document type without expected boxes", 0, "X", "9999", "", true, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DocumentoRecepcao documento;
        documento.idRecepcao = 7;
        documento.tipoDocumento = c.tipoDocumento;
        documento.numeroRomaneio = 50;
        documento.sequencialPedido = 60;
        // Box 1004 is tied to its invoice by NUMERO_NOTA_SAIDA 77. For 1003 the padded
        // "0001234567" has to become 1234567 to meet NUMERO_DOCUMENTO; its NUMERO_NOTA_SAIDA is
        // 99, so that column cannot produce the match.
        documento.numeroNotaEntrada =
            QString::fromLatin1(c.tipoDocumento) == "N" && QString(c.caixa) == "1004" ? "77" : "0001234567";
        documento.codigoPaisEmpresa = 5860;
        documento.numeroCaixaDigitado = c.digitado;
        QStringList vistas;
        // A handler is queued only where a message is expected, so that scriptDone after the loop
        // can tell whether each one was used.
        if (!c.mensagem.isEmpty())
            esperaMensagem(vistas);
        // Declared inside the loop so no case inherits the weight of the one before. A refused box
        // must leave it untouched: 1004 weighs 5 in its row, yet 0 is expected here.
        CaixaEsperada esperada;
        EXPECT_EQ(ValidaCaixaDocumento(c.forma, c.caixa, documento, &esperada), c.aceita);
        EXPECT_EQ(vistas, c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem});
        EXPECT_DOUBLE_EQ(esperada.peso, c.peso);
        // The expected-box row holds the product's sequence 301, while the result must carry its
        // code 30100 from PRODUTO.
        EXPECT_EQ(esperada.codigoProduto.toInt(), c.peso != 0 ? 30100 : 0);
    }
    EXPECT_TRUE(modals.scriptDone());
}

// A return from storage asks the database for its expected boxes first.
TEST_F(DocumentoCaixaTest, ReturnFromStorageMakesItsExpectedBoxesFirst) {
    DocumentoRecepcao documento;
    documento.idRecepcao = 7;
    documento.tipoRecepcao = "A";
    documento.tipoDocumento = "R";
    documento.numeroRomaneio = 50;
    // Drops the statements logged so far, so the count of one below covers only this validation.
    plant.log().clear();
    // Box 1001 is already seeded for packing list 50, so acceptance alone would not prove the
    // database was asked; the logged block does.
    EXPECT_TRUE(ValidaCaixaDocumento(0, "1001", documento));
    const auto blocos = plant.log().matching("gerar_consistencia_armazenagem");
    ASSERT_EQ(blocos.size(), 1u);
    EXPECT_EQ(blocos[0].value("p_numero_caixa"), "1001");
    EXPECT_EQ(blocos[0].value("p_id_recepcao_produto"), "7");
}

TEST_F(DocumentoCaixaTest, LabelLayoutByProductLine) {
    struct Case {
        const char* name;
        const char* origem;
        const char* movimento;
        const char* digitado;
        bool imprime, rfid;
        const char* porta;
        double layout;
        const char* texto;
        bool painel, sai;
    };
    const Case cases[] = {
        {"hanging", "T", "L", "", true, false, "TSPRN", 20, "20", false, true},
        {"processed by label, typed", "I", "L", "33", true, false, "TSPRN", 33, "33", true, true},
        {"processed by label, none typed", "E", "L", "", true, false, "TSPRN", 10, "10", true, true},
        {"processed without labels", "E", "L", "", false, false, "TSPRN", 10, "10", false, false},
        {"processed by RFID", "E", "R", "33", true, false, "TSPRN", 10, "10", false, true},
        {"other line", "P", "L", "", true, false, "TSPRN", 10, "10", false, true},
        {"no printer port", "P", "L", "", true, false, " ", 10, "10", false, false},
        {"RFID product on an RFID station", "P", "L", "", true, true, "TSPRN", 10, "10", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TelaLayoutEtiqueta tela;
        tela.origem = c.origem;
        tela.formaMovimentacao = c.movimento;
        // The two defaults and the typed 33 all differ, so the resulting number tells which source
        // was chosen: 20 for origin T, 10 otherwise.
        tela.layoutTendal = 20;
        tela.layoutTesteira = 10;
        tela.layoutDigitado = c.digitado;
        tela.imprimeEtiqueta = c.imprime;
        tela.portaImpressora = c.porta;
        // Both flags move together, so the table covers the station and product both using RFID or
        // neither, not one alone.
        tela.terminalUtilizaRfid = tela.produtoUtilizaRfid = c.rfid;
        const LayoutEtiquetaEscolhido escolha = EscolheLayoutEtiqueta(tela);
        EXPECT_EQ(escolha.idLayout, c.layout);
        EXPECT_EQ(escolha.textoLayout, c.texto);
        EXPECT_EQ(escolha.painelIndustrializado, c.painel);
        EXPECT_EQ(escolha.imprime, c.sai);
    }
}

// The GRF button lists the box, hanging, homogeneous-pallet and hook-rack layouts under key 99,
// in that order, before the GRF dialog shows.
TEST_F(DocumentoCaixaTest, GrfButtonListsTheFourLayoutsInOrder) {
    plant.exec(
        "INSERT INTO VORKA_PCP.PARAMETROS (CODIGO_EMPRESA, LAYOUT_PALLET_HOMOGENEO, LAYOUT_GANCHEIRA) VALUES "
        "(1, 50, 41)");
    // A leftover row under the same key; the expected list has no 7, so the button must clear key
    // 99 before filling it.
    plant.exec("INSERT INTO VORKA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (99, 7)");
    TF_Recepcao_Produto_Detalhe detalhe;
    QString listados;
    // The list is read while the dialog is open, which proves the rows were written before it
    // showed. IFNULL keeps a null number visible, since GROUP_CONCAT would silently skip it, and
    // ROWID gives the order of insertion.
    modals.onForm([&](platform::Form& form) {
        listados = plant
                       .value("SELECT GROUP_CONCAT(IFNULL(NUMERO, 'null'), ' ') FROM (SELECT NUMERO FROM "
                              "VORKA.CLAUSULA_IN WHERE CHAVE = 99 ORDER BY ROWID)")
                       .toString();
        EXPECT_EQ(form.windowTitle(), "Impressão Etiquetas GRF");
        return 2;
    });
    detalhe.btnCarregarGRFClick();
    EXPECT_EQ(listados, "0 0 50 41"); // no list: its two layouts are 0
    // Without this, a dialog that never opened would also skip the title check inside the handler.
    EXPECT_TRUE(modals.scriptDone());
}

} // namespace
