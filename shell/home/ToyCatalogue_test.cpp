/*
 * Checks the lock rule over sixteen positions, enough to show the first lock and two repeats five
 * places apart.
 */
#include "shell/home/ToyCatalogue.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(ToyCatalogue, EveryFifthPositionCountingFromTheFifthIsLocked) {
    std::vector<size_t> locked;
    for (size_t position = 0; position < 16; ++position) {
        if (ToyCatalogue::LockedAt(position)) locked.push_back(position);
    }
    EXPECT_EQ(locked, (std::vector<size_t>{4, 9, 14})) << "positions count from 0";
}

}  // namespace
