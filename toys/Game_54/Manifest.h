#pragma once

#include "toys/kit/ToyManifest.h"

namespace Game_54 {

// The balloon pump, as the catalogue lists it.
extern const toykit::ToyManifest kManifest;

}  // namespace Game_54
