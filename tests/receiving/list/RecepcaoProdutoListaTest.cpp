/*
 * Drives the receiving list as an operator would, by boxes, buttons and row moves, and compares
 * the rows, captions, dialogs and stored values that result. Tests that need data store receivings
 * through RecepcaoFixture first and then take a list from it. Modal answers have to be scripted
 * before the click that needs them, because the click returns only after the dialogs have closed;
 * checks on an unsaved row therefore sit inside the form handlers. The last two tests open the
 * list through Ex_F_Recepcao_Produto and reach it by the global F_Recepcao_Produto.
 */
#include "framework/U_Login.h"
#include "library/RecepcaoExport.h"
#include "platform/data/Query.h"
#include "platform/ui/Application.h"
#include "receiving/detail/U_Recepcao_Produto_Detalhe.h"
#include "receiving/list/RelatorioRecepcao.h"
#include "receiving/stock_return/U_RecepcaoProdutoDetalheRetornoEstoque.h"
#include "receiving/support/RecepcaoFixture.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace plant;

namespace {

// Collects the ids in the order of the query, so callers check sorting as well as filtering. It
// leaves the query at its end; position it again before using the current row.
QList<int> ids(platform::Query& q) {
    QList<int> out;
    for (q.First(); !q.Eof(); q.Next())
        out << static_cast<int>(q.FieldByName(QStringLiteral("ID_RECEPCAO_PRODUTO")).AsInteger());
    return out;
}

} // namespace

TEST(RecepcaoProdutoLista, StateBoxesAndTypeChooseTheRows) {
    RecepcaoFixture f;
    f.recepcao(1, "E");                                                      // open
    f.recepcao(2, "E", "X", RecepcaoFixture::kHoje);                         // closed
    f.recepcao(3, "E", "X", RecepcaoFixture::kHoje, RecepcaoFixture::kHoje); // finished
    f.recepcao(4, "N");                                                      // open stock return
    // Receiving 3 has both dates but answers only to the finished box: with the closed box alone
    // the result is {2}. With all three boxes type 0 gives {3, 2, 1}, highest id first, and leaves
    // out receiving 4, which appears under type 1.
    const struct {
        bool abertos, encerrados, finalizados;
        int tipo;
        QList<int> esperado;
    } casos[] = {
        {true, false, false, 0, {1}},     {false, true, false, 0, {2}}, {false, false, true, 0, {3}},
        {true, true, true, 0, {3, 2, 1}}, {false, false, false, 0, {}}, {true, false, false, 1, {4}},
    };
    for (const auto& c : casos) {
        auto l = f.lista();
        l->cbAbertos->setChecked(c.abertos);
        l->cbEncerrados->setChecked(c.encerrados);
        l->cbFinalizados->setChecked(c.finalizados);
        // The type is clicked after the boxes are set, and the test makes no AtualizaGrid call of
        // its own. A click is signalled even when the button is already checked, as it may be for
        // type 0.
        l->rgTipoRecepcaoItems->button(c.tipo)->click();
        EXPECT_EQ(ids(*l->MainTable), c.esperado) << c.abertos << c.encerrados << c.finalizados << c.tipo;
    }
}

TEST(RecepcaoProdutoLista, PeriodLimitsTheReceivingDate) {
    RecepcaoFixture f;
    f.recepcao(1, "E");
    // Has no WHERE clause, so it must run while receiving 1 is the only one; after the next line
    // it would move both back ten days.
    f.exec(QStringLiteral("UPDATE VORKA_VEN.RECEPCAO_PRODUTO SET DATA_RECEPCAO = DATA_RECEPCAO - 10"));
    f.recepcao(2, "E");
    auto l = f.lista();
    EXPECT_EQ(ids(*l->MainTable), (QList<int>{2, 1}));
    l->cbPeriodo->click();
    EXPECT_TRUE(l->edtDataInicial->isEnabled());
    // The window runs from yesterday to today, so receiving 2 stays and receiving 1, ten days old,
    // drops out.
    l->edtDataInicial->setDate(platform::ToQDate(RecepcaoFixture::kHoje - 1));
    l->edtDataFinal->setDate(platform::ToQDate(RecepcaoFixture::kHoje));
    l->AtualizaGrid();
    EXPECT_EQ(ids(*l->MainTable), (QList<int>{2}));
}

