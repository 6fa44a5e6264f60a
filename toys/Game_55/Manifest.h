#pragma once

#include "toys/kit/ToyManifest.h"

namespace Game_55 {

// The glass pane, as the catalogue lists it.
extern const toykit::ToyManifest kManifest;

}  // namespace Game_55
