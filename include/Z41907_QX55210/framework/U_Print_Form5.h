#pragma once

#include "Z41907_QX55210/framework/C_Global_Form5.h"
#include "Z41907_QX55210/platform/base/Export.h"

#include <memory>

class QPrinter;

namespace platform {
class Query;
namespace banded {
class BandedReport;
}
} // namespace platform

namespace plant {

// The base of the report-parameter screens: view and print guarded against a second click
// while a report is being made, the preview, printer set-up, and the exports of a query to
// a spreadsheet and of a report to a PDF file.
class Z41907_QX55210_EXPORT TF_Print_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Print_Form5(QWidget* owner = nullptr, const QString& name = QStringLiteral("F_Print_Form5"));
    ~TF_Print_Form5() override;

    QToolButton* B_Visualiza;
    QToolButton* B_Imprime;
    QToolButton* B_Exportar;
    QToolButton* B_Envia;
    QToolButton* B_Sair;
    QAction* ToolButton1;

    // For the subclasses.
    platform::Query* MainTable = nullptr;
    platform::banded::BandedReport* ppRelatorio = nullptr;
    int QuantidadeColunas = 0;
    int forma_exportar = 0;
    QString caminho;

    // The subclass's view and print (empty here); the buttons run them through the guard.
    virtual void B_VisualizaClick() {}
    virtual void B_ImprimeClick() {}
    void B_SairClick() { Close(); }
    void ToolButton6Click() { Close(); }
    // The printer set-up (print dialog) on the form's printer.
    void B_ConfiguraClick();
    QPrinter& PrintDialog1();

    void Preview(QObject* sender, platform::banded::BandedReport& report);
    // The query to a spreadsheet, the type of each cell guessed from its text; the columns
    // 1 to NumeroTotalColunas (0: all).
    void exportar_excel(platform::Query& Q_Registro, const QString& caminho, int NumeroTotalColunas);
    // The query to a spreadsheet, each cell typed by its field.
    void exportar_excel2(platform::Query& Q_Registro, const QString& caminho);
    void exportar_pdf(platform::banded::BandedReport& report, const QString& caminho);
    void exportar_relatorio(platform::Query* Q_Registro, platform::banded::BandedReport* report,
                            int NumeroTotalColunas);
    // Opens a written spreadsheet with the desktop's default application.
    void AbrePlanilha(const QString& Arquivo);

    void ApplyLanguage(int language);

protected:
    void FormKeyPress(QChar& key) override;

private:
    // Runs a view or print unless one is already running.
    void guard(void (TF_Print_Form5::*handler)());
    // Asks before overwriting an existing file; false when the answer is No.
    bool mayOverwrite(const QString& fileName) const;

    bool BotaoClicado = false;
    std::unique_ptr<QPrinter> printer_;
};

// The print form of the export dialog.
extern Z41907_QX55210_EXPORT TF_Print_Form5* F_Print_Form5;

} // namespace plant
