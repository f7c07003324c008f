#pragma once

#include <functional>
#include <mutex>

namespace platform {

// The once-per-load guard of a start-up step. run() runs the step's start the first time only;
// later calls return at once until reset() (the step's counterpart at unload) or undo() restores
// the guard. A start that throws leaves the guard open, so that the next run tries again. Calls
// are serialized by the guard's own lock.
class OncePerLoad {
public:
    void run(const std::function<void()>& start);
    void reset();
    // Runs `stop` and restores the guard, under the same lock.
    void undo(const std::function<void()>& stop);

private:
    std::mutex mutex_;
    bool ran_ = false;
};

} // namespace platform
