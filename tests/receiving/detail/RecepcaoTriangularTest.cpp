/*
 * Exercises the button that receives the lots of a local export order onto a triangular receiving,
 * and its undo, against rows the fixture writes to a database. The tests seed receivings and lots
 * with SQL, ask AtualizaBotaoRecepcionaExp what the button shows, then pass a caption and a
 * RecepcaoExportacao to btnRecepcionaExpClick and read the boxes back. The header row travels
 * through the list's MainTable, so the list must be opened and positioned before a click. A
 * refused click shows as a platform::EAbort, a message held by ScriptedModals and no boxes
 * received.
 */
#include "receiving/detail/RecepcaoTriangular.h"

#include "platform/base/Exceptions.h"
#include "platform/data/Query.h"
#include "platform/data/SchemaNames.h"
#include "receiving/support/RecepcaoFixture.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace plant;
using testsupport::ScriptedModals;

namespace {

// Triangular transfer 1 (type "X") against local export order 50, whose item 500 carries the
// lots of boxes "A1" and "A2"; store 3 of company 1 and destination 10 (no chamber) on the
// header. The package calls are the plant database's own.
struct Triangular : RecepcaoFixture {
    // Members are destroyed in reverse order: the list in l goes first, then the modals, and the
    // RecepcaoFixture base with its database last.
    ScriptedModals modals;
    std::unique_ptr<TF_Recepcao_Produto> l;

