#pragma once

#include "toys/kit/ToyManifest.h"

namespace Keyboard {

// The keyboard, as the catalogue lists it.
extern const toykit::ToyManifest kManifest;

}  // namespace Keyboard
