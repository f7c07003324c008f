/*
 * Exercises the inconsistencies dialog of the receiving list: its search, the ticking, justifying
 * and undoing of rows, and the grouped grid fed by the same query. The fixture seeds five
 * unjustified history rows and shows the dialog over a list, so a test starts with the rows
 * loaded. Tests act through the dialog's buttons or the grid's model and read back from the query
 * with coluna or from the database with naoJustificados. The ticks are the SELECIONADO field of
 * the query's records, shared by the selection buttons, the grid and the justify step. coluna
 * moves the query's cursor, so a test that needs a current row has to position after calling it.
 */
#include "platform/data/Query.h"
#include "platform/ui/GroupedRowsModel.h"
#include "receiving/list/U_Recepcao_Produto_Inconsistencias.h"
#include "receiving/list/U_Recepcao_Produto_Justificar.h"
#include "receiving/support/RecepcaoFixture.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QToolButton>
#include <QTreeView>
#include <gtest/gtest.h>

using namespace plant;

namespace {

// Receiving 1 with five history rows: three boxes expected and missing (11, 12, 13 of product
// 70) and two received and not expected (21 of 10 kg and 22 of 20 kg, product 80).
struct Inconsistencias : RecepcaoFixture {
    // Declared before d, so that d, which was built on a pointer to this list, is destroyed first.
    std::unique_ptr<TF_Recepcao_Produto> l;
    std::unique_ptr<TF_Recepcao_Produto_Inconsistencias> d;

    // tipo is stored in the receiving and indiceTipo is what the list is opened with. They have to
    // agree: the tests pair "E" with 0 and "N" with 1.
    explicit Inconsistencias(const char* tipo = "E", int indiceTipo = 0) {
        recepcao(1, tipo, "R");
        // A history row points either to an expected box or to a received item and leaves the
        // other NULL, which decides its situation: 101 points to expected box 11 and shows FALTOU,
        // 104 points to received item 21 and shows SOBROU.
        const char* const linhas[] = {
            "INSERT INTO VORKA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (7, 70, "
            "'Alcatra')",
            "INSERT INTO VORKA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (8, 80, "
            "'Picanha')",
            "INSERT INTO VORKA_VEN.CONSISTENCIA_ITEM_RECEPCAO (ID_CONSISTENCIA_ITEM_RECEPCAO, "
            "SEQUENCIAL_ROMANEIO, "
            "SEQUENCIAL_PRODUTO, NUMERO_CAIXA, PESO) VALUES (1, 10, 7, 11, 5), (2, 10, 7, 12, 6), (3, 10, 7, "
            "13, 7)",
            "INSERT INTO VORKA_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO, ID_RECEPCAO_PRODUTO, "
            "SEQUENCIAL_PRODUTO, NUMERO_CAIXA, PESO) VALUES (21, 1, 8, 21, 10), (22, 1, 8, 22, 20)",
            "INSERT INTO VORKA_VEN.HISTORICO_RECEPCAO_PRODUTO (ID_HISTORICO_RECEPCAO_PRODUTO, "
            "ID_RECEPCAO_PRODUTO, "
            "ID_CONSISTENCIA_ITEM_RECEPCAO, ID_ITEM_RECEPCAO_PRODUTO, JUSTIFICADO) VALUES "
            "(101, 1, 1, NULL, 0), (102, 1, 2, NULL, 0), (103, 1, 3, NULL, 0), (104, 1, NULL, 21, 0), "
            "(105, 1, NULL, 22, 0)",
        };
        for (const char* linha : linhas)
            exec(QString::fromUtf8(linha));
        // Built after the inserts, so that both the list and the dialog load the seeded rows.
        l = lista(indiceTipo);
        d = std::make_unique<TF_Recepcao_Produto_Inconsistencias>(l.get());
        d->Show();
    }
    // Reads the field in the query's own order and leaves the cursor at the end. It sees just the
    // rows the current search found.
    QStringList coluna(const char* campo) {
        QStringList out;
        platform::Query& q = *d->Q_HistoricoRecepcaoProduto;
        for (q.First(); !q.Eof(); q.Next())
            out << q.FieldByName(QString::fromLatin1(campo)).AsString();
        return out;
    }
    // Asks the database and not the dialog, so neither its search nor a row still being edited
    // affects the count.
    int naoJustificados() {
        return valor(QStringLiteral(
                         "SELECT COUNT(*) FROM VORKA_VEN.HISTORICO_RECEPCAO_PRODUTO WHERE JUSTIFICADO = 0"))
            .toInt();
    }
};

} // namespace

