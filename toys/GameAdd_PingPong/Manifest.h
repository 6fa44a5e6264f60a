#pragma once

#include "toys/kit/ToyManifest.h"

namespace GameAdd_PingPong {

// Table tennis against the computer, as the catalogue lists it.
extern const toykit::ToyManifest kManifest;

}  // namespace GameAdd_PingPong
