/*
 * Checks a guard that lets a step run once, and the ways it opens again: reset, undo and a start
 * that throws. Counters captured by reference show how often the steps ran.
 */
#include "platform/base/OncePerLoad.h"

#include <gtest/gtest.h>
#include <stdexcept>

using platform::OncePerLoad;

TEST(OncePerLoad, StartsOnceUntilResetOrUndone) {
    OncePerLoad guard;
    int starts = 0;
    int stops = 0;
    const auto start = [&] { ++starts; };
    guard.run(start);
    guard.run(start);
    EXPECT_EQ(starts, 1) << "a second run in the same load returns at once";
    guard.reset();
    EXPECT_EQ(stops, 0) << "the counterpart at unload only restores the guard";
    guard.run(start);
    EXPECT_EQ(starts, 2);
    guard.undo([&] { ++stops; });
    EXPECT_EQ(stops, 1);
    guard.run(start);
    EXPECT_EQ(starts, 3) << "after an undo the step starts again";
}

TEST(OncePerLoad, AStartThatThrowsLeavesTheGuardOpen) {
    OncePerLoad guard;
    int starts = 0;
    // The count goes up before the throw, so the failed run leaves starts at 1 and the retry makes
    // it 2.
    EXPECT_THROW(guard.run([&] {
        ++starts;
        throw std::runtime_error("registry unavailable");
    }),
                 std::runtime_error);
    guard.run([&] { ++starts; });
    EXPECT_EQ(starts, 2);
    guard.run([&] { ++starts; });
    EXPECT_EQ(starts, 2);
}
