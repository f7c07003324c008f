/*
 * Checks how the detail form inserts, edits, deletes and shows rows of a query handed to it by a
 * caller. NovoRegistro, AlteraRegistro and ConsultaRegistro run the form modally, so the queued
 * handler does the typing and clicking in between, and the checks after the call see the final
 * state. Saving writes the cached row and commits in one transaction; closing with changes first
 * asks whether to save. Rights come from the session values that DetailFixture sets, so they have
 * to be set before the call they should affect.
 */
#include "DetailFixture.h"
#include "framework/C_DetailGrid5.h"
#include "platform/base/Exceptions.h"
#include "platform/data/Database.h"
#include "platform/ui/Application.h"
#include "support/ScriptedModals.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QTableView>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace plant;
using platform::DataSetState;

namespace {

// Collects what reaches the application's exception handler.
struct Errors {
    QStringList messages;
    // The handler captures this, so the destructor must remove it before the message list goes
    // away. Rethrowing is how the text is got out of an exception_ptr.
    Errors() {
        platform::Application::instance().SetExceptionHandler([this](std::exception_ptr error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                messages << QString::fromUtf8(e.what());
            }
        });
    }
    ~Errors() { platform::Application::instance().ClearExceptionHandler(); }
};

void pressEscape(QWidget* target) {
    QKeyEvent event(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    QApplication::sendEvent(target, &event);
}

} // namespace

TEST(DetailGrid5, SavesANewRowInOneTransaction) {
    DetailFixture f;
    TF_DetailGrid5 form;
    int commits = 0;
    form.OnCommit = [&](bool excluir) {
        EXPECT_FALSE(excluir);
        // OnCommit runs while the transaction is still open, so work done in it belongs to the
        // same commit as the row.
        EXPECT_TRUE(f.db.database().InTransaction());
        ++commits;
    };
    testsupport::ScriptedModals modals;
    modals.onForm([&](platform::Form&) {
        EXPECT_EQ(f.table.State(), DataSetState::dsInsert);
        f.table.FieldByName(QStringLiteral("ID")).SetAsInteger(9);
        f.table.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("Picanha 'X'"));
        form.B_Grava->click();
        return platform::mrNone;
    });
    // The log is cleared after the fixture has filled its table, so the single commit counted
    // below is the one of the save.
    f.db.log().clear();
    form.NovoRegistro(f.table);
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(f.count(QStringLiteral("ID = 9 AND NOME = 'Picanha ''X'''")), 1);
    EXPECT_EQ(f.db.log().commits(), 1);
    EXPECT_EQ(f.db.log().rollbacks(), 0);
    EXPECT_FALSE(f.table.UpdatesPending());
    EXPECT_EQ(f.table.State(), DataSetState::dsBrowse);
}

TEST(DetailGrid5, AFailedSaveRollsBackAndKeepsTheTypedValues) {
    DetailFixture f;
    Errors errors;
    TF_DetailGrid5 form;
    testsupport::ScriptedModals modals;
    modals.onForm([&](platform::Form&) {
        f.table.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("Cupim"));
        // Makes the first UPDATE fail. The error goes to the application's handler and not to the
        // caller, the transaction is rolled back, and the row stays in edit with "Cupim", so a
        // second click can save it without retyping.
        f.db.log().scriptError(QStringLiteral("UPDATE TESTE_DETALHE"),
                               QStringLiteral("ORA-02290: check constraint"));
        form.B_Grava->click();
        EXPECT_EQ(errors.messages.size(), 1);
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(f.table.State(), DataSetState::dsEdit);
        EXPECT_EQ(f.table.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("Cupim"));
        EXPECT_EQ(f.db.log().rollbacks(), 1);
        EXPECT_FALSE(f.db.database().InTransaction());
        form.B_Grava->click(); // the second try saves
        return platform::mrNone;
    });
    f.table.First();
    form.AlteraRegistro(f.table);
    EXPECT_EQ(f.count(QStringLiteral("ID = 1 AND NOME = 'Cupim'")), 1);
}

