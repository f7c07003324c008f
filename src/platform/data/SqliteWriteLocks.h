#pragma once

#include <QByteArray>

struct sqlite3;
struct sqlite3_file;

namespace platform::sqlite {

// Which thread holds the write lock of each database file, for every SQLite connection of the
// process: the host's own ones included, which the layer never opened nor attached.
//
// A thin file layer (a VFS) over SQLite's default one is made the process's default once, when
// the library loads (InstallWriteLockWatch makes sure of it), so that every connection opened
// after that goes through it: it passes each file operation on unchanged and notes when a
// connection takes or gives back a file's write lock (in WAL mode the write slot of the shared
// memory index, otherwise the file's reserved lock and above). A connection opened before it
// was installed is not seen. Installing it keeps the library loaded until the process ends
// (files opened through it call its code until they close).
void InstallWriteLockWatch();

// The main database file of an open connection (its name and the file itself), as the watch
// knows it.
struct MainFile {
    QByteArray path;
    const sqlite3_file* file = nullptr;
};
MainFile MainFileOf(sqlite3* handle);

// A connection other than the one of Own, on the thread asking, holds the write lock of Own's
// file.
bool WriteLockHeldByOtherOnThisThread(const MainFile& own);

} // namespace platform::sqlite
