#pragma once

#include <string>

#include "shell/home/ToyIcons.h"

// A toy's line in the home menu, as the scene table gives it beside the toy's scene.
struct ToyMenuEntry {
    // The name on the toy's tile.
    std::string displayName;
    // The toy raises "OnStressOut" and the play overlay shows the calm meter for it.
    bool feedsCalmMeter = false;
    // The picture on the tile.
    ToyIcon icon = ToyIcon::Star;
};
