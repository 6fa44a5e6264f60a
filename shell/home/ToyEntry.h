#pragma once

#include <string>

#include "shell/home/ToyIcons.h"

// One toy of the home menu: what its tile shows and what its launch button does.
struct ToyEntry {
    std::string displayName;
    // The toy's namespace, which is its scene name and its name in analytics.
    std::string sceneName;
    // The scene's build index, or -1 to load it by name.
    int buildIndex = -1;
    bool feedsCalmMeter = false;
    // The stored-preference key of its rewarded unlock; empty when the toy is open to all.
    std::string lockName;
    ToyIcon icon = ToyIcon::Star;

    bool Locked() const { return !lockName.empty(); }
};
