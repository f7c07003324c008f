#include "BarcodeStation.h"

#include "BarcodeScene.h"
#include "DemoDevicePanel.h"
#include "receiving/list/U_Recepcao_Produto.h"
#include "support/PseudoTerminal.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace host {

namespace {

constexpr int FooterRoom = 72; // the detail's totals and counter below its product grid
constexpr int SwitchRow = 2;   // the panel's rows: heading, inputs, then the switch

} // namespace

int OpenBarcodeStation(QSqlDatabase& connection, QTextStream& out) {
    return barcodes::AtTheStation(
        connection, QStringLiteral("plant_demo_barcode_station"), out,
        [&out](plant::TF_Recepcao_Produto& list, const devicetest::PseudoTerminal& reader) {
            DemoDevicePanel panel(QString::fromLatin1(barcodes::Station));
            for (const barcodes::Reading& reading : barcodes::Readings)
                panel.addInput(QString::fromUtf8(reading.caption), reader, {barcodes::Frame(reading)});
            auto* supplier = new QCheckBox(
                QStringLiteral("Ler etiquetas de fornecedor (todo código lido é de fornecedor)"));
            QObject::connect(supplier, &QCheckBox::toggled, &panel,
                             [&list](bool on) { barcodes::SetSupplierLabels(list, on); });
            static_cast<QVBoxLayout*>(panel.layout())->insertWidget(SwitchRow, supplier);
            // Bottom right, over the empty end of the detail's product grid and above its totals.
            panel.showAtBottomRight(FooterRoom);
            out << "host: purchase " << barcodes::Receiving << " opens in its detail at " << barcodes::Station
                << "; its reader is on " << reader.path() << Qt::endl;
            list.B_AlteraClick();
            barcodes::SetSupplierLabels(list, false);
            return true;
        });
}

} // namespace host
