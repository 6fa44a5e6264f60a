/*
 * This constant ties the toy's scene builder, tile, scripted player and tour together; constinit
 * guarantees it needs no start-up code.
 */
#include "toys/FireExti/Manifest.h"

#include "toys/FireExti/Scene.h"
#include "toys/FireExti/ScriptedPlayer.h"
#include "toys/FireExti/TilePicture.h"
#include "toys/FireExti/Tour.h"

namespace FireExti {

constinit const toykit::ToyManifest kManifest{
    .scene = "FireExti",
    .title = "Fire Extinguisher",
    .build = BuildScene,
    .tile = kTilePicture,
    .play = ScriptedMove,
    .tour = kTour,
};

}  // namespace FireExti
