#pragma once

#include "toys/kit/ToyManifest.h"

namespace Game_37 {

// The breathing guide, as the catalogue lists it.
extern const toykit::ToyManifest kManifest;

}  // namespace Game_37
