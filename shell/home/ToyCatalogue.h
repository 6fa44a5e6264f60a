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

    // The lock policy of a free-to-play menu: every fifth toy (the 5th, the 10th, ...) waits
    // behind a rewarded ad, so the toys a new player sees first are all open. `position` counts
    // from 0.
    static bool LockedAt(size_t position) { return position % 5 == 4; }
    static std::string LockNameFor(std::string_view sceneName);
};
