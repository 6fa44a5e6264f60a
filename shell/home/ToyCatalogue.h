#pragma once

#include <string_view>
#include <vector>

#include "shell/home/ToyEntry.h"

// The toys of the home menu, in menu order. The app hands them over at start from its scene
// table; the shell never names a toy itself.
class ToyCatalogue {
public:
    static void Set(std::vector<ToyEntry> entries);
    static const std::vector<ToyEntry>& Entries();
    // By scene name; null when the catalogue has no such toy.
    static const ToyEntry* Find(std::string_view sceneName);

    // The lock policy of a free-to-play menu: every fifth toy, starting with the second (so one
    // of the first two is locked), waits behind a rewarded ad. `position` counts from 0.
    static bool LockedAt(size_t position) { return position % 5 == 1; }
    static std::string LockNameFor(std::string_view sceneName);
};
