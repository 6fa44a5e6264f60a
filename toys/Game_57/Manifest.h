#pragma once

#include "toys/kit/ToyManifest.h"

namespace Game_57 {

// The pop-it shapes, as the catalogue lists it.
extern const toykit::ToyManifest kManifest;

}  // namespace Game_57
