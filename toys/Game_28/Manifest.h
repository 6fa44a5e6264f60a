#pragma once

#include "toys/kit/ToyManifest.h"

namespace Game_28 {

// The flower petals, as the catalogue lists it.
extern const toykit::ToyManifest kManifest;

}  // namespace Game_28
