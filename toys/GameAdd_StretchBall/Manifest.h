#pragma once

#include "toys/kit/ToyManifest.h"

namespace GameAdd_StretchBall {

// The stretch ball, as the catalogue lists it.
extern const toykit::ToyManifest kManifest;

}  // namespace GameAdd_StretchBall
