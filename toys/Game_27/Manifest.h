#pragma once

#include "toys/kit/ToyManifest.h"

namespace Game_27 {

// The number slide puzzle, as the catalogue lists it.
extern const toykit::ToyManifest kManifest;

}  // namespace Game_27
