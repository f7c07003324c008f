/*
 * Runs a start-up step once until the guard is reopened; the mutex stays held during the callback,
 * so the callback must not call the same object.
 */
#include "platform/base/OncePerLoad.h"

namespace platform {

void OncePerLoad::run(const std::function<void()>& start) {
    std::lock_guard lock(mutex_);
    if (ran_)
        return;
    start();
    ran_ = true;
}

void OncePerLoad::reset() {
    std::lock_guard lock(mutex_);
    ran_ = false;
}

void OncePerLoad::undo(const std::function<void()>& stop) {
    std::lock_guard lock(mutex_);
    // A stop that throws leaves the guard closed.
    stop();
    ran_ = false;
}

} // namespace platform
