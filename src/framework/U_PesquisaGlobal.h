#pragma once

#include "platform/ui/Form.h"

namespace plant {

// The plain search dialog, created at load and freed by LibExit; no screen opens it.
class TF_PesquisaGlobal : public platform::Form {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget* owner);
};

// The instance created at load (nullptr before the library-wide objects exist and after LibExit).
TF_PesquisaGlobal* F_PesquisaGlobal();

} // namespace plant
