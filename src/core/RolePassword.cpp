/*
 * A password set through SetRolePassword wins even when empty; until one is set, each call reads
 * the environment variable again.
 */
#include "core/RolePassword.h"

#include <optional>

namespace plant {

namespace {

std::optional<QString>& configured() {
    static std::optional<QString> password;
    return password;
}

} // namespace

QString RolePassword() {
    if (configured())
        return *configured();
    return qEnvironmentVariable("PLANT_ROLE_PASSWORD");
}

void SetRolePassword(const QString& password) {
    configured() = password;
}

} // namespace plant