// The type changes the two band captions and nothing else checked here: the search fields keep the
// same wording for both types.
TEST(Inconsistencias, ShowFillsTheSearchAndBandsByType) {
    const struct {
        const char* tipo;
        int indice;
        const char* banda1;
        const char* banda2;
    } casos[] = {{"E", 0, "Caixas Transferidas", "Caixas Lidas"},
                 {"N", 1, "Caixas Recepcionadas", "Caixas Expedidas"}};
    for (const auto& c : casos) {
        Inconsistencias f(c.tipo, c.indice);
        EXPECT_EQ(f.d->lblBanda1->text(), QString::fromUtf8(c.banda1));
        EXPECT_EQ(f.d->lblBanda2->text(), QString::fromUtf8(c.banda2));
        QStringList campos;
        for (int i = 0; i < f.d->cmbCampo->count(); ++i)
            campos << f.d->cmbCampo->itemText(i);
        EXPECT_EQ(campos, (QStringList{"Código Produto", "Data Produção - Caixas Transferidas",
                                       "Caixa - Caixas Transferidas", "Peso - Caixas Transferidas",
                                       "Data Produção - Caixas Lidas", "Caixa - Caixas Lidas",
                                       "Peso - Caixas Lidas", "Situação"}));
        // Index 2 is "Caixa - Caixas Transferidas", the field offered first.
        EXPECT_EQ(f.d->cmbCampo->currentIndex(), 2);
        EXPECT_EQ(f.d->cmbOperador->currentText(), QStringLiteral("Contendo"));
        // Nothing has been justified yet, so there is nothing to undo.
        EXPECT_FALSE(f.d->B_Desfazer->isEnabled());
    }
    Inconsistencias f;
    EXPECT_EQ(f.coluna("SITUACAO"), (QStringList{"FALTOU", "FALTOU", "FALTOU", "SOBROU", "SOBROU"}));
    // The description uses CODIGO_PRODUTO 70, not the key 7.
    EXPECT_EQ(f.coluna("PRODUTO_DESC").first(), QStringLiteral("70 - Alcatra"));
}

