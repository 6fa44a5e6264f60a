#pragma once

#include "toys/kit/ToyManifest.h"

namespace Game_12 {

// The fidget spinner, as the catalogue lists it.
extern const toykit::ToyManifest kManifest;

}  // namespace Game_12
