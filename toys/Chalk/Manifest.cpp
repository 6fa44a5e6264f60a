/*
 * Ties the scene builder, tile picture, scripted player and tour into one constant, initialised at
 * compile time by constinit.
 */
#include "toys/Chalk/Manifest.h"

#include "toys/Chalk/Scene.h"
#include "toys/Chalk/ScriptedPlayer.h"
#include "toys/Chalk/TilePicture.h"
#include "toys/Chalk/Tour.h"

namespace Chalk {

constinit const toykit::ToyManifest kManifest{
    .scene = "Chalk",
    .title = "Chalkboard",
    .build = BuildScene,
    .tile = kTilePicture,
    .play = ScriptedMove,
    .tour = kTour,
};

}  // namespace Chalk
