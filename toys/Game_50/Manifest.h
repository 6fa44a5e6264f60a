#pragma once

#include "toys/kit/ToyManifest.h"

namespace Game_50 {

// The crocodile dentist, as the catalogue lists it.
extern const toykit::ToyManifest kManifest;

}  // namespace Game_50