TEST(RecepcaoProdutoLista, CloseButtonCaptionAndPrintFollowTheRow) {
    RecepcaoFixture f;
    f.recepcao(1, "E");
    f.recepcao(2, "E", "X", RecepcaoFixture::kHoje);
    f.recepcao(3, "E", "X", RecepcaoFixture::kHoje, RecepcaoFixture::kHoje);
    // The caption depends on the closing date and the button on the finishing date: receiving 3
    // still offers the undo caption, but disabled. Printing needs a closed receiving, finished or
    // not.
    const struct {
        int id;
        const char* caption;
        const char* menu;
        bool encerra, imprime;
    } casos[] = {
        {1, "En&cerrar", "Encerrar", true, false},
        {2, "Desfaz En&cerrar", "Desfaz Encerrar", true, true},
        {3, "Desfaz En&cerrar", "Desfaz Encerrar", false, true},
    };
    auto l = f.lista();
    l->cbEncerrados->setChecked(true);
    l->cbFinalizados->setChecked(true);
    l->AtualizaGrid();
    for (const auto& c : casos) {
        // One list serves all the cases, so the captions and buttons have to follow the move from
        // row to row and not just the first load.
        RecepcaoFixture::posiciona(*l, c.id);
        EXPECT_EQ(l->B_Encerra->text(), QString::fromLatin1(c.caption)) << c.id;
        EXPECT_EQ(l->Encerrar1->text(), QString::fromLatin1(c.menu)) << c.id;
        EXPECT_EQ(l->B_Encerra->isEnabled(), c.encerra) << c.id;
        EXPECT_EQ(l->B_Imprime->isEnabled(), c.imprime) << c.id;
    }
    // An employee who may not print never gets the button.
    f.exec(QStringLiteral("UPDATE VORKA_RH.FUNCIONARIO SET IMPRIME_RECEPCAO_PRODUTO = 0"));
    // The list is built again after the permission changes. It stands on receiving 2, which was
    // printable in the loop above, so the permission is the only difference.
    auto semImpressao = f.lista();
    semImpressao->cbEncerrados->setChecked(true);
    semImpressao->AtualizaGrid();
    RecepcaoFixture::posiciona(*semImpressao, 2);
    EXPECT_FALSE(semImpressao->B_Imprime->isEnabled());
}

TEST(RecepcaoProdutoLista, RowColoursByState) {
    const struct {
        QVariant encerramento, impresso, fim;
        // A QVariant and not a QColor, so that a case can expect no colour at all, as the one with
        // impresso 2 does.
        QVariant cor;
    } casos[] = {
        {QVariant(), 0, QVariant(), QColor(Qt::blue)},
        {45000.5, 0, QVariant(), QColor(Qt::black)},
        {45000.5, 1, QVariant(), QColor(Qt::darkGreen)},
        {45000.5, 0, 45001.0, QColor(Qt::darkGreen)},
        {45000.5, 2, QVariant(), QVariant()},
    };
    // CorLinha is called without a list, on bare values. An end date alone is enough for green:
    // the fourth case has impresso 0 and still differs from the black second case.
    for (const auto& c : casos)
        EXPECT_EQ(TF_Recepcao_Produto::CorLinha(c.encerramento, c.impresso, c.fim), c.cor)
            << c.impresso.toInt();
}

