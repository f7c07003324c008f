#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QStringList>
#include <QVector>

namespace platform {
class Query;
}

namespace plant {

// A read-only snapshot of an open query for the search dialogs' grids: one column per field
// (the field name as title), the fields' display texts. Reload after the query reopens.
class QueryGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit QueryGridModel(platform::Query& query, QObject* parent = nullptr);

    void Reload();
    QString FieldName(int column) const { return names_.value(column); }
    // The title of the column of a field (by name, without regard to case); the name by default.
    void SetTitle(const QString& fieldName, const QString& title);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    platform::Query& query_;
    QStringList names_;
    QHash<QString, QString> titles_;
    QVector<QStringList> rows_;
};

} // namespace plant
