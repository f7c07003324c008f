/*
 * Drives the dialog that lists the boxes received for one product, and the label quantity dialog,
 * against real rows in a prepared database. A test seeds boxes and pallets through the fixture,
 * queues the answers for the modal windows, shows a dialog and calls its click handlers directly.
 * It then checks the message texts, the grid contents and the stored rows. The answers must be
 * queued before the click that raises the windows, because the handler waits for them.
 * Table-driven tests build a new fixture for each case, so one case's deletions or updates don't
 * reach the next.
 */
#include "devices/U_Mensagem_Expedicao.h"
#include "platform/base/Exceptions.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/Query.h"
#include "platform/ui/NumEdit.h"
#include "receiving/detail/U_Recepcao_Produto_Detalhe_Item.h"
#include "receiving/detail/U_Recepcao_Produto_Detalhe_Item_Altera.h"
#include "receiving/detail/U_Recepcao_Produto_Quantidade_Etiqueta.h"
#include "receiving/support/CaixasRecebidasFixture.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTableView>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace plant;
using testsupport::ScriptedModals;

namespace {

// Product 7 of receiving 1: box 13 on open pallet 900, box 12 on closed pallet 901 (which
// cannot reopen: 900 is open), box 11 on no pallet; box 21 of product 8 on closed pallet 902
// (alone, so it may reopen); box 31 of product 7 in receiving 2.
struct Caixas : CaixasRecebidasFixture {
    // Declared in the derived struct, so the dialog is destroyed before the fixture base that
    // holds `l`, whose pointer it receives.
    std::unique_ptr<TF_Recepcao_Produto_Detalhe_Item> d;

