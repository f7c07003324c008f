// The header lookups the two receiving detail forms share, run on the plant database under each
// form's rules where the forms' own tests do not reach: the receiving detail's label-language
// check, and a lookup called while its button is disabled.
#include "receiving/detail/HeaderLookup.h"

#include "devices/U_Mensagem_Expedicao.h"
#include "receiving/support/RecepcaoFixture.h"

#include <QLabel>
#include <QLineEdit>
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