    // The receiving has to exist before the statements run, because the first is an UPDATE without
    // a WHERE and reaches just the rows already present. The list is opened after the data is
    // written and then placed on receiving 1, which makes that row the header handed over by
    // exportacao.
    Triangular() {
        recepcao(1, "X");
        const char* const linhas[] = {
            "UPDATE VORKA_VEN.RECEPCAO_PRODUTO SET SEQUENCIAL_PEDIDO_EXPORT_LOCAL = 50, CODIGO_ALMOXARIFADO "
            "= 3, "
            "ID_DESTINO_RECEPCAO_PRODUTO = 1",
            "UPDATE VORKA_MAT.ALMOXARIFADO SET CODIGO_EMPRESA = 1",
            "INSERT INTO VORKA_VEN.DESTINO_RECEPCAO_PRODUTO (ID_DESTINO_RECEPCAO_PRODUTO, CODIGO_DESTINO, "
            "DESCRICAO, ATIVO) VALUES (1, 10, 'Estoque', 1), (2, 20, 'Câmara', 1)",
            "UPDATE VORKA_VEN.DESTINO_RECEPCAO_PRODUTO SET ID_CAMARA = 7 WHERE CODIGO_DESTINO = 20",
            "INSERT INTO VORKA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA) VALUES (50, 1)",
            "INSERT INTO VORKA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
            "SEQUENCIAL_PRODUTO) "
            "VALUES (500, 50, 7)",
            "INSERT INTO VORKA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, "
            "NUMERO_CAIXA, QUANTIDADE, PESO) "
            "VALUES (601, 500, 'A2', 3, 21.5), (600, 500, 'A1', 2, 18.25)",
        };
        for (const char* linha : linhas)
            exec(QString::fromUtf8(linha));
        l = lista(2);
        posiciona(*l, 1);
    }
    // A box of a receiving of the same local export order.
    void recebida(const char* caixa, int recepcaoId = 1) {
        // The id is the row count plus 1000, so two calls on an empty table give 1000 and 1001;
        // ids stay unique as long as no row is deleted between calls. Product, quantity and weight
        // are not set here, so tests only count such rows.
        exec(QStringLiteral("INSERT INTO VORKA_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO, "
                            "ID_RECEPCAO_PRODUTO, NUMERO_CAIXA) VALUES ((SELECT COUNT(*) + 1000 FROM "
                            "VORKA_VEN.ITEM_RECEPCAO_PRODUTO), %1, '%2')")
                 .arg(recepcaoId)
                 .arg(QString::fromLatin1(caixa)));
    }
    // The boxes of a receiving: "box product pieces weight store destination user", by box.
    QStringList caixas(int recepcaoId = 1) {
        // Sorting by box makes the result independent of insertion order: the fixture writes lot
        // A2 before A1, yet A1 comes first. The destination shown is the row's id, 1, not its
        // code, 10.
        QStringList linhas;
        QSqlQuery q(db.host());
        q.prepare(platform::MapPlantNames(QStringLiteral(
            "SELECT NUMERO_CAIXA || ' ' || SEQUENCIAL_PRODUTO || ' ' || QUANTIDADE || ' ' || PESO || ' ' || "
            "CODIGO_ALMOXARIFADO || ' ' || ID_DESTINO_RECEPCAO_PRODUTO || ' ' || USUARIO FROM "
            "VORKA_VEN.ITEM_RECEPCAO_PRODUTO WHERE ID_RECEPCAO_PRODUTO = ? ORDER BY NUMERO_CAIXA")));
        q.addBindValue(recepcaoId);
        q.exec();
        while (q.next())
            linhas << q.value(0).toString();
        return linhas;
    }
    // The caption "antes" is a marker: getting it back means the call left the button's caption as
    // it was.
    QString botao() { return AtualizaBotaoRecepcionaExp(50, 1, {QStringLiteral("antes"), {}, true}).caption; }
    RecepcaoExportacao exportacao(int* focos = nullptr) {
        // The two callbacks add different amounts, so one counter tells them apart: 1 is one focus
        // on the store, 10 one on the destination, 11 both. The counter is captured by pointer and
        // must outlive the returned object; null turns counting off. The header is borrowed from
        // l.
        RecepcaoExportacao r;
        r.cabecalho = l->MainTable.get();
        r.codigoEmpresa = 1;
        r.FocaAlmoxarifado = [focos] {
            if (focos)
                *focos += 1;
        };
        r.FocaDestino = [focos] {
            if (focos)
                *focos += 10;
        };
        return r;
    }
};

TEST(RecepcaoTriangular, ButtonFollowsTheLotsLeftAndTheProductsReceived) {
    const QString desfazer = QStringLiteral("Desfazer Recepção");
    const QString recepcionar = QStringLiteral("Recepcionar Produtos");
    // Order 50 has lots A1 and A2. With A1 received here and A2 left, the undo is offered but
    // disabled; with nothing received, the button stays as passed in. Once no lot is left, the
    // caption depends on whether receiving 1 holds boxes itself: A1 here and A2 elsewhere gives
    // the undo, both elsewhere gives the receiving caption.
    const struct {
        QStringList recebidas; // boxes of receiving 1; "B:" prefix: of receiving 2 of the same order
        const char* caption;
        bool enabled;
    } casos[] = {
        {{"A1"}, "Desfazer Recepção", false},
        {{}, "antes", true},
        {{"A1", "B:A2"}, "Desfazer Recepção", true},
        {{"B:A1", "B:A2"}, "Recepcionar Produtos", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caption);
        Triangular f;
        f.recepcao(2, "X");
        // Receiving 2 was created after the fixture's own UPDATE, so the order is set again, this
        // time on both receivings.
        f.exec(QStringLiteral("UPDATE VORKA_VEN.RECEPCAO_PRODUTO SET SEQUENCIAL_PEDIDO_EXPORT_LOCAL = 50"));
        // The last section after a colon is the box, so "B:A2" gives A2 on receiving 2 and plain
        // "A1" gives A1 on receiving 1. A box whose own name starts with B would also land on
        // receiving 2.
        for (const QString& caixa : c.recebidas)
            f.recebida(caixa.section(u':', -1).toLatin1().constData(), caixa.startsWith(u'B') ? 2 : 1);
        // The button goes in enabled, so a false result can only come from the call.
        const BotaoRecepcionaExp botao =
            AtualizaBotaoRecepcionaExp(50, 1, {QStringLiteral("antes"), {}, true});
        EXPECT_EQ(botao.caption, QString::fromUtf8(c.caption));
        EXPECT_EQ(botao.enabled, c.enabled);
        if (botao.caption == desfazer) {
            EXPECT_EQ(botao.hint,
                      "Desfaz a Expedição contra o pedido informado e a Recepção Física das etiquetas "
                      "transferidas.");
        }
        if (botao.caption == recepcionar) {
            EXPECT_EQ(botao.hint,
                      "Realiza a Recepção Física das etiquetas transferidas e a Expedição contra o "
                      "pedido informado.");
        }
    }
}

// "Recepcionar Produtos" receives on this receiving every lot of its local export order that no
// receiving of the order has received (other orders' lots stay out) and commits; the button then
// offers the undo, which takes those boxes back and leaves the boxes of other receivings.
TEST(RecepcaoTriangular, TheCaptionChoosesTheReceivingOrItsUndo) {
    // Expected rows read as in caixas: "A1 7 2 18.25 3 1 OPERADOR" is box A1, product 7, 2 pieces,
    // weight 18.25, store 3 and destination id 1. Box Z9 belongs to order 51 and must not appear.
    const struct {
        const char* caso;
        const char* recebidaAntes; // box of receiving 2 of the same order, none when null
        QStringList recebidas;     // boxes of receiving 1 after the receiving step
    } casos[] = {
        {"every lot left",
         nullptr,
         {"A1 7 2 18.25 3 1 OPERADOR", "A2 7 3 21.5 3 1 OPERADOR", "B7 8 1 9.5 3 1 OPERADOR"}},
        {"a lot received by another receiving of the order",
         "A2",
         {"A1 7 2 18.25 3 1 OPERADOR", "B7 8 1 9.5 3 1 OPERADOR"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Triangular f;
        // Another order's lot, and an item of another product of order 50 with its lot.
        f.exec(QStringLiteral("INSERT INTO VORKA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
                              "SEQUENCIAL_PRODUTO) VALUES (510, 51, 7), (502, 50, 8)"));
        f.exec(QStringLiteral(
            "INSERT INTO VORKA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, "
            "NUMERO_CAIXA, QUANTIDADE, PESO) VALUES (610, 510, 'Z9', 1, 5), (602, 502, 'B7', 1, 9.5)"));
        // With A2 already on receiving 2 of the order, the click should bring in just A1 and B7.
        if (c.recebidaAntes) {
            f.recepcao(2, "X");
            f.exec(QStringLiteral("UPDATE VORKA_VEN.RECEPCAO_PRODUTO SET SEQUENCIAL_PEDIDO_EXPORT_LOCAL = 50 "
                                  "WHERE ID_RECEPCAO_PRODUTO = 2"));
            f.recebida(c.recebidaAntes, 2);
        }
        EXPECT_EQ(f.botao(), QStringLiteral("antes")); // lots left, no products yet
        // The log is emptied so that the commit counted below belongs to the click and not to the
        // setup.
        f.db.log().clear();
        btnRecepcionaExpClick(f.exportacao(), QStringLiteral("Recepcionar Produtos"));
        EXPECT_GE(f.db.log().commits(), 1);
        EXPECT_EQ(f.caixas(), c.recebidas);
        // The package variable is still 1 in the session after the receiving has finished.
        EXPECT_EQ(f.db.session().value(QStringLiteral("PKG_ITEM_PEDIDO_LOTE.V_RECEPCAO_TRIANGULAR")).toInt(),
                  1);
        EXPECT_EQ(f.botao(), QStringLiteral("Desfazer Recepção"));
        // Received again, nothing more comes in.
        btnRecepcionaExpClick(f.exportacao(), QStringLiteral("Recepcionar Produtos"));
        EXPECT_EQ(f.caixas(), c.recebidas);

        // Without this second clear, the commit of the receiving would satisfy the check on the
        // undo.
        f.db.log().clear();
        btnRecepcionaExpClick(f.exportacao(), QStringLiteral("Desfazer Recepção"));
        EXPECT_GE(f.db.log().commits(), 1);
        EXPECT_TRUE(f.caixas().isEmpty());
        // The undo must leave receiving 2 alone: its one box stays in the second case, and there
        // is none in the first.
        EXPECT_EQ(f.caixas(2).size(), c.recebidaAntes ? 1 : 0);
        EXPECT_EQ(f.botao(), QStringLiteral("antes"));
        EXPECT_TRUE(f.modals.messages.empty());
    }
}

TEST(RecepcaoTriangular, StoreAndDestinationAreCheckedFirst) {
    // The store fails when it belongs to company 2 while the click runs for company 1. The
    // destination fails when code 10 no longer exists, and also when chamber addressing is
    // allowed, since destination 10 has no chamber. A focus sum of 1 in the first case shows the
    // destination was not focused too.
    const struct {
        const char* preparo;
        bool permiteEnderecarCamara;
        const char* mensagem;
        int focos;
    } casos[] = {
        {"UPDATE VORKA_MAT.ALMOXARIFADO SET CODIGO_EMPRESA = 2", false,
         "Almoxarifado não encontrado ou inativo!", 1},
        {"UPDATE VORKA_VEN.DESTINO_RECEPCAO_PRODUTO SET CODIGO_DESTINO = 11 WHERE CODIGO_DESTINO = 10", false,
         "\"Destino recepção\" não encontrado!", 10},
        {"", true, "\"Destino recepção\" não encontrado!", 10},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem);
        Triangular f;
        // An empty preparation runs no SQL; that case depends on the chamber flag alone.
        if (*c.preparo)
            f.exec(QString::fromUtf8(c.preparo));
        f.modals.answerMessage(platform::mrOk);
        int focos = 0;
        RecepcaoExportacao r = f.exportacao(&focos);
        r.permiteEnderecarCamara = c.permiteEnderecarCamara;
        EXPECT_THROW(btnRecepcionaExpClick(r, QStringLiteral("Recepcionar Produtos")), platform::EAbort);
        // Asserted rather than expected, because the next lines index the first message.
        ASSERT_EQ(f.modals.messages.size(), 1u);
        EXPECT_EQ(f.modals.messages[0].text, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(f.modals.messages[0].caption, ".:: Advertência ::.");
        EXPECT_EQ(focos, c.focos);
        EXPECT_TRUE(f.caixas().isEmpty());
    }
}

TEST(RecepcaoTriangular, AHeaderThatCannotBeSavedStopsTheExport) {
    Triangular f;
    // Leaves an unsaved change on the header, so the click has something to save before it can
    // receive.
    f.l->MainTable->Edit();
    f.l->MainTable->FieldByName(QStringLiteral("OBSERVACAO")).SetAsString(QStringLiteral("nova"));
    // The fragment fits an UPDATE of the header table; a statement on
    // VORKA_VEN.ITEM_RECEPCAO_PRODUTO does not contain it.
    f.db.log().scriptError(QStringLiteral("VORKA_VEN.RECEPCAO_PRODUTO SET"),
                           QStringLiteral("ORA-00054: resource busy"));
    f.modals.acceptUnscriptedMessages();
    EXPECT_THROW(btnRecepcionaExpClick(f.exportacao(), QStringLiteral("Recepcionar Produtos")),
                 platform::EAbort);
    EXPECT_TRUE(f.caixas().isEmpty());
    // The number of messages is left open; the last one has to carry the database error.
    ASSERT_FALSE(f.modals.messages.empty());
    EXPECT_TRUE(f.modals.messages.back().text.contains(QStringLiteral("ORA-00054")))
        << f.modals.messageTexts().join(u'|').toStdString();
    // The note was never set in the database, so null proves that the edit was not stored.
    EXPECT_TRUE(f.valor(QStringLiteral("SELECT OBSERVACAO FROM VORKA_VEN.RECEPCAO_PRODUTO WHERE "
                                       "ID_RECEPCAO_PRODUTO = 1"))
                    .isNull());
}

} // namespace
