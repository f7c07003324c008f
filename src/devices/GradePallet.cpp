/*
 * Helpers for screens that show a query in a grid: one cuts the grid down to chosen fields, the
 * other wraps a callback in a transaction scope.
 */
#include "devices/GradePallet.h"

#include "core/DataBaseAlias.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/data/TransactionScope.h"

#include <QHeaderView>
#include <QTableView>

namespace plant {

void AjustaColunasGrade(platform::Query& query, QTableView* grid,
                        std::initializer_list<ColunaGrade> colunas) {
    QAbstractItemModel* model = grid->model();
    if (!model)
        return;
    for (int column = 0; column < model->columnCount(); ++column)
        grid->setColumnHidden(column, true);
    for (const ColunaGrade& coluna : colunas) {
        platform::Field* field = query.FindField(QString::fromLatin1(coluna.campo));
        // A listed field that the query lacks is skipped, so its column stays hidden.
        if (!field)
            continue;
        field->SetDisplayLabel(QString::fromUtf8(coluna.titulo));
        grid->setColumnHidden(field->Index(), false); // every field is visible: columns follow the fields
    }
    // The titles were set on the fields behind the model's back, so the view must be told to read
    // its headers again.
    if (model->columnCount() > 0)
        emit model->headerDataChanged(Qt::Horizontal, 0, model->columnCount() - 1);
}

void ExecutaNaTransacao(const std::function<void()>& acao) {
    platform::TransactionScope transacao(platform::Database::ByName(kDataBase));
    acao();
    transacao.Commit();
}

} // namespace plant
