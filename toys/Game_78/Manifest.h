#pragma once

#include "toys/kit/ToyManifest.h"

namespace Game_78 {

// The screw, as the catalogue lists it.
extern const toykit::ToyManifest kManifest;

}  // namespace Game_78
