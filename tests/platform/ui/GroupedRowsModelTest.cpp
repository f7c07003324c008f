/*
 * Checks a two-level model laid over a flat source model: neighbouring rows with the same key form
 * a group, and the source rows are its children. Small tables are built with Source, keyed by
 * their first column, and flattened by Shape into strings that are easy to compare. The tests then
 * follow indexes, edits and change signals in both directions between the source and the grouped
 * model.
 */
#include "platform/ui/GroupedRowsModel.h"

#include <QStandardItemModel>
#include <gtest/gtest.h>

using platform::GroupedRowsModel;

namespace {

// Rows of (key, value); the key is column 0.
std::unique_ptr<QStandardItemModel> Source(const QList<std::pair<const char*, const char*>>& rows) {
    auto model = std::make_unique<QStandardItemModel>(0, 2);
    model->setHorizontalHeaderLabels({QStringLiteral("Chave"), QStringLiteral("Valor")});
    for (const auto& [key, value] : rows)
        model->appendRow(
            {new QStandardItem(QString::fromLatin1(key)), new QStandardItem(QString::fromLatin1(value))});
    return model;
}

GroupedRowsModel::KeyOf KeyColumn(QStandardItemModel& source) {
    // Keeps a reference, so the source must outlive the returned function and the model that uses
    // it.
    return [&source](int row) { return source.item(row, 0)->text(); };
}

// The groups as "caption: value, value".
QStringList Shape(const GroupedRowsModel& grouped) {
    QStringList shape;
    // The row count without a parent is the number of groups; with a group as parent it is the
    // number of its children.
    for (int g = 0; g < grouped.rowCount(); ++g) {
        const QModelIndex group = grouped.index(g, 0);
        QStringList values;
        for (int r = 0; r < grouped.rowCount(group); ++r)
            values << grouped.index(r, 1, group).data().toString();
        shape << group.data().toString() + QStringLiteral(": ") + values.join(QStringLiteral(", "));
    }
    return shape;
}

} // namespace

TEST(GroupedRowsModel, RunsOfOneKeyAreGroupsWhoseChildrenAreTheSourceRows) {
    const struct {
        QList<std::pair<const char*, const char*>> rows;
        QStringList shape;
    } cases[] = {
        {{}, {}},
        {{{"A", "1"}}, {"A: 1"}},
        {{{"A", "1"}, {"A", "2"}, {"B", "3"}, {"C", "4"}, {"C", "5"}}, {"A: 1, 2", "B: 3", "C: 4, 5"}},
        {{{"A", "1"}, {"B", "2"}, {"A", "3"}}, {"A: 1", "B: 2", "A: 3"}}, // unsorted: runs, not keys
    };
    for (const auto& c : cases) {
        auto source = Source(c.rows);
        // Declared after the source and so destroyed before it.
        GroupedRowsModel grouped(source.get(), KeyColumn(*source));
        EXPECT_EQ(Shape(grouped), c.shape);
        EXPECT_EQ(grouped.columnCount(), 2);
        EXPECT_EQ(grouped.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Valor"));
        for (int row = 0; row < c.rows.size(); ++row) {
            // Goes there and back: in the third case source row 3 ("C", "4") is the first child of
            // the third group, and SourceRow must give 3 again.
            const QModelIndex child = grouped.FromSource(row, 1);
            EXPECT_EQ(grouped.SourceRow(child), row);
            EXPECT_EQ(child.data().toString(), QString::fromLatin1(c.rows[row].second));
            EXPECT_EQ(grouped.parent(child).data().toString(), QString::fromLatin1(c.rows[row].first));
        }
        // One past the last row has no index; for the empty source that is row 0.
        EXPECT_FALSE(grouped.FromSource(int(c.rows.size()), 0).isValid());
    }
}

TEST(GroupedRowsModel, EditsGoToTheSourceAndTheSourcesChangesComeBack) {
    auto source = Source({{"A", "1"}, {"B", "2"}, {"B", "3"}});
    GroupedRowsModel grouped(source.get(), KeyColumn(*source));
    const QModelIndex groupB = grouped.index(1, 0);
    // A group heading stands for no single source row, hence -1, and it can be neither selected
    // nor edited.
    EXPECT_EQ(grouped.SourceRow(groupB), -1);
    EXPECT_EQ(grouped.flags(groupB), Qt::ItemIsEnabled);
    EXPECT_FALSE(grouped.setData(groupB, QStringLiteral("x"), Qt::EditRole));
    EXPECT_TRUE(grouped.flags(grouped.index(1, 1, groupB)) & Qt::ItemIsEditable);

    // The second child of group B is source row 2, because A holds row 0 and B starts at row 1.
    EXPECT_TRUE(grouped.setData(grouped.index(1, 1, groupB), QStringLiteral("30"), Qt::EditRole));
    EXPECT_EQ(source->item(2, 1)->text(), QStringLiteral("30"));

    QList<QModelIndex> changed;
    QObject::connect(&grouped, &QAbstractItemModel::dataChanged,
                     [&changed](const QModelIndex& topLeft) { changed << topLeft; });
    source->item(1, 1)->setText(QStringLiteral("20"));
    // The change at source row 1 must arrive exactly once, moved to the first child of B. The
    // groupB index is not used beyond this point, as a regrouping may make it stale.
    EXPECT_EQ(changed, QList<QModelIndex>{grouped.index(0, 1, groupB)});

    int regrouped = 0;
    QObject::connect(&grouped, &GroupedRowsModel::regrouped, [&regrouped] { ++regrouped; });
    source->appendRow({new QStandardItem(QStringLiteral("C")), new QStandardItem(QStringLiteral("4"))});
    EXPECT_EQ(regrouped, 1);
    EXPECT_EQ(Shape(grouped), (QStringList{"A: 1", "B: 20, 30", "C: 4"}));
    // Source row 0 was the only row of A, so the whole group goes with it.
    source->removeRows(0, 1);
    EXPECT_EQ(Shape(grouped), (QStringList{"B: 20, 30", "C: 4"}));
}
