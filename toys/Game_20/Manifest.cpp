/*
 * Ties the slime's scene builder, tile picture, scripted move and tour text together in one
 * constant record, initialised at compile time.
 */
#include "toys/Game_20/Manifest.h"

#include "toys/Game_20/Scene.h"
#include "toys/Game_20/ScriptedPlayer.h"
#include "toys/Game_20/TilePicture.h"
#include "toys/Game_20/Tour.h"

namespace Game_20 {

constinit const toykit::ToyManifest kManifest{
    .scene = "Game_20",
    .title = "Slime",
    .build = BuildScene,
    .tile = kTilePicture,
    .play = ScriptedMove,
    .tour = kTour,
};

}  // namespace Game_20
