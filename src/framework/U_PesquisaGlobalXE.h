#pragma once

#include "platform/ui/Form.h"

namespace plant {

// The search dialog of the second data-access layer, created at load and freed by LibExit; no
// screen opens it.
class TF_PesquisaGlobalXE : public platform::Form {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobalXE(QWidget* owner);
};

// The instance created at load (nullptr before the library-wide objects exist and after LibExit).
TF_PesquisaGlobalXE* F_PesquisaGlobalXE();

} // namespace plant
