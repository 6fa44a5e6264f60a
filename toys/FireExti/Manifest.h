#pragma once

#include "toys/kit/ToyManifest.h"

namespace FireExti {

// The fire extinguisher, as the catalogue lists it.
extern const toykit::ToyManifest kManifest;

}  // namespace FireExti
