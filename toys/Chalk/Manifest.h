#pragma once

#include "toys/kit/ToyManifest.h"

namespace Chalk {

// The chalkboard, as the catalogue lists it.
extern const toykit::ToyManifest kManifest;

}  // namespace Chalk
