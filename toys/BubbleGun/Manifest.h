#pragma once

#include "toys/kit/ToyManifest.h"

namespace BubbleGun {

// The bubble gun, as the catalogue lists it.
extern const toykit::ToyManifest kManifest;

}  // namespace BubbleGun
