#pragma once

#include <QHash>
#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

namespace platform {
class Query;
}

namespace plant {

// A box row just committed, as the receiving detail's product grid counts it.
struct ItemGridBox {
    double product = 0;   // SEQUENCIAL_PRODUTO
    QVariant destination; // ID_DESTINO_RECEPCAO_PRODUTO (null: none)
    QVariant store;       // CODIGO_ALMOXARIFADO (null: none)
    double weight = 0;    // PESO written
    double pieces = 0;    // QUANTIDADE written
};

// Keeps the receiving detail's product grid (one row per product, destination and store of the
// receiving, with the sums of each row and the receiving's totals in every row) up to date after
// boxes are committed, from the boxes themselves rather than by reading the receiving again.
//
// The grid's columns are those of its query: sequencial_produto, codigo_destino,
// codigo_almoxarifado (the row's key), peso, PESO_ITEM, quantidade_pc, quantidade_caixa,
// peso_total, quantidade_pc_total and quantidade_caixa_total. A box's row is learnt the first time
// a reopen shows where it counted; until then (or whenever a box's row cannot be found) the grid
// is reopened.
class ItemGridTotals {
public:
    // Adds Boxes (committed) to the open grid Items as a reopen would show them, changing the
    // records in memory only (no statement). Answers false, having changed nothing, when it cannot
    // say what a reopen would show: the grid is closed or empty, its sums were never typed as
    // numbers, or a box's row is not known or not in the grid. Moving between records while it
    // writes them makes Items scroll; Writing is true for that time.
    bool Add(platform::Query& items, const std::vector<ItemGridBox>& boxes);

    // Runs Reopen (which reopens Items) and learns from the rows whose box count grew by the
    // boxes of the call which row those boxes count in (when all share one key and exactly one
    // row grew by exactly their number).
    void Reopen(platform::Query& items, const std::vector<ItemGridBox>& boxes,
                const std::function<void()>& reopen);

    // True while Add moves between the grid's records.
    bool Writing() const { return writing_; }

private:
    QHash<QString, QVariantList> rowOf_; // box key -> the grid row's key values
    bool writing_ = false;
};

} // namespace plant
