#pragma once

#include "toys/kit/ToyManifest.h"

namespace Game_36 {

// The pen clicker, as the catalogue lists it.
extern const toykit::ToyManifest kManifest;

}  // namespace Game_36
