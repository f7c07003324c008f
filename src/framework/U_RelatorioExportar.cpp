/*
 * Asks for a format and a path, then saves a query as a spreadsheet or a report as PDF. The
 * writing is done by a TF_Print_Form5 that the dialog creates and deletes along with itself. The
 * opener sets Q_Registro and ppRelatorio before showing the dialog. Browsing only fills in the
 * path; nothing is written until B_LocalizaClick has checked it and chosen the export.
 */
#include "framework/U_RelatorioExportar.h"

#include "framework/ToolButton.h"
#include "framework/U_Print_Form5.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace plant {

TF_RelatorioExportar* F_RelatorioExportar = nullptr;

TF_RelatorioExportar::TF_RelatorioExportar(QWidget* owner)
    : TF_Consult_Form5(owner, QStringLiteral("F_RelatorioExportar")) {
    SetCaption(QStringLiteral("Exportar"));
    // The inherited search button serves as the save button, which is why saving is done in
    // B_LocalizaClick.
    B_Localiza->setText(QStringLiteral("&Salvar"));
    B_Localiza->setToolTip(QStringLiteral("Salvar"));
    b_detalhe->setVisible(false);
    b_imprime->setVisible(false);

    cxComboFormaExportar = new QComboBox(ClientArea());
    cxComboFormaExportar->setObjectName(QStringLiteral("cxComboFormaExportar"));
    cxComboFormaExportar->addItems({QStringLiteral("Excel"), QStringLiteral("PDF")});
    Label1 = new QLabel(QStringLiteral("Caminho"), ClientArea());
    Label1->setObjectName(QStringLiteral("Label1"));
    caminho = new QLineEdit(ClientArea());
    caminho->setObjectName(QStringLiteral("caminho"));
    b_arquivo = NewToolButton(ClientArea(), QStringLiteral("b_arquivo"), QStringLiteral("..."));
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(caminho, 1);
    pathRow->addWidget(b_arquivo);
    ClientLayout()->addWidget(cxComboFormaExportar);
    ClientLayout()->addWidget(Label1);
    ClientLayout()->addLayout(pathRow);
    Label1->setBuddy(caminho);
    Click(b_arquivo, [this] { b_arquivoClick(); });

    // This form is not shown here; it is needed only for its export methods.
    F_Print_Form5 = new TF_Print_Form5(platform::Application::instance().Window());
}

TF_RelatorioExportar::~TF_RelatorioExportar() {
    // Deleted here rather than left to its owner window, which may live much longer than the
    // dialog.
    delete F_Print_Form5;
    F_Print_Form5 = nullptr;
}

void TF_RelatorioExportar::FormShow() {
    TF_Consult_Form5::FormShow();
    // Each showing starts with Excel, whatever was chosen before.
    cxComboFormaExportar->setCurrentIndex(0);
}

void TF_RelatorioExportar::b_arquivoClick() {
    platform::FileDialogRequest request;
    request.kind = platform::FileDialogRequest::Kind::Save;
    request.defaultExt = QStringLiteral("xlsx");
    // The typed path is the dialog's starting name, and the same field brings back the choice.
    // Cancelling leaves the edit as it was.
    request.fileName = caminho->text();
    if (platform::SaveFileDialog(request))
        caminho->setText(request.fileName);
}

QString TF_RelatorioExportar::PdfFileName(const QString& path) {
    // Case is ignored: "vendas.XLSX" loses 5 of its 11 characters and becomes "vendas.pdf", while
    // "vendas.txt" becomes "vendas.txt.pdf".
    for (const QString& extension : {QStringLiteral(".xlsx"), QStringLiteral(".xls")})
        if (path.endsWith(extension, Qt::CaseInsensitive))
            return path.left(path.size() - extension.size()) + QStringLiteral(".pdf");
    if (path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        return path;
    return path + QStringLiteral(".pdf");
}

void TF_RelatorioExportar::B_LocalizaClick() {
    TF_Consult_Form5::B_LocalizaClick();
    if (caminho->text().isEmpty()) {
        platform::MessageDlg(
            QStringLiteral("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!"),
            platform::MsgDlgType::Information, platform::mbOK);
        caminho->setFocus();
        return;
    }
    // The text must equal the item added in the constructor; any other choice takes the
    // spreadsheet branch. Only the PDF path has its extension adjusted.
    if (cxComboFormaExportar->currentText() == QStringLiteral("PDF")) {
        if (ppRelatorio)
            F_Print_Form5->exportar_pdf(*ppRelatorio, PdfFileName(caminho->text()));
    } else if (Q_Registro) {
        F_Print_Form5->exportar_excel2(*Q_Registro, caminho->text());
    }
}

} // namespace plant
