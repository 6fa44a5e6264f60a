#pragma once

#include "toys/kit/ToyManifest.h"

namespace MirrorGlass {

// The mirror room, as the catalogue lists it.
extern const toykit::ToyManifest kManifest;

}  // namespace MirrorGlass
