#pragma once

namespace plant {

// The connected user's rights on the screen's table, from the database's rights package:
// each flag set means the action is not allowed.
struct DireitosUsuario {
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};

// Reads the rights on the alias "Data_Base"; a database error propagates.
DireitosUsuario LeDireitosUsuario();

} // namespace plant
