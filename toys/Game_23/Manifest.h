#pragma once

#include "toys/kit/ToyManifest.h"

namespace Game_23 {

// The snooker table, as the catalogue lists it.
extern const toykit::ToyManifest kManifest;

}  // namespace Game_23
