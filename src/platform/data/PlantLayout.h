#pragma once

class QSqlDatabase;

namespace platform {

// Raises EDatabaseError, naming the file, when Connection's file is a plant database of the
// former layout (a file per schema, attached, whose list of schemas names each one's file): that
// layout is no longer read, and its files are left as they are. Any other file passes.
void RefuseFormerPlantLayout(QSqlDatabase& connection);

} // namespace platform
