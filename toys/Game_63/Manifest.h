#pragma once

#include "toys/kit/ToyManifest.h"

namespace Game_63 {

// The pop-it sheet, as the catalogue lists it.
extern const toykit::ToyManifest kManifest;

}  // namespace Game_63
