#pragma once

#include "Z41907_QX55210/printing/certificates/U_CertificadoInspecao.h"
#include "Z41907_QX55210/printing/certificates/U_CertificadoInspecaoAvulsa.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <memory>
#include <span>

namespace platform {
class TextReport;
class TRDprint;
} // namespace platform

namespace host {

// The host form a document is printed from.
enum class DocumentForm {
    Inspection, // the inspection form of the selected orders
    StandAlone, // the stand-alone certificate form, its data typed and its items listed
};

// A document the inspection screen prints: its caption, the library's print export, the item
// of the form's document choice it stands for, the columns its pre-printed form needs on the
// component the report is opened through (its widest text ends there), the name of its PDF
// file, whether that component is RDprint2 (else RDprint1) and the form it is printed from.
struct Document {
    const char* caption;
    const char* exportName;
    int documentItem;
    int columns;
    const char* pdfName;
    bool secondComponent;
    DocumentForm form;
};

std::span<const Document> Documents();

// Commits the host's session (the library's work in it included): SQLite lets one connection
// write to the file at a time. False when nothing was pending or the commit failed
// (Connection.lastError() tells which).
bool CommitSession(QSqlDatabase& connection);

// Plays the host around the library's inspection form: for each print a fresh form, the orders
// under key 0 of the IN-list table, the report datasets opened, the order list standing on the
// first selected order (whose certificate observation the layouts read) with its consignee and
// destination as the previous order's, the orders selected in the order grid, the report of the
// document's component opened as wide as the document needs, the print export called by name with the address
// of the variable holding the form, the report closed and the session committed. A stand-alone certificate
// is printed from a fresh stand-alone form instead, its edits typed with the demo shipment and its item list
// the demo items of the stand-alone table; it selects no order. The last print's form (and its pages) stays.
class DemoPrinter {
public:
    DemoPrinter(void* library, QSqlDatabase& connection);
    ~DemoPrinter();

    // Prints Document for Orders; returns the report with its pages. Raises what the export
    // raises (EAbort when there was nothing to print).
    const platform::TextReport& Print(const Document& document, const QList<int>& orders);

private:
    const platform::TextReport& printStandAlone(const Document& document, void (*print)(void*));
    const platform::TextReport& printInto(platform::TRDprint& component, const Document& document,
                                          void (*print)(void*), void* formVariable);
    void selectOrders(const QList<int>& orders);
    void standOnFirstOrder(const QList<int>& orders);
    void selectGridRows(const QList<int>& orders);
    void commit();

    void* library_;
    QSqlDatabase& connection_;
    std::unique_ptr<plant::TF_CertificadoInspecao> form_;
    plant::TF_CertificadoInspecao* formVariable_ = nullptr;
    std::unique_ptr<plant::TF_CertificadoInspecaoAvulsa> standAloneForm_;
    plant::TF_CertificadoInspecaoAvulsa* standAloneVariable_ = nullptr;
    qint32 nextDocumentNumber_ = 1;
};

} // namespace host
