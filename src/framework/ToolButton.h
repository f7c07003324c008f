#pragma once

#include <QString>

class QToolButton;
class QWidget;

namespace plant {

// A tool button of a form, owned by Parent: Name as its component name, Caption as its only
// face (the forms' buttons carry no pictures).
QToolButton* NewToolButton(QWidget* Parent, const QString& Name, const QString& Caption);

} // namespace plant
