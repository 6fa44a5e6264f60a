#pragma once

#include "toys/kit/ToyManifest.h"

namespace Game_64 {

// The pop board, as the catalogue lists it.
extern const toykit::ToyManifest kManifest;

}  // namespace Game_64
