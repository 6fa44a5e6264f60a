#pragma once

#include "toys/kit/ToyManifest.h"

namespace GameAdd_Football {

// The penalty kick, as the catalogue lists it.
extern const toykit::ToyManifest kManifest;

}  // namespace GameAdd_Football
