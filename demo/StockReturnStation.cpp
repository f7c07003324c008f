#include "StockReturnStation.h"

#include "DemoDevicePanel.h"
#include "platform/data/SchemaNames.h"

#include <QSqlQuery>

namespace host {

namespace {

// The panel leaves free this many pixels at the screen's bottom: the detail's totals line and
// what lies below the detail on a station's screen.
constexpr int FooterRoom = 132;
// What every demo label carries after its weight: three decimals, produced on 13/12/2025, and
// the two closing digits.
constexpr const char* LabelTail = "3"
                                  "251213"
                                  "01";

// The station the host plays: CLIENTNAME when it is set, else the dock station, which CLIENTNAME
// then names for the library.
QString DockStation() {
    if (qEnvironmentVariableIsEmpty("CLIENTNAME"))
        qputenv("CLIENTNAME", StockReturnStationName);
    return QString::fromLocal8Bit(qgetenv("CLIENTNAME"));
}

} // namespace

QByteArray StockReturnCode(const StockReturnLabel& label) {
    return QByteArray(label.box) + label.ean + label.grams + LabelTail;
}

bool IsStockReturn(QSqlDatabase& connection, int id) {
    QSqlQuery type(connection);
    type.prepare(platform::MapPlantNames(QStringLiteral(
        "SELECT TIPO_RECEPCAO FROM VORKA_VEN.RECEPCAO_PRODUTO WHERE ID_RECEPCAO_PRODUTO = ?")));
    type.addBindValue(id);
    return type.exec() && type.next() && type.value(0).toString() == QLatin1String("N");
}

StockReturnStation::StockReturnStation()
    : station_(DockStation()), panel_(std::make_unique<DemoDevicePanel>(DockStation())) {
    for (const StockReturnLabel& label : StockReturnReaderLabels)
        panel_->addInput(QStringLiteral("Leitor: caixa %1 da nota %2%3")
                             .arg(QLatin1String(label.box), QLatin1String(label.invoice),
                                  label.returned ? QString() : QStringLiteral(" (outra nota)")),
                         station_.reader, {StockReturnCode(label)});
    QList<QByteArray> frames;
    for (const char* frame : StockReturnScaleFrames)
        frames.append(QByteArray(frame));
    panel_->addInput(QStringLiteral("Balança: caixa %1 colocada (vazia, em movimento, depois estável)")
                         .arg(QLatin1String(StockReturnWeighedBox)),
                     station_.scale, frames);
}

StockReturnStation::~StockReturnStation() = default;

void StockReturnStation::show() {
    panel_->showAtBottomRight(FooterRoom);
}

void StockReturnStation::describe(QTextStream& out) const {
    out << "host: stock return station " << qgetenv("CLIENTNAME") << ": scale (COM1) on "
        << station_.scale.path() << ", reader (COM2) on " << station_.reader.path()
        << "; the device panel sends their inputs" << Qt::endl;
}

} // namespace host
