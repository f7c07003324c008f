#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <QWidget>
#include <memory>

class QComboBox;
class QPlainTextEdit;

namespace plant::boletos {
class TblTitulo;
}

namespace host {

// The demo titles, one per bank of the demo, with a caption for the list.
struct DemoSlip {
    QString caption;
    std::unique_ptr<plant::boletos::TblTitulo> title;
};
std::vector<DemoSlip> DemoSlips();

// Writes the PDF of every demo title into Folder and reports each file and digitable line.
// Answers 0 when all were written.
int WriteDemoSlips(const QString& folder, QTextStream& out);

// The payment-slip screen: pick a demo title, preview its slip, write its PDF into the folder,
// show the collection report of the demo return file.
class SlipScreen : public QWidget {
public:
    explicit SlipScreen(const QString& folder);
    ~SlipScreen() override;

private:
    plant::boletos::TblTitulo& chosen();
    void preview();
    void writePdf();
    void showReport();

    QString folder_;
    std::vector<DemoSlip> slips_;
    QComboBox* titles_;
    QPlainTextEdit* text_;
};

} // namespace host
