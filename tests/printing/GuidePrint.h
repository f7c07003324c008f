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

} // namespace printingtest
