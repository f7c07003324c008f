/*
 * Drives the close and the undo of a receiving through the list form's B_Encerra button, and
 * checks what the operator was shown, what stayed in the database and in which order the steps
 * ran. The fixture seeds the data and registers the ERP procedure, listaEm builds a list
 * positioned on receiving 1, and its webhook callback records into an Execucao. Answers to the
 * dialogs have to be scripted before the click, because the click runs the flow to its end. ERP
 * calls are counted in memory and also stored as rows, so comparing both shows whether a rollback
 * took a call back.
 */
#include "platform/base/Exceptions.h"
#include "platform/data/Database.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/Query.h"
#include "receiving/support/RecepcaoFixture.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace plant;

namespace {

// The same text is in the STORED_PROCEDURE of the INTEGRACAO_RECURSO row seeded below. Change both
// together: the test procedure is registered under this name, and the transaction test searches
// the log for it.
const QString kProcedimento = QStringLiteral("VORKA_MAT.PKG_INTEGRACAO.RECEPCAO_PRODUTO");

// What one close or undo saw and left.
struct Execucao {
    QStringList webhook; // "id operation" per call
    bool transacaoNoWebhook = false;
    int erpAntesDoWebhook = 0; // ERP calls made before the webhook was told
};

// Receiving 1 of type "E" with two boxes on pallets 7 (open, two products) and 8 (closed), the
// outside ERP's integration configured with a stand-in procedure that records each call.
struct Encerramento : RecepcaoFixture {
    // Read at the moment of the call, so a case can set it after the fixture is built.
    bool erpRecusa = false;
    // Counts attempts, refused ones included. It is a plain member, so a rollback does not lower
    // it as it does the rows of VORKA.ERP_CHAMADA.
    int erpChamadas = 0;

    // With encerrada at 0 the receiving starts open. The undo cases pass kHoje and find it already
    // closed by OUTRO.
    Encerramento(const char* tipoDocumento = "X", double encerrada = 0) {
        recepcao(1, "E", tipoDocumento, encerrada);
        // Items 1 and 2 share pallet 7 and item 3 is on pallet 8, whose 'C' keeps it out of the
        // question about open pallets. ERP_CHAMADA exists for these tests and is filled by the
        // procedure registered below.
        const char* const linhas[] = {
            "INSERT INTO VORKA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (7, 70, "
            "'Alcatra')",
            "INSERT INTO VORKA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (8, 80, "
            "'Picanha')",
            "INSERT INTO VORKA_PCP.PALLET (ID_PALLET, SITUACAO) VALUES (7, 'I')",
            "INSERT INTO VORKA_PCP.PALLET (ID_PALLET, SITUACAO) VALUES (8, 'C')",
            "INSERT INTO VORKA_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO, ID_RECEPCAO_PRODUTO, "
            "SEQUENCIAL_PRODUTO, ID_PALLET) VALUES (1, 1, 7, 7), (2, 1, 8, 7), (3, 1, 7, 8)",
            "INSERT INTO VORKA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL) VALUES (1, 'PROTHEUS', "
            "'http://erp')",
            "INSERT INTO VORKA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, "
            "NOME_RECURSO, STORED_PROCEDURE) VALUES (1, 1, 'RECEPCAOPRODUTO', "
            "'VORKA_MAT.PKG_INTEGRACAO.RECEPCAO_PRODUTO')",
            "CREATE TABLE VORKA.ERP_CHAMADA (CHAVE VARCHAR2(20), OPERACAO VARCHAR2(1))",
        };
        for (const char* linha : linhas)
            exec(QString::fromUtf8(linha));
        // The lambda keeps this, so the fixture must stay at its address for as long as the
        // procedure can be called.
        db.standIn(kProcedimento, [this](platform::StandInContext& c, const QVariantList& args) {
            ++erpChamadas;
            // Thrown before the insert: a refused call raises erpChamadas but writes no row.
            if (erpRecusa)
                throw platform::EDatabaseError(QStringLiteral("ORA-20001: Recepção recusada pelo ERP"));
            // The first two arguments are the receiving's id and the operation, so a close of
            // receiving 1 is stored as '1' and 'I'.
            c.execute(QStringLiteral("INSERT INTO VORKA.ERP_CHAMADA VALUES (?, ?)"),
                      {args.value(0), args.value(1)});
            return QVariant();
        });
    }

