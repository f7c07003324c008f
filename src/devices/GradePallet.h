#pragma once

#include <QString>
#include <functional>
#include <initializer_list>

class QTableView;

namespace platform {
class Query;
}

namespace plant {

// One column of a pallet screen's grid: the query field it shows and its title.
struct ColunaGrade {
    const char* campo;
    const char* titulo;
};

// Shows, in Grid (whose model is over Query), only the listed fields, in their query order,
// under their titles; call after each open.
void AjustaColunasGrade(platform::Query& query, QTableView* grid, std::initializer_list<ColunaGrade> colunas);

// Runs Action as one unit of work on the library's database: inside the caller's pending
// transaction when there is one (the caller commits), otherwise in a transaction of its own
// that commits, or rolls back and rethrows on failure.
void ExecutaNaTransacao(const std::function<void()>& acao);

} // namespace plant
