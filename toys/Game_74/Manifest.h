#pragma once

#include "toys/kit/ToyManifest.h"

namespace Game_74 {

// The button board, as the catalogue lists it.
extern const toykit::ToyManifest kManifest;

}  // namespace Game_74
