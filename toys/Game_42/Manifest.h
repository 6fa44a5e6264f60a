#pragma once

#include "toys/kit/ToyManifest.h"

namespace Game_42 {

// The hammer and rusty nails, as the catalogue lists it.
extern const toykit::ToyManifest kManifest;

}  // namespace Game_42
