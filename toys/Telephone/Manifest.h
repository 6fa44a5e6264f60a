#pragma once

#include "toys/kit/ToyManifest.h"

namespace Telephone {

// The desk telephone, as the catalogue lists it.
extern const toykit::ToyManifest kManifest;

}  // namespace Telephone
