/*
 * Starts the library twice after a shutdown; the second start leaves it started, ready for later
 * tests.
 */
#include "library/LibraryStartup.h"

#include <gtest/gtest.h>

TEST(LibraryStartup, RunsOnceAtLoadAndAgainAfterShutdown) {
    EXPECT_TRUE(plant::libraryStarted());
    plant::runLibraryShutdown();
    EXPECT_FALSE(plant::libraryStarted());
    plant::runLibraryStartup();
    plant::runLibraryStartup();
    EXPECT_TRUE(plant::libraryStarted());
}
