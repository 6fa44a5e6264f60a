/*
 * Declares the piano's manifest, whose one definition is in Manifest.cpp.
 */
#pragma once

#include "toys/kit/ToyManifest.h"

namespace GameAdd_Piano {

extern const toykit::ToyManifest kManifest;

}  // namespace GameAdd_Piano
