#pragma once

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <QTextStream>
#include <functional>

namespace devicetest {
class PseudoTerminal;
}
namespace plant {
class TF_Recepcao_Produto;
}

namespace host::barcodes {

// The scene of the barcode reading, shared by the scripted run and the station on a display:
// the demo purchase 13 from supplier 500 (Frigorífico Origem), read box by box at BALANCA01,
// whose serial barcode reader is on COM2 (and its scale on COM1).
constexpr int Receiving = 13;
constexpr const char* Station = "BALANCA01";

// One label the station's reader reads, and what it stands for.
struct Reading {
    const char* caption;
    const char* code;
    bool supplier; // read with the supplier labels switched on
    int boxes;     // the boxes the reading writes
};

// The plant's own labels (box number, [plant code,] EAN, net grams, decimals, production date
// "YYMMDD", pieces), the pallet label of the pallet the supplier shipped with two expected boxes,
// and the supplier's own label (its material, production date, net grams, pieces left blank).
inline constexpr Reading Readings[] = {
    {"Etiqueta própria, 38 caracteres terminada em \"A\"",
     "00400001"
     "7891234512016"
     "0018450"
     "3"
     "251212"
     "02"
     "A",
     false, 1},
    {"Etiqueta própria, 40 caracteres",
     "00400002"
     "001"
     "7891234512023"
     "0012730"
     "3"
     "251212"
     "03",
     false, 1},
    {"Etiqueta de palete P0007213", "P0007213", false, 2},
    {"Etiqueta de fornecedor do Frigorífico Origem",
     "000001"
     "251210"
     "0018400"
     "000"
     "00001234",
     true, 1},
};
// The label whose box is reversed: the 40-character one.
inline constexpr const Reading& Reversed = Readings[1];

// What the station's serial scale (on COM1) sends at rest, empty and stable, all along: the detail
// looks for its scale on the port when it opens and warns when nothing answers there.
inline constexpr const char* ScaleAtRest = "\x02"
                                           "E 0000000\r";

// A label as the reader sends it: the code and CR LF.
inline QByteArray Frame(const Reading& reading) {
    return QByteArray(reading.code) + "\r\n";
}

// Switches the reading of supplier labels (every code read is a supplier's label) on or off for
// the company of the receiving list, and has the list read its parameters again. False when the
// parameter row was not written.
bool SetSupplierLabels(plant::TF_Recepcao_Produto& list, bool on);

// The scene's set: the library's screens on a connection of their own (Name) to the host's plant
// database as the demo user, the host playing the station with its scale at rest, and the
// receiving list shown on the demo purchase. Work runs there with the list and the reader's side
// of its port. Answers 0 when Work answers true; 1 when it answers false, when the purchase is
// not on the list, or when a step raised (written out).
int AtTheStation(QSqlDatabase& connection, const QString& name, QTextStream& out,
                 const std::function<bool(plant::TF_Recepcao_Produto& list,
                                          const devicetest::PseudoTerminal& reader)>& work);

} // namespace host::barcodes
