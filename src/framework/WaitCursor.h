#pragma once

#include <QApplication>

namespace plant {

// The database-wait cursor for the length of a scope: shown when made, restored when the
// scope ends, also by an exception.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace plant
