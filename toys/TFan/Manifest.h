#pragma once

#include "toys/kit/ToyManifest.h"

namespace TFan {

// The desk fan, as the catalogue lists it.
extern const toykit::ToyManifest kManifest;

}  // namespace TFan
