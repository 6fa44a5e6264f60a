/*
 * Lets other code name the toy's manifest without its parts' headers.
 */
#pragma once

#include "toys/kit/ToyManifest.h"

namespace Game_Piano {

extern const toykit::ToyManifest kManifest;

}  // namespace Game_Piano
