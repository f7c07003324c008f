// The header lookups the two receiving detail forms share, run on the plant database under each
// form's rules where the forms' own tests do not reach: the receiving detail's label-language
// check, and a lookup called while its button is disabled.
#include "receiving/detail/HeaderLookup.h"

#include "devices/U_Mensagem_Expedicao.h"
#include "framework/U_PesquisaGlobal5.h"
#include "platform/data/Query.h"
#include "receiving/detail/U_Recepcao_Produto_Detalhe.h"
#include "receiving/support/RecepcaoFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace plant;

namespace {

struct IdiomaFixture : RecepcaoFixture {
    IdiomaFixture() {
        exec(QStringLiteral(
            "INSERT INTO VORKA_PCP.IDIOMA (ID_IDIOMA, DESCRICAO) VALUES (1, 'Português'), (2, 'Inglês')"));
    }
};

// The text of the message window a form shows, by the window's name.
QString textoMensagem(platform::Form& form) {
    if (auto* expedicao = dynamic_cast<TF_Mensagem_Expedicao*>(&form))
        return expedicao->lblMensagem->text();
    return form.findChild<QLabel*>(QStringLiteral("lblMsg"))->text();
}

} // namespace

// A blank code shows "< Nenhum >", a known one its description; an unknown one shows
// "Idioma informado não encontrado!" in the form's message window: the receiving detail's
// standard window keeps the description shown, the stock-return detail's large-font window
// comes after the description is emptied.
TEST(HeaderLookup, LabelLanguageUnderEachFormsRules) {
    const struct {
        const char* forma;
        const HeaderLookupRules* regras;
        const char* codigo;
        const char* mostrado; // the description shown afterwards (before: "Português")
        const char* janela;   // the message window, none when null
    } casos[] = {
        {"receiving", &kReceivingHeaderLookup, "", "< Nenhum >", nullptr},
        {"receiving", &kReceivingHeaderLookup, " 2 ", "Inglês", nullptr},
        {"receiving", &kReceivingHeaderLookup, "9", "Português", "F_MensagemPadrao"},
        {"stock return", &kStockReturnHeaderLookup, "9", "", "F_Mensagem_Expedicao"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.forma) + " '" + c.codigo + "'");
        IdiomaFixture f;
        platform::Query* cabecalho = nullptr;
        const HeaderLookup consulta(*c.regras, cabecalho);
        QLineEdit edit;
        QLabel descricao(QStringLiteral("Português"));
        testsupport::ScriptedModals modals;
        QString mensagem;
        QString mostradoNaMensagem;
        if (c.janela)
            modals.onForm([&](platform::Form& form) {
                mensagem = textoMensagem(form);
                mostradoNaMensagem = descricao.text();
                return platform::mrOk;
            });
        edit.setText(QString::fromLatin1(c.codigo));
        consulta.CheckLanguage(&edit, &descricao);
        EXPECT_EQ(descricao.text(), QString::fromUtf8(c.mostrado));
        EXPECT_TRUE(modals.scriptDone());
        if (c.janela) {
            EXPECT_EQ(modals.forms, std::vector<QString>{QString::fromLatin1(c.janela)});
            EXPECT_EQ(mensagem, QStringLiteral("Idioma informado não encontrado!"));
            EXPECT_EQ(mostradoNaMensagem, QString::fromUtf8(c.mostrado));
        } else {
            EXPECT_TRUE(modals.forms.empty());
        }
    }
}

// Called while its button is disabled, a lookup of the stock-return detail does nothing; the
// receiving detail's still moves the focus to its field and opens the search.
TEST(HeaderLookup, DisabledLookupButtonUnderEachFormsRules) {
    const struct {
        const char* forma;
        const HeaderLookupRules* regras;
        bool pesquisa; // the search opens
    } casos[] = {
        {"receiving", &kReceivingHeaderLookup, true},
        {"stock return", &kStockReturnHeaderLookup, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.forma);
        IdiomaFixture f;
        platform::Query* cabecalho = nullptr;
        const HeaderLookup consulta(*c.regras, cabecalho);
        QWidget janela;
        auto* edit = new QLineEdit(&janela);
        auto* botao = new QToolButton(&janela);
        botao->setEnabled(false);
        testsupport::ScriptedModals modals;
        if (c.pesquisa)
            modals.onForm([](platform::Form&) { return platform::mrOk; }); // the first language
        int escolhas = 0;
        consulta.LookUpLanguage(botao, edit, [&] { ++escolhas; });
        EXPECT_EQ(modals.forms.size(), c.pesquisa ? 1U : 0U);
        EXPECT_TRUE(modals.scriptDone());
        EXPECT_EQ(edit->text().isEmpty(), !c.pesquisa);
        EXPECT_EQ(escolhas, c.pesquisa ? 1 : 0);
    }
}

