#pragma once

#include "toys/kit/ToyManifest.h"

namespace Game_59 {

// The aquarium, as the catalogue lists it.
extern const toykit::ToyManifest kManifest;

}  // namespace Game_59
