#pragma once

#include "toys/kit/ToyManifest.h"

namespace Game_65 {

// The shredder, as the catalogue lists it.
extern const toykit::ToyManifest kManifest;

}  // namespace Game_65
