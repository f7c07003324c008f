#pragma once

#include "framework/U_Print_Form5.h"

#include <QVariant>
#include <memory>

class QComboBox;

namespace platform {
class Query;
namespace banded {
class BandedReport;
class ReportDataSource;
} // namespace banded
} // namespace platform

namespace plant {

class TF_Recepcao_Produto;

// "EST11": the divergences of the physical receiving. For a company, a receiving and a period,
// the database compares each material of the entry invoice with what the receiving took in and
// with what was booked against the invoice since (adjustments, complementary and return
// invoices); the report prints it grouped by invoice, one line per material.
class TF_RDivergenciaRecepcaoFisica : public TF_Print_Form5 {
    Q_OBJECT
public:
    explicit TF_RDivergenciaRecepcaoFisica(QWidget* owner = nullptr);
    ~TF_RDivergenciaRecepcaoFisica() override;

    QComboBox* cbEmpresa;
    // The companies the user may access, shown as code " - " name.
    std::unique_ptr<platform::Query> Q_Empresa;
    // Every column of the database's comparison, and the period as text (P_PERIODO).
    std::unique_ptr<platform::Query> Q_Relatorio;
    std::unique_ptr<platform::banded::BandedReport> ppReport1;
    // The receiving the report is of, as its header shows it: id " - " entity name.
    QString RecepcaoFisica;

    // Reopens the companies and selects Empresa in the company box.
    void AbreEmpresas(const QVariant& empresa);
    // Opens the report query for the selected company, a receiving and a period (day numbers).
    void AbreRelatorio(const QVariant& idRecepcao, double dataInicial, double dataFinal);
    // The selected company, as the header shows it: code " - " name.
    QString EmpresaSelecionada() const;

private:
    // The creation, in order: the company box, the two queries, then the report's bands (the
    // header with logo, title, period, company, receiving and user; the column captions and
    // one line per material under its invoice's header; the page footer).
    void criaFiltros();
    void montaConsultas();
    void montaCabecalho(platform::banded::BandedReport& r);
    void montaLinhas(platform::banded::BandedReport& r);
    void montaRodape(platform::banded::BandedReport& r);

    std::unique_ptr<platform::banded::ReportDataSource> fonte_;
    // The invoice of the line printed last, while the pages are made.
    QString notaAnterior_;
};

// The report form in use.
extern TF_RDivergenciaRecepcaoFisica* F_RDivergenciaRecepcaoFisica;

// The list's "Relatório Divergência": the report of the list's current receiving, its
// receiving date as the whole period, previewed on the screen; the form lives for this report.
void ExibeDivergenciaRecepcaoFisica(TF_Recepcao_Produto& lista);

} // namespace plant
