#pragma once

#include "toys/kit/ToyManifest.h"

namespace Dice {

// The dice tray, as the catalogue lists it.
extern const toykit::ToyManifest kManifest;

}  // namespace Dice
