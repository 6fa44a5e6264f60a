#pragma once

#include "toys/kit/ToyManifest.h"

namespace Game_72 {

// The zipper, as the catalogue lists it.
extern const toykit::ToyManifest kManifest;

}  // namespace Game_72
