/*
 * Ties the toy's scene builder, tile picture, scripted move and tour text together in one constant
 * record, initialised at compile time.
 */
#include "toys/Game_16/Manifest.h"

#include "toys/Game_16/Scene.h"
#include "toys/Game_16/ScriptedPlayer.h"
#include "toys/Game_16/TilePicture.h"
#include "toys/Game_16/Tour.h"

namespace Game_16 {

constinit const toykit::ToyManifest kManifest{
    .scene = "Game_16",
    .title = "Nature Sounds",
    .build = BuildScene,
    .tile = kTilePicture,
    .play = ScriptedMove,
    .tour = kTour,
};

}  // namespace Game_16
