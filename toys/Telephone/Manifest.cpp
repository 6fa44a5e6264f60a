/*
 * Gathers the toy's scene builder, tile picture, scripted player and tour into one record,
 * initialised at compile time through constinit.
 */
#include "toys/Telephone/Manifest.h"

#include "toys/Telephone/Scene.h"
#include "toys/Telephone/ScriptedPlayer.h"
#include "toys/Telephone/TilePicture.h"
#include "toys/Telephone/Tour.h"

namespace Telephone {

constinit const toykit::ToyManifest kManifest{
    .scene = "Telephone",
    .title = "Telephone",
    .build = BuildScene,
    .tile = kTilePicture,
    .play = ScriptedMove,
    .tour = kTour,
};

}  // namespace Telephone
