#pragma once

#include "toys/kit/ToyManifest.h"

namespace GameAdd_Fluid {

// The fluid to stir, as the catalogue lists it.
extern const toykit::ToyManifest kManifest;

}  // namespace GameAdd_Fluid