// The purchase-order lookup of the receiving detail lists the approved, open orders of the
// header's supplier and stores the year and number of the order chosen, read back by the row
// it came from; a cancelled search leaves the header as it was.
TEST(HeaderLookup, PurchaseOrderIsReadBackByItsRow) {
    const struct {
        const char* caso;
        QVariant escolhida; // NUMERO_ORDEM chosen in the search; none: the search is cancelled
        QVariant ano, numero;
    } casos[] = {
        {"the first order listed", 7, 2024, 31},
        {"an order stored before it", 3, 2025, 12},
        {"cancelled", QVariant(), 1999, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        RecepcaoFixture f;
        f.recepcao(1, "E");
        // Orders of supplier 100 (entity 10 of the header): 3 and 7 approved and open; 5 settled,
        // 6 not approved, 8 of another supplier. Stored out of their numbers' order, so that no
        // row id is an order number.
        f.exec(QStringLiteral(
            "INSERT INTO VORKA_MAT.ORDEM_COMPRA (NUMERO_ORDEM, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
            "DATA_EMISSAO, APROVADO, DATA_BAIXA, CODIGO_FORNECEDOR) VALUES "
            "(8, 2025, 40, 46000, 'S', NULL, 200), (5, 2025, 10, 46000, 'S', 46001, 100), "
            "(7, 2024, 31, 45990, 'S', NULL, 100), (6, 2025, 11, 46000, 'N', NULL, 100), "
            "(3, 2025, 12, 46002, 'S', NULL, 100)"));
        auto l = f.lista(0);
        RecepcaoFixture::posiciona(*l, 1);
        platform::Query& cabecalho = *l->MainTable;
        testsupport::ScriptedModals modals;
        modals.acceptUnscriptedMessages();
        QStringList listadas;
        QVariant ano, numero;
        // The detail opened on the receiving: the fields hold an earlier order, the lookup runs.
        modals.onForm([&](platform::Form& form) {
            cabecalho.FieldByName(QStringLiteral("Ano Ordem Compra")).SetValue(1999);
            cabecalho.FieldByName(QStringLiteral("Número Ordem Compra")).SetValue(1);
            static_cast<TF_Recepcao_Produto_Detalhe&>(form).B_OrdemCompraClick();
            ano = cabecalho.FieldByName(QStringLiteral("Ano Ordem Compra")).Value();
            numero = cabecalho.FieldByName(QStringLiteral("Número Ordem Compra")).Value();
            cabecalho.Cancel();
            return platform::mrCancel;
        });
        modals.onForm([&](platform::Form& form) {
            auto& busca = dynamic_cast<TF_PesquisaGlobal5&>(form);
            for (busca.Query.First(); !busca.Query.Eof(); busca.Query.Next())
                listadas << busca.Query.FieldByName(QStringLiteral("Ordem Compra")).AsString();
            if (c.escolhida.isNull())
                return platform::mrCancel;
            EXPECT_TRUE(busca.Query.Locate(QStringLiteral("Ordem Compra"), {c.escolhida}));
            busca.SetModalResult(platform::mrOk);
            return platform::mrOk;
        });
        l->B_Altera->click();
        EXPECT_TRUE(modals.scriptDone());
        EXPECT_TRUE(modals.messages.empty()) << modals.messageTexts().join(u'|').toStdString();
        listadas.sort();
        EXPECT_EQ(listadas, (QStringList{QStringLiteral("3"), QStringLiteral("7")}));
        EXPECT_EQ(ano.toInt(), c.ano.toInt());
        EXPECT_EQ(numero.toInt(), c.numero.toInt());
    }
}
