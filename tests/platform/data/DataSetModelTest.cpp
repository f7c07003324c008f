/*
 * Checks the item model that shows a dataset in a view, and the data source between the two. A
 * query over two companies feeds the source, and each model is built on that source. Edits made
 * through the model must reach the query's current record, and changes made on the query must show
 * in the model. Model rows count from 0, while RecNo counts from 1.
 */
#include "platform/data/DataSetModel.h"

#include "DataTestFixture.h"
#include "platform/data/DataSource.h"

using platform::DataSetState;

namespace {

class DataSetModelTest : public DataTest {
protected:
    // Declared before source so that it is destroyed after it: members go in reverse order, and
    // source points to this query.
    std::unique_ptr<platform::Query> table;
    platform::DataSource source;

    void SetUp() override {
        plant.exec(QStringLiteral("INSERT INTO VORKA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES "
                                  "(1, 'Matriz'), (2, 'Filial')"));
        table =
            query(QStringLiteral("SELECT CODIGO_EMPRESA, RAZAO_SOCIAL FROM VORKA_FIS.EMPRESA ORDER BY 1"));
        // With cached updates a posted edit stays in the query as pending, which the editing test
        // asks for through UpdatesPending().
        table->SetCachedUpdates(true);
        source.SetDataSet(table.get());
    }
};

TEST_F(DataSetModelTest, ShowsTheRecordsWithDisplayTextsAndLabels) {
    table->Open();
    platform::DataSetModel model(source);
    // Format and label are set after the model was built, so the model must not keep texts from
    // its construction.
    table->FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetDisplayFormat(QStringLiteral("000"));
    table->FieldByName(QStringLiteral("RAZAO_SOCIAL")).SetDisplayLabel(QStringLiteral("Razão Social"));
    ASSERT_EQ(model.rowCount(), 2);
    ASSERT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.data(model.index(1, 0), Qt::DisplayRole).toString(), QStringLiteral("002"));
    EXPECT_EQ(model.data(model.index(1, 1), Qt::DisplayRole).toString(), QStringLiteral("Filial"));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("Razão Social"));
}

TEST_F(DataSetModelTest, EditingACellEditsThatRecordAndMovingPostsIt) {
    table->Open();
    platform::DataSetModel model(source);
    // Writing to row 1 first moves the query to record 2 and then puts it into edit state; nothing
    // is posted yet.
    ASSERT_TRUE(model.setData(model.index(1, 1), QStringLiteral("Filial Nova"), Qt::EditRole));
    EXPECT_EQ(table->State(), DataSetState::dsEdit);
    EXPECT_EQ(table->RecNo(), 2);
    EXPECT_EQ(model.data(model.index(1, 1), Qt::DisplayRole).toString(), QStringLiteral("Filial Nova"));
    table->First();
    EXPECT_EQ(table->State(), DataSetState::dsBrowse);
    EXPECT_TRUE(table->UpdatesPending());
    table->Last();
    EXPECT_EQ(table->FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString(), QStringLiteral("Filial Nova"));
}

TEST_F(DataSetModelTest, TheRecordBeingInsertedShowsAtItsPlace) {
    table->Open();
    platform::DataSetModel model(source);
    table->Last();
    // The new record goes in before the current one. From the last record, row 1, it takes row 1
    // and pushes "Filial" to row 2.
    table->Insert();
    table->FieldByName(QStringLiteral("RAZAO_SOCIAL")).SetAsString(QStringLiteral("Nova"));
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.CurrentRow(), 1);
    EXPECT_EQ(model.data(model.index(1, 1), Qt::DisplayRole).toString(), QStringLiteral("Nova"));
    EXPECT_EQ(model.data(model.index(2, 1), Qt::DisplayRole).toString(), QStringLiteral("Filial"));
}

TEST_F(DataSetModelTest, DisabledControlsHearNothingUntilEnabled) {
    table->Open();
    int changed = 0, scrolled = 0;
    QObject::connect(&source, &platform::DataSource::dataSetChanged, [&] { ++changed; });
    QObject::connect(&source, &platform::DataSource::scrolled, [&] { ++scrolled; });
    table->DisableControls();
    table->Next();
    table->Close();
    table->Open();
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(scrolled, 0);
    table->EnableControls();
    // A move, a close and an open went by unheard; enabling reports them as a single change.
    EXPECT_EQ(changed, 1);
}

TEST_F(DataSetModelTest, AutoEditPutsTheDatasetIntoEditState) {
    table->Open();
    EXPECT_TRUE(source.Edit());
    EXPECT_EQ(table->State(), DataSetState::dsEdit);
    // Back to browse state first, or the next check would find the edit state left by the first
    // Edit().
    table->Cancel();
    source.SetAutoEdit(false);
    EXPECT_FALSE(source.Edit());
    EXPECT_EQ(table->State(), DataSetState::dsBrowse);
}

} // namespace
