#pragma once

#include "toys/kit/ToyManifest.h"

namespace GameAdd_Candy {

// The candy-cutting challenge, as the catalogue lists it.
extern const toykit::ToyManifest kManifest;

}  // namespace GameAdd_Candy
