#pragma once

#include "toys/kit/ToyManifest.h"

namespace Plug {

// The plugs on cables, as the catalogue lists it.
extern const toykit::ToyManifest kManifest;

}  // namespace Plug
