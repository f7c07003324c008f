#pragma once

#include "framework/C_Form5.h"

#include <QString>

class QComboBox;
class QToolButton;

namespace plant {

// The station's label-printer port file, ".\PORT.INI" in the process's working directory.
QString ArquivoPortaImpressao();
// The port kept in the port file: its first line from the 8th character on, trimmed (empty
// when the line is shorter); empty when there is no file.
QString LePortaImpressao();
// Keeps Porta in the port file: its first line becomes "[PORTA] " + Porta; every other line
// (serial-port sections kept in the same file) stays as it was.
void GravaPortaImpressao(const QString& Porta);

// Chooses the port through which the station sends raw printer data.
class TF_PortaImpressao : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_PortaImpressao(QWidget* owner = nullptr);

    QComboBox* cmbPorta;
    QToolButton* b_OK;

    void b_OKClick();

protected:
    void FormShow() override;
};

} // namespace plant
