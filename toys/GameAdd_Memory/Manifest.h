#pragma once

#include "toys/kit/ToyManifest.h"

namespace GameAdd_Memory {

// The memory cards, as the catalogue lists them.
extern const toykit::ToyManifest kManifest;

}  // namespace GameAdd_Memory
