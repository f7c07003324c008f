#pragma once

#include <functional>

class QPrinter;
class QWidget;

namespace platform::banded {

// The print dialog (printer set-up and page range). Tests replace it; without a
// replacement the real dialog runs. True when the operator confirmed.
using PrintDialogRunner = std::function<bool(QPrinter& printer)>;
bool RunPrintDialog(QPrinter& printer, QWidget* parent);

// Puts a runner in place for the lifetime of the object.
class ScopedPrintDialog {
public:
    explicit ScopedPrintDialog(PrintDialogRunner runner);
    ~ScopedPrintDialog();
    ScopedPrintDialog(const ScopedPrintDialog&) = delete;
    ScopedPrintDialog& operator=(const ScopedPrintDialog&) = delete;

private:
    PrintDialogRunner previous_;
};

} // namespace platform::banded
