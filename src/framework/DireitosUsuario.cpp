/*
 * Fetches three flags from the database in one query and converts them, with exactly 1 meaning
 * forbidden.
 */
#include "framework/DireitosUsuario.h"

#include "core/DataBaseAlias.h"
#include "platform/data/Query.h"

namespace plant {

DireitosUsuario LeDireitosUsuario() {
    platform::Query query(kDataBase);
    // NVL turns a missing flag into 0, which leaves the action allowed. DUAL supplies one row, so
    // the fields can be read without an empty check.
    query.SQL().Add(QStringLiteral("SELECT NVL(vorka.pkg_vorka.get_NO_INSERT,0) NO_INSERT, "
                                   "NVL(vorka.pkg_vorka.get_NO_UPDATE,0) NO_UPDATE, "
                                   "NVL(vorka.pkg_vorka.get_NO_DELETE,0) NO_DELETE from DUAL"));
    query.Open();
    DireitosUsuario rights;
    rights.NO_Insert = query.FieldByName(QStringLiteral("NO_INSERT")).AsInteger() == 1;
    rights.NO_Update = query.FieldByName(QStringLiteral("NO_UPDATE")).AsInteger() == 1;
    rights.NO_Delete = query.FieldByName(QStringLiteral("NO_DELETE")).AsInteger() == 1;
    return rights;
}

} // namespace plant
