/*
 * Lets the operator check orders, choose a document and print it, with the result shown in the
 * viewer and written as a PDF. The constructor fills the list from the orders and the combo box
 * from Documents(); print() then uses the box's row as the index into that same table. The
 * printer's report is handed to the viewer by address, so print() detaches the old one before
 * asking for the next.
 */
#include "InspectionScreen.h"

#include "DemoPrinter.h"
#include "platform/base/Exceptions.h"
#include "platform/report/TextReportOutput.h"
#include "platform/report/TextReportViewer.h"

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

namespace host {

InspectionScreen::InspectionScreen(DemoPrinter& printer, const QList<DemoOrder>& orders,
                                   const QString& folder)
    : printer_(printer), folder_(folder), orders_(new QListWidget(this)), document_(new QComboBox(this)),
      status_(new QLabel(this)), viewer_(new platform::TextReportViewer(this, QStringLiteral("Preview"))) {
    setWindowTitle(QString::fromUtf8("Inspeção — impressão de certificados e guias"));
    for (const DemoOrder& order : orders) {
        auto* item = new QListWidgetItem(
            QStringLiteral("%1  %2 (%3)").arg(order.number).arg(order.consignee, order.destination), orders_);
        // The number is kept as item data, so checkedOrders() never has to parse it out of the
        // row's text.
        item->setData(Qt::UserRole, order.number);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    // Rows must stay in the order of Documents(), with nothing sorted or added, or print() would
    // pick another document.
    for (const Document& document : Documents())
        document_->addItem(QString::fromUtf8(document.caption));

    auto* printButton = new QPushButton(QStringLiteral("Imprimir"), this);
    auto* previous = new QPushButton(QStringLiteral("<"), this);
    auto* next = new QPushButton(QStringLiteral(">"), this);
    connect(printButton, &QPushButton::clicked, this, &InspectionScreen::print);
    connect(previous, &QPushButton::clicked, this, [this] { showPage(-1); });
    connect(next, &QPushButton::clicked, this, [this] { showPage(1); });

    auto* choices = new QVBoxLayout;
    choices->addWidget(new QLabel(QStringLiteral("Pedidos"), this));
    choices->addWidget(orders_);
    choices->addWidget(new QLabel(QStringLiteral("Documento"), this));
    choices->addWidget(document_);
    choices->addWidget(printButton);
    auto* pages = new QHBoxLayout;
    pages->addWidget(previous);
    pages->addWidget(next);
    choices->addLayout(pages);
    choices->addWidget(status_);
    status_->setWordWrap(true);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(choices, 1);
    layout->addWidget(viewer_, 3);
    // Fits a station's 1366x768 screen with its title bar, page buttons included.
    resize(1200, 700);
}

// Answers the numbers in list order, whatever the order of checking; the list is empty when
// nothing is checked.
QList<int> InspectionScreen::checkedOrders() const {
    QList<int> numbers;
    for (int row = 0; row < orders_->count(); ++row)
        if (orders_->item(row)->checkState() == Qt::Checked)
            numbers.append(orders_->item(row)->data(Qt::UserRole).toInt());
    return numbers;
}

void InspectionScreen::print() {
    const Document& document = Documents()[static_cast<size_t>(document_->currentIndex())];
    // Detached before Print runs, so the viewer never points at a report being replaced, and a
    // failed print leaves no old pages on show.
    viewer_->SetReport(nullptr);
    try {
        const platform::TextReport& report = printer_.Print(document, checkedOrders());
        viewer_->SetReport(&report);
        const QString pdf = QDir(folder_).filePath(QString::fromLatin1(document.pdfName));
        platform::SaveTextReportPdf(report, pdf);
        status_->setText(QStringLiteral("%1 página(s); PDF em %2").arg(report.Pagina()).arg(pdf));
    } catch (const platform::EAbort&) {
        status_->clear(); // the library told the operator why
    } catch (const std::exception& e) {
        QMessageBox::warning(this, windowTitle(), QString::fromUtf8(e.what()));
    }
}

// Step counts from the page in view: on page 3, "<" asks for page 2 and ">" for page 4.
void InspectionScreen::showPage(int step) {
    viewer_->GotoPage(viewer_->PageNo() + step);
}

} // namespace host
