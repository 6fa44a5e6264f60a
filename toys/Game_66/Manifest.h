#pragma once

#include "toys/kit/ToyManifest.h"

namespace Game_66 {

// The slicer, as the catalogue lists it.
extern const toykit::ToyManifest kManifest;

}  // namespace Game_66