    // The type and its index go straight to the base fixture. The boxes are the same whatever the
    // type, so tests can vary the type alone.
    explicit Caixas(const char* tipo = "E", int indiceTipo = 0) : CaixasRecebidasFixture(tipo, indiceTipo) {
        pallet(900, 7, "I");
        pallet(901, 7, "C");
        pallet(902, 8, "C");
        // The arguments are box number, receiving, product, weight, pieces, then optionally pallet
        // and hook rack. Box 11 weighs 10 kg and holds 2 pieces. Totals and row order in the tests
        // depend on these values.
        caixa(11, 1, 7, 10, 2);
        caixa(12, 1, 7, 12, 3, 901);
        caixa(13, 1, 7, 14, 0, 900);
        caixa(21, 1, 8, 20, 4, 902);
        caixa(31, 2, 7, 50, 5);
        // Both tags point to lot 121, which belongs to box 21. With two of them, a test can tell
        // releasing one tag from releasing all of them.
        exec(QStringLiteral("INSERT INTO VORKA_PCP.TAG_RFID (ID_TAG_RFID, RFID, ID_LOTE_ENTRADA) VALUES "
                            "(1, 'TAG21', 121), (2, 'TAG21B', 121)"));
    }
    // The dialog on a product, shown as the detail shows it.
    TF_Recepcao_Produto_Detalhe_Item& abre(int produto) {
        // The description is set and the items are opened before the dialog is shown. The
        // alteration form later displays this same text, so changing it here breaks that test. A
        // second call replaces the earlier dialog and makes references to it invalid.
        d = std::make_unique<TF_Recepcao_Produto_Detalhe_Item>(nullptr, l.get());
        d->CODIGO_DESCRICAO_PRODUTO = QStringLiteral("70 - Alcatra");
        d->AbreItens(1, produto);
        d->Show();
        return *d;
    }
    // Reads one field from every row in display order, as formatted text, so a weight of 14 comes
    // back as "14,000". The walk leaves the query past its last row; a caller that then acts on
    // the current row must position it again.
    QStringList coluna(const char* campo) {
        QStringList out;
        platform::Query& q = *d->Q_Item_Recepcao;
        for (q.First(); !q.Eof(); q.Next())
            out << q.FieldByName(QString::fromLatin1(campo)).DisplayText();
        return out;
    }
    // Replaces the selection with whole rows, counted from 0. It goes through the selection model
    // only and does not position the query.
    void seleciona(std::initializer_list<int> linhas) {
        QItemSelectionModel* s = d->DBGrid1->selectionModel();
        s->clearSelection();
        for (int linha : linhas)
            s->select(d->DBGrid1->model()->index(linha, 0),
                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
};

TEST(ProdutosRecepcionados, BoxesOnOpenPalletsFirstThenNewestWithTotals) {
    Caixas f;
    TF_Recepcao_Produto_Detalhe_Item& d = f.abre(7);
    EXPECT_EQ(d.Caption(), "Produtos Recepcionados");
    // Box 13 comes first because pallet 900 is open. Boxes 12 and 11 follow by descending number,
    // since the closed pallet of box 12 gives it no priority.
    EXPECT_EQ(f.coluna("NUMERO_CAIXA"), (QStringList{"00000013", "00000012", "00000011"}));
    EXPECT_EQ(f.coluna("SEQUENCIA"), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(f.coluna("PESO"), (QStringList{"14,000", "12,000", "10,000"}));
    EXPECT_EQ(f.coluna("DESCRICAO_DESTINO"), (QStringList{"Estoque", "Estoque", "Estoque"}));
    QStringList rodape;
    // The footer is summed from the seeded rows: 0 + 3 + 2 pieces and 14 + 12 + 10 kg. Box 13 has
    // no pieces but still counts in the weight and in the number of boxes.
    for (QLabel* l : d.lblTotais)
        rodape << l->text();
    // 5 pieces, 36 kg, 7.2 kg a piece, 3 boxes, 12 kg a box.
    EXPECT_EQ(rodape, (QStringList{"5", "36,000", "7,200", "3", "12,000"}));
}

TEST(ProdutosRecepcionados, OptionalColumnsFollowTheParametersAndType) {
    // The S.I.F parameter appears twice because it isn't enough by itself: with type "E" the
    // column stays hidden, with type "C" it appears.
    const struct {
        const char* parametro; // set to 1 (empty: none)
        const char* tipo;
        int indiceTipo;
        const char* visivel; // the title of the optional column shown, empty for none
    } casos[] = {
        {"", "E", 0, ""},
        {"UTILIZA_DATA_VALIDADE_RECEPCAO", "E", 0, "Data Validade"},
        {"UTILIZA_NUMERO_LOTE_RECEPCAO", "E", 0, "Número Lote"},
        {"SOLICITA_SIF_COMPRA_PRODUTOS", "E", 0, ""},
        {"SOLICITA_SIF_COMPRA_PRODUTOS", "C", 3, "S.I.F"},
        {"UTILIZA_LEITURA_ETQ_FORNECEDOR", "E", 0, "Etiqueta Fornecedor"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.parametro);
        Caixas f(c.tipo, c.indiceTipo);
        if (*c.parametro) {
            f.parametro(c.parametro, 1);
            // The fixture's parameter query was already open, so it is reopened to pick up the row
            // just changed before the dialog decides on its columns.
            f.l->Q_Parametros->Close();
            f.l->Q_Parametros->Open();
        }
        TF_Recepcao_Produto_Detalhe_Item& d = f.abre(7);
        QStringList titulos;
        for (int i = 0; i < d.DBGrid1->model()->columnCount(); ++i)
            titulos << d.DBGrid1->model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
        // The expected titles are built in grid order, because an optional column has a fixed
        // place. Date and lot go before "Destino", S.I.F and supplier label between "Destino" and
        // "Pallet". With "Número Lote" on, the list ends "Data Produção", "Número Lote",
        // "Destino", "Pallet".
        QStringList esperados{"Seq.",    "Número Caixa", "Peso",         "Qtd Cx",
                              "Qtd Pcs", "Almoxarifado", "Data Produção"};
        const QString opcional = QString::fromUtf8(c.visivel);
        for (const char* t : {"Data Validade", "Número Lote"})
            if (opcional == QString::fromUtf8(t))
                esperados << opcional;
        esperados << "Destino";
        for (const char* t : {"S.I.F", "Etiqueta Fornecedor"})
            if (opcional == QString::fromUtf8(t))
                esperados << opcional;
        esperados << "Pallet";
        EXPECT_EQ(titulos, esperados);
    }
}

TEST(ProdutosRecepcionados, ThreeSelectedDeletesTheFirstRefusesTheSecondLeavesTheThird) {
    Caixas f;
    ScriptedModals modals;
    // The first answer confirms the whole batch, the second dismisses the refusal of box 12. No
    // third answer is queued, because the run stops at the refusal.
    modals.answerMessage(platform::mrYes).answerMessage(platform::mrOk);
    TF_Recepcao_Produto_Detalhe_Item& d = f.abre(7);
    d.b_selecionaClick();
    d.B_ExcluiClick();
    EXPECT_EQ(modals.messageTexts(),
              (QStringList{"Deseja excluir todos os registros selecionados?",
                           "Atenção! Não é possível estornar esta etiqueta pois já existe o Pallet (900) "
                           "iniciado. Encerre ou Estorne o mesmo para prosseguir!"}));
    // Box 13 stays deleted although the next box was refused, so the batch is not undone as a
    // whole. Box 11 has no pallet to block it and survives only because the loop ended before it.
    EXPECT_FALSE(f.existeCaixa(13));
    EXPECT_TRUE(f.existeCaixa(12));
    EXPECT_TRUE(f.existeCaixa(11));
    EXPECT_EQ(f.situacaoPallet(901), "C");
    // The list was reopened and the grid is usable again.
    EXPECT_EQ(f.coluna("NUMERO_CAIXA"), (QStringList{"00000012", "00000011"}));
    EXPECT_TRUE(d.DBGrid1->isEnabled());
}

TEST(ProdutosRecepcionados, ClosedPalletReopensOnYesAndRefusesOnNo) {
    const struct {
        int resposta;
        bool excluida;
        const char* situacao;
    } casos[] = {{platform::mrYes, true, "I"}, {platform::mrNo, false, "C"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.resposta);
        Caixas f;
        ScriptedModals modals;
        // The first answer confirms the deletion and the second decides on reopening the pallet.
        // Answering no brings one more message to dismiss, hence the extra answer below.
        modals.answerMessage(platform::mrYes).answerMessage(c.resposta);
        if (!c.excluida)
            modals.answerMessage(platform::mrOk);
        TF_Recepcao_Produto_Detalhe_Item& d = f.abre(8);
        d.B_ExcluiClick();
        // `value(1)` gives an empty string if the second message never came, so the check fails
        // instead of reading out of range.
        EXPECT_EQ(modals.messageTexts().value(1),
                  "Atenção! Esta operação irá reabrir o Pallet (902). Deseja reabrir ?");
        EXPECT_EQ(f.existeCaixa(21), !c.excluida);
        EXPECT_EQ(f.situacaoPallet(902), c.situacao);
        // Only the box's first tag lets go of it.
        EXPECT_EQ(
            f.valor(QStringLiteral("SELECT COUNT(*) FROM VORKA_PCP.TAG_RFID WHERE ID_LOTE_ENTRADA = 121"))
                .toInt(),
            c.excluida ? 1 : 2);
        EXPECT_TRUE(modals.scriptDone());
    }
}

TEST(ProdutosRecepcionados, FailedDeletionRollsTheReopenedPalletBack) {
    Caixas f;
    // Makes the deletion of box 21 fail in the database. By then the operator has agreed to reopen
    // pallet 902, so the pallet and tag changes must be undone together with it.
    f.falhaAoExcluir(21);
    ScriptedModals modals;
    modals.answerMessage(platform::mrYes).answerMessage(platform::mrYes);
    TF_Recepcao_Produto_Detalhe_Item& d = f.abre(8);
    // The database error has to leave the handler. The checks after it show pallet 902 closed
    // again, both tags still attached and the box still listed.
    EXPECT_THROW(d.B_ExcluiClick(), platform::EDatabaseError);
    EXPECT_TRUE(f.existeCaixa(21));
    EXPECT_EQ(f.situacaoPallet(902), "C");
    EXPECT_EQ(f.valor(QStringLiteral("SELECT COUNT(*) FROM VORKA_PCP.TAG_RFID WHERE ID_LOTE_ENTRADA = 121"))
                  .toInt(),
              2);
    EXPECT_EQ(f.coluna("NUMERO_CAIXA"), QStringList{"00000021"});
}

TEST(ProdutosRecepcionados, HookRackBoxIsRefusedWithTheLargeMessage) {
    Caixas f;
    // The box has pallet 0 and hook rack 5. Its number places it second in the list, after box 13
    // on the open pallet and before 12 and 11.
    f.caixa(14, 1, 7, 9, 1, 0, 5);
    ScriptedModals modals;
    QString mensagem;
    // The refusal arrives as a form of its own and not as a plain message, so it is scripted with
    // a callback that reads the label while the form is up.
    modals.answerMessage(platform::mrYes).onForm([&](platform::Form& form) {
        mensagem = dynamic_cast<TF_Mensagem_Expedicao&>(form).lblMensagem->text();
        return platform::mrOk;
    });
    TF_Recepcao_Produto_Detalhe_Item& d = f.abre(7);
    ASSERT_EQ(f.coluna("NUMERO_CAIXA").value(1), "00000014");
    f.seleciona({1});
    // Reading the column above left the query at its end, so the current row is moved to match the
    // selected one.
    d.Q_Item_Recepcao->GotoDisplayRow(1);
    d.B_ExcluiClick();
    EXPECT_EQ(mensagem, "Esta Etiqueta pertence a Gancheira 5\r É Necessário Fazer o Estorno da Etiqueta "
                        "Gancheira.");
    EXPECT_TRUE(f.existeCaixa(14));
}

TEST(ProdutosRecepcionados, DeletionIsRefusedWhereItActs) {
    // Permission and closure are checked again at the moment of deletion, not only when the dialog
    // opens. A missing employee row counts as no permission.
    const struct {
        const char* preparo; // run after the dialog shows
        const char* mensagem;
    } casos[] = {
        {"UPDATE VORKA_VEN.RECEPCAO_PRODUTO SET DATA_ENCERRAMENTO = 46008 WHERE ID_RECEPCAO_PRODUTO = 1",
         "Operação não permitida! A recepção \"1\" está encerrada!"},
        {"UPDATE VORKA_RH.FUNCIONARIO SET PERMITE_ESTORNAR_RECEPCAO = 0",
         "Operação não permitida! Usuário sem permissão para estornar caixas da recepção!"},
        {"DELETE FROM VORKA_RH.FUNCIONARIO",
         "Operação não permitida! Usuário sem permissão para estornar caixas da recepção!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.preparo);
        Caixas f;
        ScriptedModals modals;
        modals.answerMessage(platform::mrOk);
        TF_Recepcao_Produto_Detalhe_Item& d = f.abre(7);
        // The change comes after the dialog is shown, so its buttons still reflect the earlier
        // state. Calling the handler directly then tests the handler's own check.
        f.exec(QString::fromUtf8(c.preparo));
        d.B_ExcluiClick();
        // Exactly one message is expected: the refusal comes before the question that asks to
        // confirm the deletion.
        EXPECT_EQ(modals.messageTexts(), QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_TRUE(f.existeCaixa(13));
    }
}

TEST(ProdutosRecepcionados, ExcluiIsOfferedOnlyForAnOpenReceivingAndAnAllowedEmployee) {
    // A closed receiving disables both buttons. A missing permission disables deletion only, so
    // alteration stays available in the third case.
    const struct {
        double encerramento;
        int permite;
        bool exclui;
        bool altera;
    } casos[] = {{0, 1, true, true}, {46008, 1, false, false}, {0, 0, false, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.permite);
        Caixas f;
        f.exec(
            QStringLiteral("UPDATE VORKA_RH.FUNCIONARIO SET PERMITE_ESTORNAR_RECEPCAO = %1").arg(c.permite));
        if (c.encerramento != 0) {
            f.exec(QStringLiteral("UPDATE VORKA_VEN.RECEPCAO_PRODUTO SET DATA_ENCERRAMENTO = %1")
                       .arg(c.encerramento));
            // The list must be reloaded to see the closure, and then put back on receiving 1,
            // before the dialog is opened from it.
            f.l->AtualizaGrid();
            f.posiciona(*f.l, 1);
        }
        ScriptedModals modals;
        bool exclui = false;
        bool altera = false;
        // This test enters through the function that shows the dialog modally, so the button
        // states are copied out from inside the callback.
        modals.onForm([&](platform::Form& form) {
            auto& dialogo = dynamic_cast<TF_Recepcao_Produto_Detalhe_Item&>(form);
            exclui = dialogo.B_Exclui->isEnabled();
            altera = dialogo.B_Altera->isEnabled();
            return platform::mrCancel;
        });
        MostraProdutosRecepcionados(1, 7, QStringLiteral("70 - Alcatra"), f.l.get());
        EXPECT_EQ(exclui, c.exclui);
        EXPECT_EQ(altera, c.altera);
    }
}

TEST(ProdutosRecepcionados, TriangularTransferBoxesAreNotDeletedOneByOne) {
    // This type and index alone cause the refusal. No confirmation answer is queued, since the
    // warning form comes first.
    Caixas f("X", 2);
    ScriptedModals modals;
    QString mensagem;
    modals.onForm([&](platform::Form& form) {
        mensagem = dynamic_cast<TF_Mensagem_Expedicao&>(form).lblMensagem->text();
        return platform::mrOk;
    });
    f.abre(7).B_ExcluiClick();
    EXPECT_EQ(mensagem,
              "Não é possível excluir itens avulsos de Exportação!\rSe precisar exclua a recepção e "
              "lance novamente.");
    EXPECT_TRUE(f.existeCaixa(13));
}

TEST(ProdutosRecepcionados, AlterationChangesOnlyTheDestination) {
    // Code "20" resolves to destination 2. Codes "30" and "99" leave the description empty and the
    // stored destination at 1, and both end in the same message.
    const struct {
        const char* codigo;
        const char* descricao;
        double destinoGravado;
    } casos[] = {{"20", "Exportação", 2}, {"30", "", 1}, {"99", "", 1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        Caixas f;
        ScriptedModals modals;
        modals.acceptUnscriptedMessages();
        QString descricao;
        QString produto;
        modals.onForm([&](platform::Form& form) {
            auto& altera = dynamic_cast<TF_Recepcao_Produto_Detalhe_Item_Altera&>(form);
            produto = altera.edProduto->text();
            altera.DBEdit5->setText(QString::fromLatin1(c.codigo));
            // Setting the text from code does not move the focus out of the field, so the exit
            // handler that looks the code up is called by hand.
            altera.DBEdit5Exit();
            descricao = altera.DBEdit6->text();
            altera.B_Grava->click();
            // A refused save leaves the box in edit: the operator gives the change up.
            if (altera.MainTable->State() == platform::DataSetState::dsEdit)
                altera.MainTable->Cancel();
            return platform::mrCancel;
        });
        // The dialog opens on its first row, box 13, and that is the box the alteration form edits
        // and the query below reads.
        TF_Recepcao_Produto_Detalhe_Item& d = f.abre(7);
        d.B_AlteraClick();
        EXPECT_EQ(produto, "70 - Alcatra");
        EXPECT_EQ(descricao, QString::fromUtf8(c.descricao));
        EXPECT_EQ(
            f.valor(QStringLiteral("SELECT ID_DESTINO_RECEPCAO_PRODUTO FROM VORKA_VEN.ITEM_RECEPCAO_PRODUTO "
                                   "WHERE ID_ITEM_RECEPCAO_PRODUTO = 13"))
                .toDouble(),
            c.destinoGravado);
        // The other boxes keep theirs; a refused save says why.
        EXPECT_EQ(f.valor(QStringLiteral("SELECT COUNT(*) FROM VORKA_VEN.ITEM_RECEPCAO_PRODUTO WHERE "
                                         "ID_DESTINO_RECEPCAO_PRODUTO = 1"))
                      .toInt(),
                  c.destinoGravado == 2 ? 4 : 5);
        EXPECT_EQ(modals.messageTexts().contains(QStringLiteral("Destino não encontrado ou inativo!")),
                  c.destinoGravado != 2);
    }
}

TEST(QuantidadeEtiqueta, MaximumRefusesMoreAndPrintsUpToIt) {
    // A maximum of 10 refuses 11 and accepts 10. A maximum of 0 sets no limit: 4 is accepted, and
    // that run ends early only because the third weighing fails.
    const struct {
        int maxima;
        int digitada;
        int falhaNa; // the weighing that fails, 0 none
        int pesagens;
        const char* status;
        bool recusada;
    } casos[] = {
        {10, 11, 0, 0, "", true},
        {10, 10, 0, 10, "Etiquetas geradas com sucesso!", false},
        {0, 4, 3, 3, "Falha ao gerar as etiquetas!", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitada);
        CaixasRecebidasFixture f;
        // The limit is stored before the dialog is built, because the quantity field starts out
        // with it.
        f.exec(QStringLiteral("UPDATE VORKA_PCP.PARAMETROS SET QUANTIDADE_MAX_ETIQ_MULTIPLA = %1")
                   .arg(c.maxima));
        ScriptedModals modals;
        modals.acceptUnscriptedMessages();
        TF_Recepcao_Produto_Quantidade_Etiqueta d;
        int pesagens = 0;
        // Stands in for the weighing and counts its calls. It returns false on the call numbered
        // `falhaNa`; the count starts at 1, so 0 never matches and every weighing succeeds.
        d.ExecutaPesagemProduto = [&] { return ++pesagens != c.falhaNa; };
        d.Show();
        EXPECT_EQ(d.Caption(), "Informe a Quantidade de Etiquetas....");
        EXPECT_EQ(d.nedQtdEtq->Value(), c.maxima);
        d.nedQtdEtq->SetValue(c.digitada);
        if (c.recusada)
            EXPECT_THROW(d.SpeedButton2Click(), platform::EAbort);
        else
            d.SpeedButton2Click();
        // The count shows where the loop stopped: none when the quantity is refused, 10 on
        // success, and 3 of 4 when the third fails.
        EXPECT_EQ(pesagens, c.pesagens);
        EXPECT_EQ(d.BarEtiquetas->currentMessage(), QString::fromUtf8(c.status));
        EXPECT_EQ(modals.messageTexts(),
                  c.recusada ? QStringList{"A quantidade máxima de etiquetas múltiplas não pode exceder o "
                                           "valor de 10!\rEste parâmetro está definido na guia Etiquetas."}
                             : QStringList{});
        // The dialog stays open after a refusal, a success and a failure alike.
        EXPECT_TRUE(d.isVisible());
    }
}

} // namespace
