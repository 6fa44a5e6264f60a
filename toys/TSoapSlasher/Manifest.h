#pragma once

#include "toys/kit/ToyManifest.h"

namespace TSoapSlasher {

// The soap bar, as the catalogue lists it.
extern const toykit::ToyManifest kManifest;

}  // namespace TSoapSlasher
