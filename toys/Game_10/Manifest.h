#pragma once

#include "toys/kit/ToyManifest.h"

namespace Game_10 {

// The teeth-care chair, as the catalogue lists it.
extern const toykit::ToyManifest kManifest;

}  // namespace Game_10
