#pragma once

#include "platform/data/Query.h"

#include <QString>
#include <QStringList>

namespace platform {

// A query for this text on the database of that name, kept on the calling thread for the next
// call with the same text: a routine that runs one statement over and over (once per printed
// item) runs it each time without making, reading and preparing it anew. The query comes closed,
// with the values of its last run still bound; the caller binds its own and opens or runs it,
// and is done with it before it asks for the same text again. A few texts are kept (the least
// recently asked for go first).
Query& KeptQuery(const QString& databaseName, const QStringList& lines);

} // namespace platform
