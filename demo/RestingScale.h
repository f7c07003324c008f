#pragma once

#include "support/PseudoTerminal.h"

#include <QByteArray>
#include <chrono>
#include <stop_token>
#include <thread>

namespace host {

// While it lives, a serial scale at rest on Terminal: it sends Frame every IntervalMs, from a
// thread of its own, as a real scale streams its weight. A screen that looks for its scale on
// the port waits for those frames on the user-interface thread. Frames the other side leaves
// unread are dropped, so the scale never waits for it.
class RestingScale {
public:
    RestingScale(const devicetest::PseudoTerminal& terminal, QByteArray frame, int intervalMs = 50)
        : thread_([&terminal, frame = std::move(frame), intervalMs](std::stop_token stop) {
              while (!stop.stop_requested()) {
                  terminal.offer(frame);
                  std::this_thread::sleep_for(std::chrono::milliseconds(intervalMs));
              }
          }) {}

private:
    std::jthread thread_;
};

} // namespace host
