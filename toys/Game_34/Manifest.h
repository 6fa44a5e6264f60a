#pragma once

#include "toys/kit/ToyManifest.h"

namespace Game_34 {

// The light bulb toss, as the catalogue lists it.
extern const toykit::ToyManifest kManifest;

}  // namespace Game_34
