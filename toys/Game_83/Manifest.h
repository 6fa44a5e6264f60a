#pragma once

#include "toys/kit/ToyManifest.h"

namespace Game_83 {

// The money gun, as the catalogue lists it.
extern const toykit::ToyManifest kManifest;

}  // namespace Game_83
