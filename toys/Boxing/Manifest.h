#pragma once

#include "toys/kit/ToyManifest.h"

namespace Boxing {

// The boxing target, as the catalogue lists it.
extern const toykit::ToyManifest kManifest;

}  // namespace Boxing
