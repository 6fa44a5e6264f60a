#pragma once

#include "toys/kit/ToyManifest.h"

namespace Game_70 {

// The plunger spinner, as the catalogue lists it.
extern const toykit::ToyManifest kManifest;

}  // namespace Game_70
