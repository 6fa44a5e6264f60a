#pragma once

#include "toys/kit/ToyManifest.h"

namespace Game_21 {

// The bubble wrap and its crushing room, as the catalogue lists them.
extern const toykit::ToyManifest kManifest;

}  // namespace Game_21