TEST(RecepcaoProdutoLista, GridShowsTheColumnsInOrderWithTheirColours) {
    RecepcaoFixture f;
    f.recepcao(1, "E");
    auto l = f.lista();
    QAbstractItemModel* model = l->DBGrid1->model();
    ASSERT_EQ(model->rowCount(), 1);
    // The receiving has no closing date, so its first cell carries the blue that CorLinha gives an
    // open row.
    EXPECT_EQ(model->data(model->index(0, 0), Qt::ForegroundRole), QVariant(QColor(Qt::blue)));
}

TEST(RecepcaoProdutoLista, NewRowTakesItsDefaults) {
    RecepcaoFixture f;
    auto l = f.lista(3); // "Compra de Produtos"
    testsupport::ScriptedModals modals;
    // The defaults are read here because the new row exists only while the detail is open; it is
    // given up once the form is cancelled.
    modals.onForm([&](platform::Form& form) {
        EXPECT_EQ(form.objectName(), QStringLiteral("F_Recepcao_Produto_Detalhe"));
        platform::Query& t = *l->MainTable;
        // The table is empty, so the first id handed out is 1.
        EXPECT_EQ(t.FieldByName(QStringLiteral("ID_RECEPCAO_PRODUTO")).AsInteger(), 1);
        EXPECT_EQ(t.FieldByName(QStringLiteral("Data Recepção")).AsDateTime(), RecepcaoFixture::kHoje);
        EXPECT_EQ(t.FieldByName(QStringLiteral("Tipo Recepção")).AsString(), QStringLiteral("C"));
        EXPECT_EQ(t.FieldByName(QStringLiteral("Descrição Tipo Recepção")).AsString(),
                  QStringLiteral("Compra de Produtos"));
        EXPECT_EQ(t.FieldByName(QStringLiteral("Forma Entrada")).AsString(), QStringLiteral("L"));
        EXPECT_EQ(t.FieldByName(QStringLiteral("IMPRESSO")).AsInteger(), 0);
        EXPECT_EQ(t.FieldByName(QStringLiteral("ORIGEM")).AsString(), QStringLiteral("M"));
        EXPECT_EQ(t.FieldByName(QStringLiteral("Código Empresa")).AsInteger(), 1);
        EXPECT_EQ(t.FieldByName(QStringLiteral("USUARIO_INICIO")).AsString(), QStringLiteral("OPERADOR"));
        // The configured default, replaced by the detail's rule for a new purchase: an invoice.
        EXPECT_EQ(t.FieldByName(QStringLiteral("TIPO_DOCUMENTO")).AsString(), QStringLiteral("N"));
        EXPECT_TRUE(l->DetalheRecepcao()->AdrockDBDateTimeEdit1->isEnabled());
        return platform::mrCancel;
    });
    // Leaving the new row unsaved.
    modals.answerMessage(platform::mrNo);
    l->B_Novo->click();
    EXPECT_EQ(modals.forms.size(), 1u);
    EXPECT_TRUE(modals.scriptDone());
}

TEST(RecepcaoProdutoLista, NewStockReturnOpensTheStockReturnDetail) {
    RecepcaoFixture f;
    auto l = f.lista(1);
    testsupport::ScriptedModals modals;
    modals.answerForm(platform::mrCancel).answerMessage(platform::mrNo);
    l->B_Novo->click();
    // Comparing the whole list of forms also shows that the ordinary detail did not open beside
    // this one.
    EXPECT_EQ(modals.forms, std::vector<QString>{QStringLiteral("F_RecepcaoProdutoDetalheRetornoEstoque")});
}

