#pragma once

#include "toys/kit/ToyManifest.h"

namespace Game_92 {

// The hair clipper, as the catalogue lists it.
extern const toykit::ToyManifest kManifest;

}  // namespace Game_92
