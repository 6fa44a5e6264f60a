#pragma once

#include "toys/kit/ToyManifest.h"

namespace Game_67 {

// The pencil box and the colour strip, as the catalogue lists them: two toys of one folder.
extern const toykit::ToyManifest kManifest;
extern const toykit::ToyManifest kStripManifest;

}  // namespace Game_67