TEST(Inconsistencias, SearchOperatorsBindTheValue) {
    // campo is the position in cmbCampo, as listed in the test above. Field 3 with "> 15" finds
    // box 22 of 20 kg alone, and "<= 10" finds box 21, limit included. Field 6 with ">= 6" finds
    // boxes 12 and 13 of 6 and 7 kg and leaves out box 11 of 5 kg. The lower-case "fal" finds
    // FALTOU, so case does not matter, and the last case checks that an empty result is accepted.
    const struct {
        int campo;
        const char* operador;
        const char* valor;
        QStringList situacoes;
    } casos[] = {
        {7, "Contendo", "fal", {"FALTOU", "FALTOU", "FALTOU"}},
        {7, "Iniciado", "sob", {"SOBROU", "SOBROU"}},
        {7, "Finalizado", "OU", {"FALTOU", "FALTOU", "FALTOU", "SOBROU", "SOBROU"}},
        {7, "=", "SOBROU", {"SOBROU", "SOBROU"}},
        {3, ">", "15", {"SOBROU"}},
        {3, "<=", "10", {"SOBROU"}},
        {6, ">=", "6", {"FALTOU", "FALTOU"}},
        {0, "<>", "70", {"SOBROU", "SOBROU"}},
        {5, "Contendo", "12", {"FALTOU"}},
        {0, "<", "0", {}},
    };
    // One dialog serves all the cases, so each search has to replace the condition of the one
    // before and not add to it.
    Inconsistencias f;
    for (const auto& c : casos) {
        f.d->cmbCampo->setCurrentIndex(c.campo);
        f.d->cmbOperador->setCurrentText(QString::fromUtf8(c.operador));
        f.d->edtPesquisa->setText(QString::fromUtf8(c.valor));
        f.db.log().clear();
        f.d->B_Pesquisa->click();
        EXPECT_EQ(f.coluna("SITUACAO"), c.situacoes) << c.campo << c.operador << c.valor;
        // The marker picks the dialog's own query out of the log. Since the log was cleared just
        // before the click, one entry means that the click opened it once.
        const auto abertos = f.db.log().matching(QStringLiteral("/*PRG# 7789*/"));
        ASSERT_EQ(abertos.size(), 1u);
        // The parameter is expected exactly when there is a value. Each case here has one.
        EXPECT_EQ(abertos[0].text.contains(QStringLiteral(":pParametro")), c.valor[0] != 0)
            << "the value is bound";
        // The bound value is the typed text alone, even for "Contendo": wildcards belong to the
        // statement, not to the parameter. Both sides are upper-cased, so the check holds whether
        // or not the search folds the case first.
        EXPECT_EQ(abertos[0].value(QStringLiteral("pParametro")).toUpper(),
                  QString::fromUtf8(c.valor).toUpper());
    }
}

// Refusal, justification and undo run on one dialog, each starting from what the step before left.
// The unjustified rows go 5, 5, 3 and back to 5.
TEST(Inconsistencias, JustifyTheTickedRowsAndUndo) {
    Inconsistencias f;
    // No row ticked: refused, nothing justified.
    {
        // The form is given a text and answered with mrOk, so the refusal can come just from the
        // lack of ticked rows.
        testsupport::ScriptedModals modals;
        modals.onForm([](platform::Form& form) {
            // The cast is unchecked: this handler fits a click that opens the justification form
            // and no other.
            static_cast<TF_Recepcao_Produto_Justificar&>(form).mmJustificativa->setPlainText(
                QStringLiteral("x"));
            return platform::mrOk;
        });
        modals.answerMessage(platform::mrOk);
        f.d->SpeedButton4->click();
        EXPECT_EQ(modals.messageTexts(),
                  QStringList{QString::fromUtf8(
                      "ATENÇÃO: É necessário selecionar a(s) caixa(s) que deseja justificar.")});
        EXPECT_EQ(f.naoJustificados(), 5);
    }
    // Two of five: the first and last rows.
    platform::Query& q = *f.d->Q_HistoricoRecepcaoProduto;
    // Records count from 1, so these are history rows 101 and 105, the ids expected in the query
    // below.
    for (int linha : {1, 5}) {
        q.SetRecNo(linha);
        // A field can be set just while its record is being edited, and Post stores the change
        // before the cursor moves on.
        q.Edit();
        q.FieldByName(QStringLiteral("SELECIONADO")).SetAsInteger(1);
        q.Post();
    }
    {
        testsupport::ScriptedModals modals;
        modals.onForm([](platform::Form& form) {
            auto& j = static_cast<TF_Recepcao_Produto_Justificar&>(form);
            EXPECT_TRUE(j.mmJustificativa->toPlainText().isEmpty()) << "emptied at each show";
            // 250 characters go in and Justificativa() gives 200: a text that is too long is cut,
            // not refused. The short text set next is the one that gets stored.
            j.mmJustificativa->setPlainText(QString(250, u'a'));
            EXPECT_EQ(j.Justificativa().size(), 200);
            j.mmJustificativa->setPlainText(QStringLiteral("Caixas conferidas"));
            return platform::mrOk;
        });
        modals.answerMessage(platform::mrOk);
        f.d->SpeedButton4->click();
        EXPECT_EQ(modals.messageTexts(), QStringList{QString::fromUtf8("Processamento concluído !")});
    }
    // Five rows less the two ticked.
    EXPECT_EQ(f.naoJustificados(), 3);
    // Checks which rows got the text, not just how many. The inner ORDER BY makes the joined ids
    // come out as 101,105.
    EXPECT_EQ(f.valor(QStringLiteral(
                          "SELECT GROUP_CONCAT(ID_HISTORICO_RECEPCAO_PRODUTO) FROM (SELECT "
                          "ID_HISTORICO_RECEPCAO_PRODUTO FROM VORKA_VEN.HISTORICO_RECEPCAO_PRODUTO WHERE "
                          "JUSTIFICATIVA = 'Caixas conferidas' ORDER BY 1)"))
                  .toString(),
              QStringLiteral("101,105"));
    EXPECT_TRUE(f.d->B_Desfazer->isEnabled());
    EXPECT_EQ(f.l->Q_HistoricoRecepcaoProduto->Fields(0).AsInteger(), 3) << "the list's count is fresh";
    // Justified rows are grey; the focused row white on navy.
    EXPECT_EQ(TF_Recepcao_Produto_Inconsistencias::CoresCelula(false, 46000.0).first,
              QVariant(QColor(Qt::gray)));
    EXPECT_EQ(TF_Recepcao_Produto_Inconsistencias::CoresCelula(true, QVariant()),
              std::make_pair(QVariant(QColor(Qt::white)), QVariant(QColor(10, 36, 106))));
    // Neither focused nor justified: the invalid QVariant leaves the cell in the grid's own
    // colour. It is the null second argument that tells such a row from a justified one.
    EXPECT_EQ(TF_Recepcao_Produto_Inconsistencias::CoresCelula(false, QVariant()).first, QVariant());

    // One click takes back both rows of the last justification, and the button is then disabled
    // again.
    f.d->B_Desfazer->click();
    EXPECT_EQ(f.naoJustificados(), 5);
    EXPECT_FALSE(f.d->B_Desfazer->isEnabled());
}

