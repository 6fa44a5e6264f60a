#pragma once

#include <string>

#include "platform/ui/sprites/SdfPicture.h"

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
    // The picture on its tile, drawn by the toy; the shell frames it (ToyIcons).
    tb::SdfPicture picture;

    bool Locked() const { return !lockName.empty(); }
};
