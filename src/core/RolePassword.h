#pragma once

#include <QString>

namespace plant {

// The password of the application role VORKA_USER, a setting of the installation shared by the
// library's own connections and the webhook connection. It comes from the environment variable
// PLANT_ROLE_PASSWORD of the host process unless the host set it with SetRolePassword. The
// statement that carries it is marked secret: it is never logged or shown.
QString RolePassword();
void SetRolePassword(const QString& password);

} // namespace plant
