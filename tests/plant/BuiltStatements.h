#pragma once

#include <QString>
#include <string>
#include <vector>

namespace builtsql {

// A text the library builds from pieces at run time, produced by the code that builds it.
struct BuiltText {
    const char* origin;  // the builder, as "file" for the failure's location
    std::string variant; // which of the builder's texts
    QString text;
};

// The built texts whose builders can be reached from here, each variant its builder makes:
// those of the receiving screens and the box road, then those of the rest of the library.
std::vector<BuiltText> BuiltTexts();

// The built texts of src/receiving (BuiltStatementsReceiving.cpp).
std::vector<BuiltText> ReceivingBuiltTexts();
// The built texts of the rest of the library (BuiltStatements.cpp).
std::vector<BuiltText> LibraryBuiltTexts();

} // namespace builtsql
