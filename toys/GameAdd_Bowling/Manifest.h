#pragma once

#include "toys/kit/ToyManifest.h"

namespace GameAdd_Bowling {

// The bowling lane, as the catalogue lists it.
extern const toykit::ToyManifest kManifest;

}  // namespace GameAdd_Bowling