// Starts from a mixed selection so that inverting can be told from ticking all: 0,1,0,0,0 becomes
// 1,0,1,1,1.
TEST(Inconsistencias, SelectionButtons) {
    Inconsistencias f;
    f.d->Q_HistoricoRecepcaoProduto->SetRecNo(2);
    f.d->Q_HistoricoRecepcaoProduto->Edit();
    f.d->Q_HistoricoRecepcaoProduto->FieldByName(QStringLiteral("SELECIONADO")).SetAsInteger(1);
    f.d->Q_HistoricoRecepcaoProduto->Post();
    f.d->b_InverterSelecao->click();
    EXPECT_EQ(f.coluna("SELECIONADO"), (QStringList{"1", "0", "1", "1", "1"}));
    f.d->b_DesmarcarTodos->click();
    EXPECT_EQ(f.coluna("SELECIONADO"), (QStringList{"0", "0", "0", "0", "0"}));
    f.d->b_SelecionarTodos->click();
    EXPECT_EQ(f.coluna("SELECIONADO"), (QStringList{"1", "1", "1", "1", "1"}));
}

namespace {

// The grid as "group: situation (box), ..." lines, from the grid's own model.
QStringList gruposDaGrade(TF_Recepcao_Produto_Inconsistencias& d) {
    QAbstractItemModel* m = d.cxGrid1->model();
    // Columns are looked up by title. One that is not found stays at -1, which gives invalid
    // indexes and empty texts, so the comparison in the caller fails.
    int situacao = -1, caixaLida = -1, caixaTransferida = -1;
    for (int c = 0; c < m->columnCount(); ++c) {
        // Two columns share the title "Caixa", and their order tells them apart: the first one
        // found is caixaTransferida, the second caixaLida.
        const QString titulo = m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        if (titulo == QString::fromUtf8("Situação"))
            situacao = c;
        else if (titulo == QStringLiteral("Caixa"))
            (caixaTransferida < 0 ? caixaTransferida : caixaLida) = c;
    }
    QStringList grupos;
    // Top-level rows are the product groups, and the history rows are their children.
    for (int g = 0; g < m->rowCount(); ++g) {
        const QModelIndex grupo = m->index(g, 0);
        // A group has to be open and its caption has to run across the full width. Both are states
        // of the view, so the model alone would not show them.
        EXPECT_TRUE(d.cxGrid1->isExpanded(grupo));
        EXPECT_TRUE(d.cxGrid1->isFirstColumnSpanned(g, QModelIndex()));
        QStringList linhas;
        // A row has its box number in one of the two columns and nothing in the other, so joining
        // both gives that number: "FALTOU (11)".
        for (int r = 0; r < m->rowCount(grupo); ++r)
            linhas << m->index(r, situacao, grupo).data().toString() + QStringLiteral(" (") +
                          m->index(r, caixaTransferida, grupo).data().toString() +
                          m->index(r, caixaLida, grupo).data().toString() + u')';
        grupos << grupo.data().toString() + QStringLiteral(": ") + linhas.join(QStringLiteral(", "));
    }
    return grupos;
}

} // namespace

