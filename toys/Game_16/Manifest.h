#pragma once

#include "toys/kit/ToyManifest.h"

namespace Game_16 {

// The ambient mixer, as the catalogue lists it.
extern const toykit::ToyManifest kManifest;

}  // namespace Game_16
