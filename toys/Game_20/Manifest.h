#pragma once

#include "toys/kit/ToyManifest.h"

namespace Game_20 {

// The slime dent toy, as the catalogue lists it.
extern const toykit::ToyManifest kManifest;

}  // namespace Game_20
