#pragma once

namespace plant::services {

// Removes the registrations of the outside services other than the transport-management
// service (trip monitoring, freight payment, the registered-only services). For the tests and
// tools that look at the transport-management bindings alone; the library never calls it.
void unregisterOtherServices();

} // namespace plant::services