TEST(DetailGrid5, ClosingWithChangesAsksAndCancelKeepsTheFormOpen) {
    DetailFixture f;
    TF_DetailGrid5 form;
    testsupport::ScriptedModals modals;
    // Answers are used in order: Cancel for the first question, No for the second. Cancel keeps
    // the form open with the edit intact, so the second handler runs within the same
    // AlteraRegistro call.
    modals.answerMessage(platform::mrCancel).answerMessage(platform::mrNo);
    modals.onForm([&](platform::Form&) {
        f.table.FieldByName(QStringLiteral("PESO")).SetAsFloat(99);
        pressEscape(&form); // the form closes when the handler returns
        return platform::mrNone;
    });
    modals.onForm([&](platform::Form&) {
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(modals.messageTexts(),
                  QStringList{QStringLiteral("Dados alterados. Deseja gravar o registro?")});
        EXPECT_EQ(f.table.State(), DataSetState::dsEdit);
        EXPECT_EQ(f.table.FieldByName(QStringLiteral("PESO")).AsFloat(), 99);
        pressEscape(&form); // No: the change is dropped
        return platform::mrNone;
    });
    f.table.First();
    form.AlteraRegistro(f.table);
    // 99 was never written: row 1 still has the 10.5 of the fixture.
    EXPECT_EQ(f.count(QStringLiteral("ID = 1 AND PESO = 10.5")), 1);
    EXPECT_FALSE(f.table.UpdatesPending());
}

TEST(DetailGrid5, RightsAreCheckedWhereTheActionHappens) {
    DetailFixture f;
    TF_DetailGrid5 form;
    testsupport::ScriptedModals modals;
    f.rights(1, 0, 1);
    // Without the insert right the call throws before a form is shown or the table leaves browse
    // state.
    EXPECT_THROW(form.NovoRegistro(f.table), platform::Exception);
    EXPECT_TRUE(modals.forms.empty());
    EXPECT_EQ(f.table.State(), DataSetState::dsBrowse);

    modals.answerMessage(platform::mrYes);
    f.table.First();
    EXPECT_THROW(form.ExcluiRegistro(f.table, true, platform::mrNo), platform::Exception);
    EXPECT_EQ(f.count(), 4);

    // Saving checks the update right even when the button is pressed by code.
    f.rights(0, 1, 0);
    Errors errors;
    modals.onForm([&](platform::Form&) {
        f.table.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("Cupim"));
        form.Grava();
        return platform::mrCancel;
    });
    EXPECT_THROW(form.AlteraRegistro(f.table), platform::Exception);
    EXPECT_EQ(f.count(QStringLiteral("NOME = 'Cupim'")), 0);
}

TEST(DetailGrid5, DeleteAsksAndCommits) {
    DetailFixture f;
    TF_DetailGrid5 form;
    int deletes = 0;
    form.OnCommit = [&](bool excluir) { deletes += excluir; };
    testsupport::ScriptedModals modals;
    f.table.First();
    // The second argument says whether to ask, and the third is the answer used when nothing is
    // asked. So this call deletes nothing, the next follows the No of the message and not its
    // mrYes, and the last one deletes without a question.
    form.ExcluiRegistro(f.table, false, platform::mrNo);
    modals.answerMessage(platform::mrNo);
    form.ExcluiRegistro(f.table, true, platform::mrYes);
    EXPECT_EQ(f.count(), 4);
    EXPECT_EQ(modals.messageTexts(), QStringList{QStringLiteral("Deseja excluir registro?")});

    form.ExcluiRegistro(f.table, false, platform::mrYes);
    EXPECT_EQ(f.count(), 3);
    EXPECT_EQ(deletes, 1);
    EXPECT_FALSE(f.table.UpdatesPending());
}

