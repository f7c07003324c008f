/*
 * Builds a text-only tool button that its Qt parent deletes; the object name lets findChild locate
 * it later.
 */
#include "framework/ToolButton.h"

#include <QToolButton>

namespace plant {

QToolButton* NewToolButton(QWidget* Parent, const QString& Name, const QString& Caption) {
    auto* button = new QToolButton(Parent);
    button->setObjectName(Name);
    button->setText(Caption);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

} // namespace plant
