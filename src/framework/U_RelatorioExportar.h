#pragma once

#include "framework/C_Consult_Form5.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace platform::banded {
class BandedReport;
}

namespace plant {

// The export dialog: a query to a spreadsheet or a report to a PDF file, at a path typed or
// chosen in the save dialog.
class TF_RelatorioExportar : public TF_Consult_Form5 {
    Q_OBJECT
public:
    explicit TF_RelatorioExportar(QWidget* owner = nullptr);
    ~TF_RelatorioExportar() override;

    QComboBox* cxComboFormaExportar;
    QLabel* Label1;
    QLineEdit* caminho;
    QToolButton* b_arquivo;

    // Set by the opener.
    platform::Query* Q_Registro = nullptr;
    platform::banded::BandedReport* ppRelatorio = nullptr;
    int NumeroTotalColunas = 0;

    void b_arquivoClick();
    void B_LocalizaClick() override;

    // The PDF file for a path: a spreadsheet extension is replaced by ".pdf", any other path
    // gets ".pdf" appended (a path already ending in ".pdf" stays as it is).
    static QString PdfFileName(const QString& path);

protected:
    void FormShow() override;
};

extern TF_RelatorioExportar* F_RelatorioExportar;

} // namespace plant