TEST(DetailGrid5, WithoutTheUpdateRightTheFormIsReadOnlyUntilANewRow) {
    DetailFixture f;
    TF_DetailGrid5 form;
    auto* grid = new QTableView(form.ClientArea());
    auto* extra = new QToolButton(form.ClientArea());
    extra->setEnabled(false); // a button the screen had disabled itself
    // Taken before the form is locked, to compare with what the grid has after the lock is lifted.
    const auto triggers = grid->editTriggers();
    f.rights(0, 1, 0);
    testsupport::ScriptedModals modals;
    auto checkReadOnly = [&](platform::Form&) {
        EXPECT_TRUE(form.NO_Update);
        EXPECT_FALSE(form.B_Grava->isEnabled());
        EXPECT_FALSE(form.B_Novo->isEnabled());
        EXPECT_FALSE(form.Grava1->isEnabled());
        EXPECT_TRUE(form.B_Sair->isEnabled());
        EXPECT_TRUE(form.Sair1->isEnabled());
        EXPECT_EQ(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
        // The table itself still accepts the value; closing the read-only form discards it without
        // asking.
        f.table.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("Cupim"));
        pressEscape(&form); // closes without a question
        return platform::mrNone;
    };
    // The form is shown read-only twice in a row. If the second round stored the locked states as
    // the original ones, the grid and buttons would stay locked in the NovoRegistro call below.
    modals.onForm(checkReadOnly).onForm(checkReadOnly);
    f.table.First();
    form.AlteraRegistro(f.table);
    form.AlteraRegistro(f.table);
    EXPECT_TRUE(modals.messages.empty());
    EXPECT_EQ(f.table.State(), DataSetState::dsBrowse);
    EXPECT_EQ(f.count(QStringLiteral("NOME = 'Cupim'")), 0);

    f.rights(0, 0, 0);
    modals.answerMessage(platform::mrNo);
    modals.onForm([&](platform::Form&) {
        EXPECT_TRUE(form.B_Grava->isEnabled());
        EXPECT_TRUE(form.Novo1->isEnabled());
        // Lifting the lock gives back the earlier state and does not simply enable everything, so
        // this button stays off.
        EXPECT_FALSE(extra->isEnabled());
        EXPECT_EQ(grid->editTriggers(), triggers);
        return platform::mrCancel;
    });
    form.NovoRegistro(f.table);
    // Once the states are given back the list of saved ones is empty, ready for the next lock.
    EXPECT_EQ(form.SavedObjectsCount(), 0);
}

// Only the update right is missing, so a new row may still be typed and saved. Escape must
// therefore ask, unlike for an existing row, and the Yes writes ID 7.
TEST(DetailGrid5, ANewRowOfAUserWithoutTheUpdateRightIsNotDroppedUnasked) {
    DetailFixture f;
    TF_DetailGrid5 form;
    f.rights(0, 1, 0);
    testsupport::ScriptedModals modals;
    modals.answerMessage(platform::mrYes);
    modals.onForm([&](platform::Form&) {
        f.table.FieldByName(QStringLiteral("ID")).SetAsInteger(7);
        f.table.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("Acém"));
        pressEscape(&form);
        return platform::mrNone;
    });
    form.NovoRegistro(f.table);
    EXPECT_EQ(modals.messageTexts(),
              QStringList{QStringLiteral("Dados alterados. Deseja gravar o registro?")});
    EXPECT_EQ(f.count(QStringLiteral("ID = 7")), 1);
}

TEST(DetailGrid5, NewButtonSavesAndStartsAnotherRow) {
    DetailFixture f;
    struct Detail : TF_DetailGrid5 {
        // Counts the FormShow calls: one for showing the form and one more when B_Novo starts the
        // next row, although the form stays open in between.
        int shows = 0;
        void FormShow() override { ++shows; }
    } form;
    testsupport::ScriptedModals modals;
    modals.onForm([&](platform::Form&) {
        f.table.FieldByName(QStringLiteral("ID")).SetAsInteger(20);
        f.table.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("Patinho"));
        form.B_Novo->click();
        EXPECT_EQ(form.shows, 2);
        EXPECT_EQ(f.table.State(), DataSetState::dsInsert);
        return platform::mrCancel;
    });
    modals.answerMessage(platform::mrNo);
    form.NovoRegistro(f.table);
    // Row 20 was saved by B_Novo, so cancelling the row after it does not take it back.
    EXPECT_EQ(f.count(QStringLiteral("ID = 20")), 1);
    EXPECT_EQ(f.table.State(), DataSetState::dsBrowse);
}

TEST(DetailGrid5, ConsultGivesBackTheEarlierEnabledStates) {
    DetailFixture f;
    TF_DetailGrid5 form;
    // Switched off before the consultation, to show that this action stays off afterwards while
    // the three controls that were on come back.
    form.Novo1->setEnabled(false);
    testsupport::ScriptedModals modals;
    modals.onForm([&](platform::Form&) {
        EXPECT_FALSE(form.B_Grava->isEnabled());
        EXPECT_FALSE(form.B_Novo->isEnabled());
        return platform::mrCancel;
    });
    form.ConsultaRegistro(f.table);
    EXPECT_TRUE(form.B_Grava->isEnabled());
    EXPECT_TRUE(form.B_Novo->isEnabled());
    EXPECT_TRUE(form.Grava1->isEnabled());
    EXPECT_FALSE(form.Novo1->isEnabled());
}
