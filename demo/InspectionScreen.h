#pragma once

#include "DemoOrders.h"

#include <QString>
#include <QWidget>

class QComboBox;
class QLabel;
class QListWidget;

namespace platform {
class TextReportViewer;
}

namespace host {

class DemoPrinter;

// The host's inspection screen: the operator checks orders of the demo database, chooses a
// document and prints it; the pages are previewed on screen and saved as a PDF in Folder.
class InspectionScreen : public QWidget {
    Q_OBJECT
public:
    InspectionScreen(DemoPrinter& printer, const QList<DemoOrder>& orders, const QString& folder);

private:
    void print();
    QList<int> checkedOrders() const;
    void showPage(int step);

    DemoPrinter& printer_;
    QString folder_;
    QListWidget* orders_;
    QComboBox* document_;
    QLabel* status_;
    platform::TextReportViewer* viewer_;
};

} // namespace host
