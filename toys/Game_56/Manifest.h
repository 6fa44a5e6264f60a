#pragma once

#include "toys/kit/ToyManifest.h"

namespace Game_56 {

// The balloon wall, as the catalogue lists it.
extern const toykit::ToyManifest kManifest;

}  // namespace Game_56