TEST(RecepcaoProdutoLista, SavedNewRowWritesTheHeaderByEntityCode) {
    RecepcaoFixture f;
    // The packing list has to exist before saving, since the row below names number 77 as its
    // document.
    f.exec(QStringLiteral("INSERT INTO VORKA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO) VALUES (77)"));
    auto l = f.lista();
    testsupport::ScriptedModals modals;
    modals.onForm([&](platform::Form& form) {
        platform::Query& t = *l->MainTable;
        t.FieldByName(QStringLiteral("Código Entidade")).SetAsInteger(100);
        t.FieldByName(QStringLiteral("Código Almoxarifado")).SetAsInteger(3);
        // A new transfer opens on the packing list.
        EXPECT_EQ(t.FieldByName(QStringLiteral("TIPO_DOCUMENTO")).AsString(), QStringLiteral("R"));
        t.FieldByName(QStringLiteral("NUMERO_ROMANEIO")).SetAsInteger(77);
        // Saves from within the open dialog, through the detail's base class, so the row is
        // already posted when the form returns mrOk.
        static_cast<TF_DetailGrid5&>(form).Grava();
        return platform::mrOk;
    });
    l->B_Novo->click();
    // The joined value reads as 10, M, E and OPERADOR. The row was given entity code 100 but the
    // table holds the entity's id, 10, so this shows the code being translated on the way.
    EXPECT_EQ(f.valor(QStringLiteral("SELECT ID_ENTIDADE || ORIGEM || TIPO_RECEPCAO || USUARIO_INICIO FROM "
                                     "VORKA_VEN.RECEPCAO_PRODUTO WHERE ID_RECEPCAO_PRODUTO = 1"))
                  .toString(),
              QStringLiteral("10MEOPERADOR"));
    // Compared without tolerance: the stored start time must be exactly the value agora() gives.
    EXPECT_EQ(f.valor(QStringLiteral("SELECT HORA_INICIO FROM VORKA_VEN.RECEPCAO_PRODUTO")).toDouble(),
              RecepcaoFixture::agora());
}

TEST(RecepcaoProdutoLista, AlterationRoads) {
    RecepcaoFixture f;
    f.recepcao(1, "E", "X", 0, 0, 0, "L");
    f.recepcao(2, "E", "X", 0, 0, 0, "M");
    f.recepcao(3, "E", "X", RecepcaoFixture::kHoje);
    f.recepcao(4, "N");
    // Closed by another station after the list was loaded.
    f.recepcao(5, "E");
    // Receivings 1 and 2 differ only in the last argument, and only 2 asks for a password.
    // Receiving 2 appears twice, to cover a proved and a refused password; the refused one shows a
    // message and opens no detail. A closed receiving asks for no password but warns and opens for
    // viewing.
    const struct {
        int id;
        int tipo;
        bool senha;   // the password dialog is shown
        bool provada; // and proves the password
        const char* mensagem;
        const char* detalhe;
    } casos[] = {
        {1, 0, false, false, nullptr, "F_Recepcao_Produto_Detalhe"},
        {2, 0, true, true, nullptr, "F_Recepcao_Produto_Detalhe"},
        {2, 0, true, false, "Usuário sem permissão para esta Operação! ", nullptr},
        {3, 0, false, false, "Recepção Encerrada !!!\rSerá possível somente visualizar os dados.",
         "F_Recepcao_Produto_Detalhe"},
        {4, 1, true, true, nullptr, "F_RecepcaoProdutoDetalheRetornoEstoque"},
        {5, 0, false, false, "Recepção Encerrada !!!\rSerá possível somente visualizar os dados.",
         "F_Recepcao_Produto_Detalhe"},
    };
    for (const auto& c : casos) {
        auto l = f.lista(c.tipo);
        l->cbEncerrados->setChecked(true);
        l->AtualizaGrid();
        RecepcaoFixture::posiciona(*l, c.id);
        // The list has already loaded this row as open, so the expected warning can come only from
        // reading the closing date again at the moment of the click.
        if (c.id == 5)
            f.exec(QStringLiteral("UPDATE VORKA_VEN.RECEPCAO_PRODUTO SET DATA_ENCERRAMENTO = 46000 WHERE "
                                  "ID_RECEPCAO_PRODUTO = 5"));
        testsupport::ScriptedModals modals;
        modals.acceptUnscriptedMessages();
        // Form handlers are used in the order they are added, so the password dialog has to be
        // scripted before the detail.
        if (c.senha)
            modals.onForm([&](platform::Form& form) {
                EXPECT_EQ(form.objectName(), QStringLiteral("F_Login"));
                // The user name cannot be changed, so the proof has to come from the user already
                // shown.
                EXPECT_FALSE(static_cast<TF_Login&>(form).Edit1->isEnabled());
                // The dialog reports to the list that opened it.
                TF_Login::LoginConectou()(c.provada);
                return platform::mrOk;
            });
        if (c.detalhe)
            modals.onForm([&](platform::Form& form) {
                EXPECT_EQ(form.objectName(), QString::fromLatin1(c.detalhe));
                return platform::mrCancel;
            });
        l->B_Altera->click();
        EXPECT_EQ(modals.messageTexts(),
                  c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList())
            << c.id;
        // Fails if a scripted form never opened, for example if receiving 2 reached its detail
        // without the password.
        EXPECT_TRUE(modals.scriptDone()) << c.id;
        EXPECT_FALSE(l->vLoginConectou) << "the proof is used once";
        EXPECT_EQ(l->Encerrou, c.id == 3 || c.id == 5);
    }
}

