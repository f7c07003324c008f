#pragma once

#include "SerialStation.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QTextStream>
#include <memory>

namespace host {

class DemoDevicePanel;

// The dock station of the demo stock return: its scale is on COM1 and its serial barcode
// reader on COM2.
inline constexpr const char* StockReturnStationName = "RETORNO01";

// A box label as the plant prints it (box number, EAN, net grams, then the decimals and the
// production date all the demo labels share), with the invoice the box was shipped on.
struct StockReturnLabel {
    const char* box;
    const char* ean;
    const char* grams;
    const char* invoice;
    bool returned; // shipped on the demo stock return's cancelled invoice: written, else refused
};

// What the station's reader reads for the demo stock return (receiving 4), in order: two boxes
// of the cancelled invoice 88001, then one of the printed invoice 88002 (refused).
inline constexpr StockReturnLabel StockReturnReaderLabels[] = {
    {"00300001", "7891234512016", "0018200", "88001", true},
    {"00300002", "7891234512016", "0017900", "88001", true},
    {"00300010", "7891234512016", "0018050", "88002", false},
};
// The box of invoice 88001 that is typed and weighed on the station's scale.
inline constexpr const char* StockReturnWeighedBox = "00300003";
// The station's scale while that box is laid on: empty and stable, the load moving, the load
// stable at 12.840 kg.
inline constexpr const char* StockReturnScaleFrames[] = {"\x02"
                                                         "E 000000\r",
                                                         "\x02"
                                                         "I 012840\r",
                                                         "\x02"
                                                         "E 012840\r"};

// The 37-character code the reader sends for Label.
QByteArray StockReturnCode(const StockReturnLabel& label);

// True when receiving Id exists and is a stock return (type "N").
bool IsStockReturn(QSqlDatabase& connection, int id);

// With a display, the dock station played for a person: while it lives the station's scale and
// reader are pseudo-terminals (CLIENTNAME is the dock station unless it was set), and a device
// panel sends the demo labels on the reader and the demo weighing on the scale.
class StockReturnStation {
public:
    StockReturnStation();
    ~StockReturnStation();
    StockReturnStation(const StockReturnStation&) = delete;
    StockReturnStation& operator=(const StockReturnStation&) = delete;

    // Shows the panel at the screen's right edge, over the detail's grid and above its totals line.
    void show();
    // Writes where the station's devices are.
    void describe(QTextStream& out) const;

private:
    SerialStation station_;
    // Declared after the station: it writes on the station's terminals and goes before them.
    std::unique_ptr<DemoDevicePanel> panel_;
};

} // namespace host
