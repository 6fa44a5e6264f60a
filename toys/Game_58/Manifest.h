#pragma once

#include "toys/kit/ToyManifest.h"

namespace Game_58 {

// The squishy stress ball, as the catalogue lists it.
extern const toykit::ToyManifest kManifest;

}  // namespace Game_58
