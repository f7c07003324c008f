/*
 * Runs the printer dialog, or in its place the runner held in one process-wide slot that scoped
 * objects swap in and out.
 */
#include "platform/report/banded/BandedPrintDialog.h"

#include <QPrintDialog>
#include <QPrinter>
#include <utility>

namespace platform::banded {

namespace {

PrintDialogRunner& installed() {
    static PrintDialogRunner runner;
    return runner;
}

} // namespace

bool RunPrintDialog(QPrinter& printer, QWidget* parent) {
    if (installed())
        return installed()(printer);
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    return dialog.exec() == QDialog::Accepted;
}

// Keeps the former runner for the destructor to put back, so nested scopes must end in reverse
// order.
ScopedPrintDialog::ScopedPrintDialog(PrintDialogRunner runner)
    : previous_(std::exchange(installed(), std::move(runner))) {}

ScopedPrintDialog::~ScopedPrintDialog() {
    installed() = std::move(previous_);
}

} // namespace platform::banded