// Works through one dialog: grouping, a search, ticking through the model and the colours of the
// focused row.
TEST(Inconsistencias, TheGridGroupsTheRowsByProductInAscendingOrder) {
    Inconsistencias f;
    EXPECT_EQ(gruposDaGrade(*f.d), (QStringList{"70 - Alcatra: FALTOU (11), FALTOU (12), FALTOU (13)",
                                                "80 - Picanha: SOBROU (21), SOBROU (22)"}));
    // A search keeps the groups of the rows it finds.
    f.d->cmbCampo->setCurrentIndex(7);
    // The operator is still "Contendo" from the show, so "sob" finds the SOBROU rows.
    f.d->edtPesquisa->setText(QStringLiteral("sob"));
    f.d->B_Pesquisa->click();
    EXPECT_EQ(gruposDaGrade(*f.d), QStringList{"80 - Picanha: SOBROU (21), SOBROU (22)"});
    // An empty search brings back the five rows. The steps below need this, as they expect Picanha
    // to be the second group.
    f.d->edtPesquisa->clear();
    f.d->B_Pesquisa->click();

    // Ticking a row of the grid ticks its record; group rows take no tick.
    QAbstractItemModel* m = f.d->cxGrid1->model();
    // Fetched after the last search, because a plain QModelIndex must not be kept over a reload of
    // the model.
    const QModelIndex picanha = m->index(1, 0);
    EXPECT_FALSE(m->setData(picanha, 1, Qt::EditRole));
    // The second row of the second group is the fifth record, after the three of Alcatra and the
    // first of Picanha, hence 0,0,0,0,1 below.
    ASSERT_TRUE(m->setData(m->index(1, 0, picanha), 1, Qt::EditRole));
    // Ends the edit begun through the model before coluna moves the cursor.
    f.d->Q_HistoricoRecepcaoProduto->Post();
    EXPECT_EQ(f.coluna("SELECIONADO"), (QStringList{"0", "0", "0", "0", "1"}));

    // The focused row is white on navy, its group and the other rows keep the grid's colours.
    f.d->cxGrid1->setCurrentIndex(m->index(0, 0, picanha));
    EXPECT_EQ(m->index(0, 3, picanha).data(Qt::BackgroundRole), QVariant(QColor(10, 36, 106)));
    EXPECT_EQ(m->index(0, 3, picanha).data(Qt::ForegroundRole), QVariant(QColor(Qt::white)));
    // An invalid value for the colour role means that the view paints the cell with its default
    // colours.
    EXPECT_FALSE(m->index(1, 3, picanha).data(Qt::BackgroundRole).isValid());
    EXPECT_FALSE(picanha.data(Qt::BackgroundRole).isValid());
}

