/*
 * Opens a list screen modally over a small test table and checks its buttons, remembered filter,
 * printing and ordering while it runs. The tests queue a handler with onForm before the call that
 * opens a form; ShowModal or click then runs the handler and returns once it has given a modal
 * result. Where the list opens a second form, that form's handler is queued inside the first one,
 * just before the click. After ShowModal some tests also look at what closing the list leaves
 * behind.
 */
#include "DetailFixture.h"
#include "framework/C_EntryGrid5.h"
#include "framework/U_Listagem5.h"
#include "framework/U_Preview.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/DataSource.h"
#include "platform/report/banded/BandedViewer.h"
#include "support/ScriptedModals.h"

#include <QAction>
#include <QHeaderView>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace plant;

namespace {

// A list over the fixture's table, with its grid.
struct Lista : TF_EntryGrid5 {
    // The base is built before this member, so ClientArea() can already serve as the parent, which
    // then owns the view.
    QTableView* view = new QTableView(ClientArea());
    explicit Lista(const QString& condition = QStringLiteral("1 = 1")) {
        SetCaption(QStringLiteral("Cortes"));
        MainTable->SQL().Add(
            QStringLiteral("SELECT * FROM (SELECT ID, NOME, PESO FROM TESTE_DETALHE WHERE ") + condition +
            u')');
        view->setModel(new platform::DataSetModel(*DS_MainTable, view));
        ClientLayout()->addWidget(view);
        Grid = view;
    }
};

} // namespace

// Without the rights to insert and delete, changing and printing remain. The empty list made by "1
// = 0" leaves only the new-record button and its twin Novo1, as there is no row to act on.
TEST(EntryGrid5, ButtonsFollowRightsAndTheCurrentRow) {
    const struct {
        int noInsert, noDelete;
        const char* condition;
        bool novo, altera, exclui;
    } cases[] = {
        {0, 0, "1 = 1", true, true, true},
        {1, 1, "1 = 1", false, true, false},
        {0, 0, "1 = 0", true, false, false},
    };
    for (const auto& c : cases) {
        DetailFixture f;
        f.rights(c.noInsert, 1, c.noDelete);
        Lista list(QString::fromLatin1(c.condition));
        list.B_Pesquisa_Principal->setEnabled(true);
        testsupport::ScriptedModals modals;
        modals.onForm([&](platform::Form&) {
            EXPECT_EQ(list.B_Novo->isEnabled(), c.novo);
            EXPECT_EQ(list.B_Altera->isEnabled(), c.altera);
            EXPECT_EQ(list.B_Print->isEnabled(), c.altera);
            EXPECT_EQ(list.B_Exclui->isEnabled(), c.exclui);
            EXPECT_EQ(list.Exclui1->isEnabled(), c.exclui);
            EXPECT_EQ(list.Novo1->isEnabled(), c.novo);
            return platform::mrCancel;
        });
        list.ShowModal();
    }
}

TEST(EntryGrid5, FilterCriteriaAreRememberedUntilTheListCloses) {
    DetailFixture f;
    Lista list;
    testsupport::ScriptedModals modals;
    modals.onForm([&](platform::Form&) {
        // Queued before the click, because click returns only after the filter dialog has closed.
        modals.onForm([&](platform::Form& dialog) {
            auto& filter = static_cast<TF_FiltroGlobal2&>(dialog);
            EXPECT_TRUE(filter.Q_Criterio().empty());
            filter.SetCriterios({{"E", "NOME", "CONTENDO", "ha", ""}});
            return platform::mrOk;
        });
        list.B_Filtro->click();
        EXPECT_EQ(list.MainTable->RecordCount(), 2);
        // Opened again within the same list, the dialog starts from the criterion confirmed
        // before. Cancelling it drops nothing, so the list still holds one criterion afterwards.
        modals.onForm([&](platform::Form& dialog) {
            auto& filter = static_cast<TF_FiltroGlobal2&>(dialog);
            EXPECT_EQ(filter.Q_Criterio().size(), 1u);
            EXPECT_EQ(filter.Q_Criterio().at(0).VALOR1, QStringLiteral("ha"));
            return platform::mrCancel;
        });
        list.B_Filtro->click();
        EXPECT_EQ(list.Q_Criterio_Filtro2.size(), 1u);
        return platform::mrCancel;
    });
    list.ShowModal();
    EXPECT_TRUE(list.Q_Criterio_Filtro2.empty());
}

TEST(EntryGrid5, PrintListsTheGridUnderTheListCaption) {
    DetailFixture f;
    Lista list;
    testsupport::ScriptedModals modals;
    modals.onForm([&](platform::Form&) {
        modals.onForm([&](platform::Form& preview) {
            EXPECT_EQ(preview.objectName(), QStringLiteral("F_Preview"));
            // F_Listagem5 is set only while the preview runs, so the listing has to be checked in
            // this handler. Its three detail items are ID, NOME and PESO.
            EXPECT_NE(F_Listagem5, nullptr);
            EXPECT_EQ(F_Listagem5->QRLabel1->caption, QStringLiteral("Listagem Cortes"));
            EXPECT_EQ(F_Listagem5->DetailBand1->Items().size(), 3u);
            return platform::mrCancel;
        });
        list.B_Print->click();
        return platform::mrCancel;
    });
    list.ShowModal();
    EXPECT_EQ(F_Listagem5, nullptr);
    EXPECT_EQ(modals.forms.size(), 2u);
}

TEST(EntryGrid5, TitleClicksOrderTheListAndTheTableViewTogglesTheDirection) {
    DetailFixture f;
    Lista list;
    testsupport::ScriptedModals modals;
    modals.onForm([&](platform::Form&) {
        // CliqueTitulo takes a field name and writes no direction. CliqueTituloCxGrid takes a
        // column index, here 2 for PESO, and starts with ASC; the same column again gives DESC.
        list.CliqueTitulo(QStringLiteral("NOME"));
        EXPECT_EQ(list.MainTable->SQL().Lines().mid(1),
                  (QStringList{"/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"NOME\""}));
        list.CliqueTituloCxGrid(*list.view, 2);
        EXPECT_EQ(list.MainTable->SQL().Lines().last(), QStringLiteral("ORDER BY \"PESO\" ASC"));
        list.CliqueTituloCxGrid(*list.view, 2);
        EXPECT_EQ(list.MainTable->SQL().Lines().last(), QStringLiteral("ORDER BY \"PESO\" DESC"));
        // The order has reached the data too: descending by PESO puts ID 1 first.
        list.MainTable->First();
        EXPECT_EQ(list.MainTable->FieldByName(QStringLiteral("ID")).AsInteger(), 1);
        // Three orderings have replaced one another without adding a second marker.
        EXPECT_EQ(list.MainTable->SQL().Lines().count(QStringLiteral("/* Clausula WHERE */")), 1);
        return platform::mrCancel;
    });
    list.ShowModal();
}