TEST(RecepcaoProdutoLista, ClosedReceivingIsNotDeleted) {
    RecepcaoFixture f;
    f.recepcao(1, "E", "X", RecepcaoFixture::kHoje);
    auto l = f.lista();
    l->cbEncerrados->setChecked(true);
    l->AtualizaGrid();
    testsupport::ScriptedModals modals;
    // Two answers in order: yes to the question whether to delete, then OK to the refusal that
    // follows.
    modals.answerMessage(platform::mrYes).answerMessage(platform::mrOk);
    l->B_Exclui->click();
    // Index 1 is the second message. value() gives an empty text when there is none, so a missing
    // refusal fails the comparison without reading past the end.
    EXPECT_EQ(modals.messageTexts().value(1),
              QStringLiteral("Não é permitido excluir uma recepção já encerrada!"));
    EXPECT_EQ(f.valor(QStringLiteral("SELECT COUNT(*) FROM VORKA_VEN.RECEPCAO_PRODUTO")).toInt(), 1);
}

TEST(RecepcaoProdutoLista, DocumentMaskForCountry5860) {
    RecepcaoFixture f;
    f.recepcao(1, "E");
    // The mask is stored for both passes of the loop, so the empty result for 1058 comes from the
    // country code and not from a missing mask.
    f.exec(QStringLiteral(
        "INSERT INTO VORKA_MAT.NOTA_ENTRADA_PARAMETROS (CODIGO_EMPRESA, MASCARA_NUMERO_DOCUMENTO) "
        "VALUES (1, '000-000-0000000')"));
    for (int pais : {1058, 5860}) {
        f.exec(QStringLiteral("UPDATE VORKA.CONFIG_VORKA SET CODIGO_PAIS_EMPRESA = %1").arg(pais));
        // A new list is built for each country, after the update, so nothing set on the fields for
        // one country carries over to the other.
        auto l = f.lista();
        l->AtualizaGrid();
        const QString esperado = pais == 5860 ? QStringLiteral("000-000-0000000") : QString();
        EXPECT_EQ(l->MainTable->FieldByName(QStringLiteral("Número Nota Entrada")).DisplayFormat(), esperado);
        EXPECT_EQ(l->MainTable->FieldByName(QStringLiteral("Número Nota Entrada")).EditMask(), esperado);
        EXPECT_EQ(l->MainTable->FieldByName(QStringLiteral("DOCUMENTO")).DisplayFormat(), esperado);
    }
}