    // The callback writes to e, which therefore has to outlive the returned list. An empty
    // falhaWebhook lets the webhook succeed; other text is thrown as its error.
    std::unique_ptr<TF_Recepcao_Produto> listaEm(Execucao& e, const QString& falhaWebhook = {}) {
        auto l = lista();
        // Set before AtualizaGrid so that the refresh takes it into account; the undo cases have
        // to find a receiving that is already closed.
        l->cbEncerrados->setChecked(true);
        l->AtualizaGrid();
        posiciona(*l, 1);
        // falhaWebhook is copied into the callback because its default argument is a temporary
        // that is gone once listaEm returns, long before the click.
        l->NotificaWebhook = [this, &e, falhaWebhook](const QString& id, const QString& operacao) {
            // Recorded before the throw below, so a webhook that fails still counts as told.
            e.webhook << id + u' ' + operacao;
            // Sampled here because after the click the transaction is over either way and its
            // state would prove nothing.
            e.transacaoNoWebhook = db.database().InTransaction();
            e.erpAntesDoWebhook = erpChamadas;
            if (!falhaWebhook.isEmpty())
                throw platform::Exception(falhaWebhook);
        };
        return l;
    }
    // Closing user, undoing user and IMPRESSO in one text, with '-' for NULL: an open receiving
    // reads "-/-/0" and one closed by the test's operator "OPERADOR/-/0".
    QString estado() {
        return valor(QStringLiteral("SELECT IFNULL(USUARIO_ENCERRAMENTO, '-') || '/' || "
                                    "IFNULL(USUARIO_DESFAZ_ENCERRAMENTO, "
                                    "'-') || '/' || IMPRESSO FROM VORKA_VEN.RECEPCAO_PRODUTO WHERE "
                                    "ID_RECEPCAO_PRODUTO = 1"))
            .toString();
    }
    // 'I' while the pallet is open, 'C' once it is closed.
    QString pallet7() {
        return valor(QStringLiteral("SELECT SITUACAO FROM VORKA_PCP.PALLET WHERE ID_PALLET = 7")).toString();
    }
    // Counts what survived. When the webhook fails, the callback has seen one ERP call but this
    // gives 0.
    int chamadasGravadas() { return valor(QStringLiteral("SELECT COUNT(*) FROM VORKA.ERP_CHAMADA")).toInt(); }
};

// Pallet 7 is named twice, once for each of its two boxes with different products. Pallet 8 is
// already closed and is left out.
const QString kPerguntaPallets = QString::fromUtf8("Antes de Encerrar a Recepção é necessário Encerrar os "
                                                   "seguintes Pallets: 7, 7.\r\rDeseja encerrá-los agora ?");

} // namespace

