#pragma once

#include "toys/kit/ToyManifest.h"

namespace Game_46 {

// The control cube, as the catalogue lists it.
extern const toykit::ToyManifest kManifest;

}  // namespace Game_46
