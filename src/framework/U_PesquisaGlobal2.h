#pragma once

#include "platform/ui/Form.h"

namespace plant {

// The search dialog with operators, created at load and freed by LibExit; no screen opens it.
class TF_PesquisaGlobal2 : public platform::Form {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget* owner);
};

// The instance created at load (nullptr before the library-wide objects exist and after LibExit).
TF_PesquisaGlobal2* F_PesquisaGlobal2();

} // namespace plant
