#pragma once

#include "framework/C_Form5.h"
#include "framework/QueryReportSource.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/report/banded/BandedReport.h"

#include <vector>

class QLabel;
class QTableView;

namespace plant {

// The accounting-inconsistency list shown when the on-line accounting check fails: a stand-alone
// form with the print button next to the exit button.
class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* owner);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    QString sEmpresaContabil;
    QString sPeriodoContabil;

    platform::Query Q_Inconsistencia;
    platform::DataSource DS_Inconsistencia;
    QTableView* DBGrid1;
    QLabel* lblTotal; // the grid's footer: "Total:,0" over CODIGO_EMPRESA
    QToolButton* B_Imprime;
    // The A4 report of the list.
    platform::banded::BandedReport Relatorio;

    // Reopens the list and refreshes the grid and its footer.
    void Reabre();
    // Sends the report to the printer and prints it.
    void B_ImprimeClick();
    void RelatorioBeforePrint();

    // The grid's columns: caption and field.
    struct Coluna {
        const char* caption;
        const char* field;
    };
    static const std::vector<Coluna>& Colunas();

private:
    void FormCreate();
    void MontaRelatorio();

    QueryReportSource relatorioDados_;

    platform::DataSetModel* model_;
};

// The list while it is shown (nullptr otherwise).
extern TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia;

// Creates the list, shows it modally when the database holds inconsistencies, and releases it,
// also after an error.
void ExibeInconsistenciasContabeis();

} // namespace plant
