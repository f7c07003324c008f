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

// The built texts whose builders can be reached from here, each variant its builder makes.
std::vector<BuiltText> BuiltTexts();

} // namespace builtsql
