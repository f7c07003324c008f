#pragma once

#include "framework/C_Form5.h"

namespace platform {
class Query;
}

namespace plant {

// The consult form: locate, details, print and chart buttons, and ordering of the grid's
// query by a clicked column title.
class TF_Consult_Form5 : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Consult_Form5(QWidget* owner = nullptr,
                              const QString& name = QStringLiteral("F_Consult_Form5"));

    QToolButton* B_Localiza;
    QToolButton* b_detalhe;
    QToolButton* b_imprime;
    QToolButton* b_grafico;
    QAction* ToolButton1;

    // Takes the focus off the active control so that it commits its text and runs its exit
    // handler; subclasses then run their search.
    virtual void B_LocalizaClick();
    // Orders the query by the column's field (ascending) and reopens it.
    void CliqueTitulo(platform::Query& query, const QString& fieldName);
};

} // namespace plant
