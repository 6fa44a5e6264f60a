#pragma once

#include "toys/kit/ToyManifest.h"

namespace Game_PopItDice {

// The pop-it dice duel, as the catalogue lists it.
extern const toykit::ToyManifest kManifest;

}  // namespace Game_PopItDice