// Each stop point of the close: what the operator saw, what the database holds afterwards and
// that nothing of the close is left in the list's cache.
TEST(Encerramento, StopPointsOfTheClose) {
    const struct {
        const char* nome;
        // One answer per expected dialog, in the order they open.
        std::vector<int> respostas;
        // Runs between the seeding and the building of the list, so the list opens on the changed
        // data.
        std::function<void(Encerramento&)> prepara;
        QString falhaWebhook;
        QStringList mensagens;
        // In the form given by estado(): user of the close, user of the undo, IMPRESSO.
        QString estado;
        const char* pallet; // a failure inside the close's transaction takes the pallets' close back too
        int erp;            // ERP calls kept in the database
        bool webhook;       // the webhook was told
    } casos[] = {
        {"not confirmed",
         {platform::mrNo},
         nullptr,
         {},
         {QStringLiteral("Confirma encerramento ?")},
         "-/-/0",
         "I",
         0,
         false},
        {"pallets kept open",
         {platform::mrYes, platform::mrNo},
         nullptr,
         {},
         {QStringLiteral("Confirma encerramento ?"), kPerguntaPallets},
         "-/-/0",
         "I",
         0,
         false},
        {"incomplete labels",
         {platform::mrYes, platform::mrYes, platform::mrOk},
         [](Encerramento& f) {
             // The case changes item 1 and its product 7 together. The stop comes after the second
             // Yes has closed the pallets, so pallet 7 stays 'C' although the receiving stays
             // open.
             f.exec(QStringLiteral("UPDATE VORKA_VEN.ITEM_RECEPCAO_PRODUTO SET INCOMPLETA = 1 WHERE "
                                   "ID_ITEM_RECEPCAO_PRODUTO = 1"));
             f.exec(QStringLiteral("UPDATE VORKA_VEN.PRODUTO SET UTILIZA_ATUALIZACAO_ETQ_RECP = 1 WHERE "
                                   "SEQUENCIAL_PRODUTO = 7"));
         },
         {},
         {QStringLiteral("Confirma encerramento ?"), kPerguntaPallets,
          QString::fromUtf8(
              "Operação não permitida! Existem existe(m) etiqueta(s) incompleta(s) para esta Recepção. "
              "Verifique!")},
         "-/-/0",
         "C",
         0,
         false},
        {"header rule before the ERP",
         {platform::mrYes, platform::mrYes, platform::mrOk},
         [](Encerramento& f) {
             // Pallet 7 ends as 'C' here but as 'I' when the ERP refuses. The difference shows
             // that this rule stops the close before its transaction, so no rollback reopens the
             // pallet.
             f.exec(QStringLiteral("UPDATE VORKA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 10"));
         },
         {},
         {QStringLiteral("Confirma encerramento ?"), kPerguntaPallets,
          QString::fromUtf8("Atenção! Essa Entidade encontra-se inativada no Sistema. Verificar o Cadastro "
                            "de Entidades! ")},
         "-/-/0",
         "C",
         0,
         false},
        {"ERP refuses",
         {platform::mrYes, platform::mrYes, platform::mrOk},
         [](Encerramento& f) { f.erpRecusa = true; },
         {},
         {QStringLiteral("Confirma encerramento ?"), kPerguntaPallets,
          QString::fromUtf8("ORA-20001: Recepção recusada pelo ERP")},
         "-/-/0",
         "I",
         0,
         false},
        {"webhook fails",
         {platform::mrYes, platform::mrYes, platform::mrOk},
         nullptr,
         QStringLiteral("Erro ao comunicar com o WebHooks \rrecusado"),
         {QStringLiteral("Confirma encerramento ?"), kPerguntaPallets,
          QStringLiteral("Erro ao comunicar com o WebHooks \rrecusado")},
         "-/-/0",
         "I",
         0,
         true},
        {"closed",
         {platform::mrYes, platform::mrYes},
         nullptr,
         {},
         {QStringLiteral("Confirma encerramento ?"), kPerguntaPallets},
         "OPERADOR/-/0",
         "C",
         1,
         true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new fixture per case keeps the ERP rows, pallets and refusal flag of one case out of
        // the next.
        Encerramento f;
        // Cases without preparation hold an empty std::function, and calling one throws
        // std::bad_function_call.
        if (c.prepara)
            c.prepara(f);
        Execucao e;
        auto l = f.listaEm(e, c.falhaWebhook);
        testsupport::ScriptedModals modals;
        for (int r : c.respostas)
            modals.answerMessage(r);
        // Drops the statements of the seeding and of the list's loading, so the pallet check at
        // the end looks at the click alone.
        f.db.log().clear();
        l->B_Encerra->click();
        EXPECT_EQ(modals.messageTexts(), c.mensagens);
        // An answer left over means that an expected dialog did not open.
        EXPECT_TRUE(modals.scriptDone());
        EXPECT_EQ(f.estado(), c.estado);
        EXPECT_EQ(f.pallet7(), QString::fromLatin1(c.pallet));
        EXPECT_EQ(f.chamadasGravadas(), c.erp);
        // The expected entry is the id, a space and the operation: receiving 1 closed gives "1 I".
        EXPECT_EQ(e.webhook, c.webhook ? QStringList{QStringLiteral("1 I")} : QStringList());
        // One ERP call before the webhook fixes their order. In the failing case the same call was
        // made, yet c.erp is 0, so the open transaction seen here must have been rolled back with
        // it.
        if (c.webhook) {
            EXPECT_TRUE(e.transacaoNoWebhook);
            EXPECT_EQ(e.erpAntesDoWebhook, 1);
        }
        EXPECT_FALSE(l->MainTable->UpdatesPending());
        EXPECT_EQ(l->MainTable->State(), platform::DataSetState::dsBrowse);
        EXPECT_FALSE(f.db.database().InTransaction());
        // c.erp doubles as "was closed": just the last case keeps an ERP row, and just there the
        // list must show a closing date. A failed close must not leave the date in the list's row.
        EXPECT_EQ(l->MainTable->FieldByName(QStringLiteral("Data Encerramento")).IsNull(), c.erp == 0);
        // The pallets are closed one by one by their bound id, never by joined text.
        for (const auto& s : f.db.log().matching(QStringLiteral("vorka_pcp.pallet SET")))
            EXPECT_EQ(s.value(QStringLiteral("id_pallet")), QStringLiteral("7")) << s.text.toStdString();
    }
}

// Reduces the log to transaction borders, the ERP call and the header update, and ignores other
// statements, so a second transaction or ERP call would show as an extra entry. The webhook is not
// in the log; that it runs before the commit is checked by transacaoNoWebhook in the cases above.
TEST(Encerramento, ACloseIsOneTransactionCommittedAfterTheWebhook) {
    Encerramento f;
    Execucao e;
    auto l = f.listaEm(e);
    testsupport::ScriptedModals modals;
    modals.answerMessage(platform::mrYes).answerMessage(platform::mrYes);
    f.db.log().clear();
    l->B_Encerra->click();
    QStringList passos;
    for (const auto& s : f.db.log().entries()) {
        using K = testsupport::LoggedStatement::Kind;
        // Borders are told by kind, the two steps by their text. The PRG marker is part of the
        // searched text, so changing it in the update makes "write" disappear from the list.
        if (s.kind == K::Start)
            passos << QStringLiteral("start");
        else if (s.kind == K::Commit)
            passos << QStringLiteral("commit");
        else if (s.kind == K::Rollback)
            passos << QStringLiteral("rollback");
        else if (s.text.contains(kProcedimento))
            passos << QStringLiteral("erp");
        else if (s.text.contains(QStringLiteral("UPDATE /*PRG #314*/ VORKA_VEN.RECEPCAO_PRODUTO")))
            passos << QStringLiteral("write");
    }
    EXPECT_EQ(passos, (QStringList{"start", "erp", "write", "commit"}));
    // Id and operation joined: '1' and 'I' give "1I". A second stored call would not be seen here
    // but as another "erp" above.
    EXPECT_EQ(f.valor(QStringLiteral("SELECT CHAVE || OPERACAO FROM VORKA.ERP_CHAMADA")).toString(),
              QStringLiteral("1I"));
    // The button now offers the undo, and the cursor is still on receiving 1 after the close.
    EXPECT_EQ(l->B_Encerra->text(), QStringLiteral("Desfaz En&cerrar"));
    EXPECT_EQ(l->MainTable->FieldByName(QStringLiteral("ID_RECEPCAO_PRODUTO")).AsInteger(), 1);
}

// The third answer is for the error message. The header update fails after the ERP call has been
// made, so the ERP row has to vanish with the rollback.
TEST(Encerramento, AFailedWriteRollsBackAndIsShown) {
    Encerramento f;
    Execucao e;
    auto l = f.listaEm(e);
    testsupport::ScriptedModals modals;
    modals.answerMessage(platform::mrYes).answerMessage(platform::mrYes).answerMessage(platform::mrOk);
    f.db.log().scriptError(QStringLiteral("UPDATE /*PRG #314*/ VORKA_VEN.RECEPCAO_PRODUTO"),
                           QStringLiteral("ORA-00054: resource busy"));
    // Called directly and not by click(), so the exception that leaves the handler can be caught
    // here; Qt does not support exceptions thrown out of a slot through its signal delivery.
    EXPECT_THROW(l->B_EncerraClick(), std::exception);
    // The last message is the error; the two before it are the questions.
    EXPECT_EQ(modals.messages.back().type, platform::MsgDlgType::Error);
    EXPECT_EQ(f.chamadasGravadas(), 0);
    EXPECT_EQ(f.estado(), QStringLiteral("-/-/0"));
    EXPECT_FALSE(l->MainTable->UpdatesPending());
    // Exactly one: the failure must not be rolled back a second time on its way out.
    EXPECT_EQ(f.db.log().rollbacks(), 1);
}

// Unjustified history of a loading-list receiving opens the inconsistencies dialog; while it
// remains the close stops without a message. The undo does not look at the history.
TEST(Encerramento, UnjustifiedHistoryStopsTheCloseButNotTheUndo) {
    Encerramento f("R");
    // The test inserts no history row itself, just what the close compares against. The
    // unjustified rows counted further down are written by the close.
    f.exec(QStringLiteral("INSERT INTO VORKA_VEN.CONSISTENCIA_ITEM_RECEPCAO (ID_CONSISTENCIA_ITEM_RECEPCAO, "
                          "SEQUENCIAL_ROMANEIO) VALUES (1, 10)"));
    f.exec(QStringLiteral("INSERT INTO VORKA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO) VALUES (10)"));
    Execucao e;
    auto l = f.listaEm(e);
    testsupport::ScriptedModals modals;
    // The form is answered with mrOk but nothing gets justified. The close must still stop, so it
    // has to go by the history left and not by the form's result.
    modals.answerMessage(platform::mrYes).answerMessage(platform::mrYes).answerForm(platform::mrOk);
    l->B_Encerra->click();
    EXPECT_EQ(modals.forms, std::vector<QString>{QStringLiteral("F_Recepcao_Produto_Inconsistencias")});
    // Just the two questions: this stop shows no message of its own.
    EXPECT_EQ(modals.messageTexts().size(), 2);
    EXPECT_EQ(f.estado(), QStringLiteral("-/-/0"));
    EXPECT_GT(f.valor(QStringLiteral(
                          "SELECT COUNT(*) FROM VORKA_VEN.HISTORICO_RECEPCAO_PRODUTO WHERE JUSTIFICADO = 0"))
                  .toInt(),
              0);
    EXPECT_TRUE(e.webhook.isEmpty());
    // The history block committed the session (the pallet update with it).
    EXPECT_GE(f.db.log().commits(), 1);
    EXPECT_EQ(f.pallet7(), QStringLiteral("C"));

    // Justified in the dialog: the close goes on.
    testsupport::ScriptedModals justifica;
    // One Yes is enough this time. The first attempt left pallet 7 closed and committed, so the
    // question about pallets is not asked again.
    justifica.answerMessage(platform::mrYes).onForm([&](platform::Form&) {
        f.exec(QStringLiteral("UPDATE VORKA_VEN.HISTORICO_RECEPCAO_PRODUTO SET JUSTIFICADO = 1"));
        return platform::mrOk;
    });
    l->B_Encerra->click();
    EXPECT_EQ(f.estado(), QStringLiteral("OPERADOR/-/0"));

    // The undo of a closed receiving with unjustified history is allowed.
    f.exec(QStringLiteral("UPDATE VORKA_VEN.HISTORICO_RECEPCAO_PRODUTO SET JUSTIFICADO = 0"));
    // No form is scripted and one answer is given: the undo asks its single question and does not
    // open the inconsistencies dialog.
    testsupport::ScriptedModals desfaz;
    desfaz.answerMessage(platform::mrYes);
    l->B_Encerra->click();
    // The undo clears the closing user and puts the operator in the second place.
    EXPECT_EQ(f.estado(), QStringLiteral("-/OPERADOR/0"));
    // Two entries for three clicks, since the first close stopped before the webhook.
    EXPECT_EQ(e.webhook, (QStringList{"1 I", "1 D"}));
}

// Each case starts closed by OUTRO with IMPRESSO at 1. "OUTRO/-/1" therefore means untouched, and
// "-/OPERADOR/0" means undone, with the printed mark reset as well.
TEST(Encerramento, StopPointsOfTheUndo) {
    const struct {
        const char* nome;
        const char* documento;
        // Becomes SITUACAO 'F' or 'A' of the seeded invoice. The refused and the successful case
        // both use document "N" and differ in this flag alone.
        bool notaFechada;
        QString falhaWebhook;
        QStringList mensagens;
        QString estado;
        QStringList webhook;
    } casos[] = {
        {"invoice closed",
         "N",
         true,
         {},
         {QStringLiteral("Confirma desfazer encerramento ?"),
          QString::fromUtf8(
              "Não é possível desfazer o Encerramento, pois a Nota de Entrada já esta Fechada!")},
         "OUTRO/-/1",
         {}},
        {"webhook fails",
         "X",
         false,
         QStringLiteral("Erro ao comunicar com o WebHooks \rfora do ar"),
         {QStringLiteral("Confirma desfazer encerramento ?"),
          QStringLiteral("Erro ao comunicar com o WebHooks \rfora do ar")},
         "OUTRO/-/1",
         {QStringLiteral("1 D")}},
        {"undone",
         "N",
         false,
         {},
         {QStringLiteral("Confirma desfazer encerramento ?")},
         "-/OPERADOR/0",
         {QStringLiteral("1 D")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Encerramento f(c.documento, RecepcaoFixture::kHoje);
        // IMPRESSO is set to 1 so that its reset can be seen, and 555 is the number of the invoice
        // inserted below.
        f.exec(
            QStringLiteral("UPDATE VORKA_VEN.RECEPCAO_PRODUTO SET IMPRESSO = 1, NUMERO_NOTA_ENTRADA = 555"));
        // Ties the invoice to the receiving: supplier 100 belongs to entity 10, the one the close
        // checks for being active.
        f.exec(QStringLiteral(
            "INSERT INTO VORKA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE) VALUES (100, 10)"));
        f.exec(QStringLiteral("INSERT INTO VORKA_MAT.NOTA_ENTRADA_PARAMETROS (CODIGO_EMPRESA, "
                              "RECEPCAO_FISICA) VALUES (1, 'O')"));
        f.exec(
            QStringLiteral(
                "INSERT INTO VORKA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, "
                "SERIE, CODIGO_FORNECEDOR, SITUACAO) VALUES (1, 1, 555, '1', 100, '%1')")
                .arg(c.notaFechada ? QStringLiteral("F") : QStringLiteral("A")));
        Execucao e;
        auto l = f.listaEm(e, c.falhaWebhook);
        // Were the button still offering the close, the click would run the other flow. ASSERT
        // leaves the whole test, so later cases are not run either.
        ASSERT_EQ(l->B_Encerra->text(), QStringLiteral("Desfaz En&cerrar"));
        testsupport::ScriptedModals modals;
        // Just the question is scripted, and further messages are accepted as they come, so one
        // script fits the three cases. The comparison of the texts below still catches a surplus
        // message.
        modals.acceptUnscriptedMessages().answerMessage(platform::mrYes);
        l->B_Encerra->click();
        EXPECT_EQ(modals.messageTexts(), c.mensagens);
        EXPECT_EQ(f.estado(), c.estado);
        EXPECT_EQ(e.webhook, c.webhook);
        EXPECT_FALSE(l->MainTable->UpdatesPending());
        EXPECT_FALSE(f.db.database().InTransaction());
        // A state starting with '-' means the undo went through and keeps one ERP row. Starting
        // with OUTRO it was refused or rolled back and keeps none.
        EXPECT_EQ(f.chamadasGravadas(), c.estado.startsWith(u'-') ? 1 : 0);
        EXPECT_EQ(
            f.valor(QStringLiteral("SELECT COUNT(*) FROM VORKA.ERP_CHAMADA WHERE OPERACAO <> 'D'")).toInt(),
            0);
    }
}