namespace {

// Titles of the visible columns, in model order. Hiding is a state of the view, so each column is
// asked of the grid and not of the model.
QStringList titulosDaGrade(TF_Recepcao_Produto_Inconsistencias& d) {
    QStringList titulos;
    QAbstractItemModel* m = d.cxGrid1->model();
    for (int c = 0; c < m->columnCount(); ++c)
        if (!d.cxGrid1->isColumnHidden(c))
            titulos << m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    return titulos;
}

// A rectangle of a widget in the dialog's coordinates.
QRect naTela(TF_Recepcao_Produto_Inconsistencias& d, const QWidget* w, QRect r) {
    // Widgets can be compared just in one coordinate system. mapTo requires w to lie inside the
    // dialog.
    return QRect(w->mapTo(&d, r.topLeft()), r.size());
}

} // namespace

TEST(Inconsistencias, TheGridShowsOnlyItsColumnsWithTheSelectionAsATick) {
    // The empty first title belongs to the tick column. After it come three columns for each band,
    // and the band test further down counts on these positions: 1 to 3 and 4 to 6.
    const QStringList esperados{QString(),
                                QString::fromUtf8("Data Produção"),
                                QStringLiteral("Caixa"),
                                QStringLiteral("Peso"),
                                QString::fromUtf8("Data Produção"),
                                QStringLiteral("Caixa"),
                                QStringLiteral("Peso"),
                                QString::fromUtf8("Situação"),
                                QStringLiteral("Justificativa")};
    for (const auto& [tipo, indice] : {std::pair{"E", 0}, std::pair{"N", 1}}) {
        Inconsistencias f(tipo, indice);
        QAbstractItemModel* m = f.d->cxGrid1->model();
        const QModelIndex alcatra = m->index(0, 0);
        // Reads the check states anew at each call, for the three Alcatra rows. The Picanha rows
        // are covered by coluna below.
        const auto marcas = [&] {
            QList<QVariant> out;
            for (int r = 0; r < m->rowCount(alcatra); ++r)
                out << m->index(r, 0, alcatra).data(Qt::CheckStateRole);
            return out;
        };
        // From the first show on, and after every change of the selection.
        EXPECT_EQ(titulosDaGrade(*f.d), esperados) << tipo << " at show";
        EXPECT_EQ(marcas(), QList<QVariant>(3, QVariant(Qt::Unchecked)));
        EXPECT_TRUE(m->index(0, 0, alcatra).data(Qt::DisplayRole).toString().isEmpty()) << "no 0 shown";
        // The check box is offered in column 0 and not in its neighbour, so a click elsewhere in
        // the row cannot change the selection.
        EXPECT_TRUE(m->flags(m->index(0, 0, alcatra)).testFlag(Qt::ItemIsUserCheckable));
        EXPECT_FALSE(m->flags(m->index(0, 1, alcatra)).testFlag(Qt::ItemIsUserCheckable));
        f.d->b_SelecionarTodos->click();
        EXPECT_EQ(titulosDaGrade(*f.d), esperados) << tipo << " after ticking all";
        EXPECT_EQ(marcas(), QList<QVariant>(3, QVariant(Qt::Checked)));
        // Unticking a row in the grid writes its record's selection at once.
        ASSERT_TRUE(m->setData(m->index(1, 0, alcatra), Qt::Unchecked, Qt::CheckStateRole));
        // Row 1 of Alcatra is the second record. The others keep the tick from the button, which
        // gives 1,0,1,1,1.
        EXPECT_EQ(f.coluna("SELECIONADO"), (QStringList{"1", "0", "1", "1", "1"}));
        EXPECT_EQ(marcas(), (QList<QVariant>{Qt::Checked, Qt::Unchecked, Qt::Checked}));
        EXPECT_FALSE(m->setData(m->index(1, 7, alcatra), Qt::Checked, Qt::CheckStateRole))
            << "only the selection takes a tick";
        // A search opens the query again, and that must neither bring hidden columns back nor
        // change the titles.
        f.d->edtPesquisa->setText(QStringLiteral("fal"));
        f.d->cmbCampo->setCurrentIndex(7);
        f.d->B_Pesquisa->click();
        EXPECT_EQ(titulosDaGrade(*f.d), esperados) << tipo << " after a search";
    }
}

