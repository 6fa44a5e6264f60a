#pragma once

#include "toys/kit/ToyManifest.h"

namespace Game_39 {

// The domino run, as the catalogue lists it.
extern const toykit::ToyManifest kManifest;

}  // namespace Game_39
