#pragma once

#include <QString>

struct sqlite3;

namespace platform {

// Sequences of the embedded plant database, as Oracle's behave: a number is never handed out
// twice and never given back by a rollback, and drawing one neither syncs the disk each time nor
// holds a lock that another session then waits on.
//
// Each process keeps a cache of numbers per sequence, reserved in one step (one small commit,
// synchronous) in a file of its own beside the database ("plant-sequences.db"), outside every
// session's transaction. A process that ends leaves the rest of its reserved numbers unused:
// gaps, never a reuse. PLANT_SEQUENCE of the database defines the sequences (name, increment)
// and their start: drawing never writes LAST_VALUE, and a LAST_VALUE set anew (set-up, demo
// data) restarts the sequence after it, as Oracle's restart does (so set it only upwards on a
// database in use).

// Draws the next number of Name (the exact upper-case name of its PLANT_SEQUENCE row) for the
// plant database the connection Handle is open on; Increment and Floor are the row's
// INCREMENT_BY and LAST_VALUE as the session sees them. Raises EDatabaseError when the
// reservation cannot be written.
qint64 DrawSequence(sqlite3* handle, const QString& name, qint64 increment, qint64 floor);

// Numbers reserved at a time.
constexpr qint64 kSequenceCache = 20;

// The last number of Name this process handed out on the database of Handle, or Floor when it
// handed out none (or only numbers at or below Floor).
qint64 LastDrawnSequence(sqlite3* handle, const QString& name, qint64 floor);

// The file that keeps the reservations of the plant database whose main file is MainFile.
QString SequenceFileOf(const QString& mainFile);

} // namespace platform
