#pragma once

#include "toys/kit/ToyManifest.h"

namespace Game_26 {

// The plate smash, as the catalogue lists it.
extern const toykit::ToyManifest kManifest;

}  // namespace Game_26