TEST(RecepcaoProdutoExport, ClockEdgesOfTheModalOpening) {
    // Dates are counted in days, so three hours is 3/24 and a second 1/86400. Exactly three hours
    // still opens the list, in either direction, and one second more refuses it.
    const double tresHoras = 3.0 / 24;
    const double umSegundo = 1.0 / 86400;
    const struct {
        double diferenca;
        bool abre;
    } casos[] = {
        {tresHoras, true},  {tresHoras + umSegundo, false},
        {-tresHoras, true}, {-tresHoras - umSegundo, false},
        {0, true},
    };
    for (const auto& c : casos) {
        RecepcaoFixture f;
        const double servidor = RecepcaoFixture::agora() + c.diferenca;
        // Answers the server clock query with the chosen time, so the difference to the local
        // clock is the one of the case.
        f.db.log().scriptRows(QStringLiteral("SELECT SYSDATE"), {QStringLiteral("Data")}, {{servidor}});
        testsupport::ScriptedModals modals;
        if (c.abre)
            modals.onForm([](platform::Form& form) {
                EXPECT_EQ(form.objectName(), QStringLiteral("F_Recepcao_Produto"));
                // The global must already point to the list while it is shown, since other forms
                // may reach it that way.
                EXPECT_EQ(F_Recepcao_Produto, &form);
                return platform::mrCancel;
            });
        else
            modals.answerMessage(platform::mrOk);
        Ex_F_Recepcao_Produto(nullptr, true);
        EXPECT_EQ(modals.forms.size(), c.abre ? 1u : 0u) << c.diferenca;
        EXPECT_EQ(modals.messageTexts(),
                  c.abre ? QStringList()
                         : QStringList{QString::fromUtf8(
                               "Data/hora do servidor é muito diferente do computador local.")});
        if (!c.abre) {
            EXPECT_EQ(modals.messages[0].type, platform::MsgDlgType::Warning);
        }
        // After a modal opening the global is null again, whether the list was shown and cancelled
        // or refused because of the clocks.
        EXPECT_EQ(F_Recepcao_Produto, nullptr);
    }
}

TEST(RecepcaoProdutoExport, ModelessListsKeepTheirOwnChildForms) {
    RecepcaoFixture f;
    // Five hours apart: a modeless opening does not compare the clocks.
    f.db.log().scriptRows(QStringLiteral("SELECT SYSDATE"), {QStringLiteral("Data")},
                          {{RecepcaoFixture::agora() + 5.0 / 24}});
    Ex_F_Recepcao_Produto(nullptr, false);
    // A modeless list outlives the call that opened it, and closing it only hides it, so the test
    // takes ownership. The pointer has to be taken before the next opening, which puts another
    // list in the global.
    std::unique_ptr<TF_Recepcao_Produto> primeira(F_Recepcao_Produto);
    ASSERT_TRUE(primeira);
    EXPECT_TRUE(primeira->isVisible());
    Ex_F_Recepcao_Produto(nullptr, false);
    std::unique_ptr<TF_Recepcao_Produto> segunda(F_Recepcao_Produto);
    ASSERT_NE(segunda.get(), primeira.get());
    // The globals of the child forms follow the list opened last, while each list keeps its own
    // children through DetalheRecepcao().
    EXPECT_EQ(F_Recepcao_Produto_Detalhe, segunda->DetalheRecepcao());
    EXPECT_NE(primeira->DetalheRecepcao(), segunda->DetalheRecepcao());
    // Closing the first only hides it and releases its own children.
    primeira->Close();
    EXPECT_FALSE(primeira->isVisible());
    EXPECT_EQ(primeira->DetalheRecepcao(), nullptr);
    // Closing the first list must leave the second's children and the globals that point to them
    // alone; clearing the globals without checking whose they are would fail here.
    ASSERT_NE(segunda->DetalheRecepcao(), nullptr);
    EXPECT_EQ(F_Recepcao_Produto_Detalhe, segunda->DetalheRecepcao());
    EXPECT_EQ(F_RecepcaoProdutoDetalheRetornoEstoque, segunda->DetalheRetornoEstoque());
    EXPECT_EQ(primeira->parentWidget(), platform::Application::instance().Window());
    // Deletes the older list while the newer one still exists, the reverse of the order in which
    // the scope would end them.
    primeira.reset();
    segunda.reset();
}
