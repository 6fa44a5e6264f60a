#pragma once

#include "toys/kit/ToyManifest.h"

namespace TempleBlock {

// The temple block, as the catalogue lists it.
extern const toykit::ToyManifest kManifest;

}  // namespace TempleBlock
