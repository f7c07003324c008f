#pragma once

namespace plant {

// Stand-ins, for the embedded SQLite plant database, of the packages the library core calls
// that the data layer does not provide: the accounting-inconsistency package and the label
// layout usage procedure. Names already registered (by a test) are left as they are.
void RegisterCorePackageStandIns();

} // namespace plant
