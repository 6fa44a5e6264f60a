#pragma once

#include "toys/kit/ToyManifest.h"

namespace Game_38 {

// The card pairs, as the catalogue lists it.
extern const toykit::ToyManifest kManifest;

}  // namespace Game_38
