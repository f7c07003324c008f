#include <gtest/gtest.h>

#include "library/LibraryStartup.h"

TEST(LibraryStartup, RunsOnceAtLoadAndAgainAfterShutdown) {
    EXPECT_TRUE(plant::libraryStarted());
    plant::runLibraryShutdown();
    EXPECT_FALSE(plant::libraryStarted());
    plant::runLibraryStartup();
    plant::runLibraryStartup();
    EXPECT_TRUE(plant::libraryStarted());
}
