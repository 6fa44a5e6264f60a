/*
 * Declares the one constant through which the toy is reached.
 */
#pragma once

#include "toys/kit/ToyManifest.h"

namespace Game_51 {

extern const toykit::ToyManifest kManifest;

}  // namespace Game_51