TEST(Inconsistencias, SearchCaptionsTakeTheFocusToTheirControls) {
    Inconsistencias f;
    const struct {
        const char* texto;
        QWidget* controle;
    } casos[] = {{"&Campo", f.d->cmbCampo}, {"&Operador", f.d->cmbOperador}, {"Co&nteúdo", f.d->edtPesquisa}};
    for (const auto& c : casos) {
        // Found by its text with the '&' included. Without the ASSERT below, a changed caption
        // would end in a null pointer and not in a readable failure.
        QLabel* rotulo = nullptr;
        for (QLabel* l : f.d->findChildren<QLabel*>())
            if (l->text() == QString::fromUtf8(c.texto))
                rotulo = l;
        ASSERT_NE(rotulo, nullptr) << c.texto;
        // A caption's '&' marks its shortcut only with a control to focus; else it is shown as is.
        EXPECT_EQ(rotulo->buddy(), c.controle) << c.texto;
    }
}

// The captions are labels apart from the header, so they have to follow it when a column is
// resized and when the grid scrolls. The checks compare edges in the dialog's coordinates after
// each change.
TEST(Inconsistencias, BandCaptionsSitOverTheirColumns) {
    Inconsistencias f;
    f.d->resize(1000, 500);
    // Lets pending layout and resize events run; before that the positions would still be the old
    // ones.
    QApplication::processEvents();
    QHeaderView* titulos = f.d->cxGrid1->header();
    const auto confere = [&](const char* quando) {
        // First and last column of each band, with column 0 being the tick.
        const struct {
            QLabel* rotulo;
            int primeira;
            int ultima;
        } casos[] = {{f.d->lblBanda1, 1, 3}, {f.d->lblBanda2, 4, 6}};
        for (const auto& c : casos) {
            // A band runs from the left edge of its first column to the right edge of its last:
            // with columns at 30 and 180 and the last one 70 wide, it starts at 30 and is 220
            // wide. Positions are relative to the viewport, so they already include sideways
            // scrolling.
            const int inicio = titulos->sectionViewportPosition(c.primeira);
            const int fim = titulos->sectionViewportPosition(c.ultima) + titulos->sectionSize(c.ultima);
            // The height of 1 is a filler, as just the left edge and the width are compared.
            const QRect colunas = naTela(*f.d, titulos->viewport(), QRect(inicio, 0, fim - inicio, 1));
            const QRect faixa = naTela(*f.d, c.rotulo, c.rotulo->rect());
            EXPECT_TRUE(c.rotulo->isVisible()) << quando;
            EXPECT_EQ(faixa.left(), colunas.left()) << c.rotulo->text().toStdString() << ' ' << quando;
            EXPECT_EQ(faixa.width(), colunas.width()) << c.rotulo->text().toStdString() << ' ' << quando;
            // Right on the header: no gap between the caption and its column titles.
            const int topoTitulos = naTela(*f.d, titulos, titulos->rect()).top();
            // QRect::bottom() is top + height - 1, so a caption touching the header ends one pixel
            // above it. The two limits allow one pixel either way.
            EXPECT_GE(faixa.bottom(), topoTitulos - 2) << quando;
            EXPECT_LE(faixa.bottom(), topoTitulos) << quando;
        }
    };
    confere("at show");
    // Column 2 lies inside the first band: that caption has to grow by 40 and the second one has
    // to move along.
    titulos->resizeSection(2, titulos->sectionSize(2) + 40);
    QApplication::processEvents();
    confere("after a column grows");
    // A stretched last column is sized by the header to fill the view. With stretching off, the
    // 900 pixels given to column 8 are kept and make the columns wider than the grid.
    f.d->cxGrid1->header()->setStretchLastSection(false);
    titulos->resizeSection(8, 900);
    QApplication::processEvents();
    // A scroll bar limits its value to its range. Without the widening above it could stay at 0,
    // and the last check would repeat the one before.
    f.d->cxGrid1->horizontalScrollBar()->setValue(60);
    QApplication::processEvents();
    confere("scrolled sideways");
}
