#pragma once

#include "InspectionHost.h"

#include <dlfcn.h>

namespace printingtest {

// Calls a print export as the host does: looked up by its name in the loaded program.
inline void CallExport(InspectionHost& host, const char* exportName) {
    auto* routine = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_DEFAULT, exportName));
    ASSERT_NE(routine, nullptr) << exportName;
    routine(&host.formVariable());
}

// Some line of the page holds the text.
inline bool PageContains(const platform::TextPage& page, const QString& text) {
    for (int line = 1; line <= page.LineCount(); ++line) {
        if (page.Line(line).contains(text))
            return true;
    }
    return false;
}

// Items From..To (ProductName, 1.234,500 kg, 12 boxes) on the Moskel guide form, one a line
// from FirstLine: description 5, weight 76, quantity 96, package kind 115.
inline void MoskelFormItems(ExpectedPage& page, int firstLine, int from, int to) {
    for (int i = from; i <= to; ++i) {
        const int line = firstLine + i - from;
        page.at(line, 5, ProductName(i))
            .at(line, 76, RightAligned("1.234,500", 15))
            .at(line, 96, RightAligned("12,00", 9))
            .at(line, 115, "CAIXA");
    }
}

} // namespace printingtest
