#pragma once

#include "toys/kit/ToyManifest.h"

namespace Game_49 {

// The pinball table, as the catalogue lists it.
extern const toykit::ToyManifest kManifest;

}  // namespace Game_49
