#pragma once

#include "toys/kit/ToyManifest.h"

namespace Game_13 {

// The fireworks, as the catalogue lists it.
extern const toykit::ToyManifest kManifest;

}  // namespace Game_13
