#pragma once

#include "toys/kit/ToyManifest.h"

namespace Game_82 {

// The squishy toys, as the catalogue lists it.
extern const toykit::ToyManifest kManifest;

}  // namespace Game_82
