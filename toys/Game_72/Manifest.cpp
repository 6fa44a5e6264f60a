/*
 * Gathers the toy's scene builder, tile picture, scripted player and demo tour into one record,
 * initialised at compile time.
 */
#include "toys/Game_72/Manifest.h"

#include "toys/Game_72/Scene.h"
#include "toys/Game_72/ScriptedPlayer.h"
#include "toys/Game_72/TilePicture.h"
#include "toys/Game_72/Tour.h"

namespace Game_72 {

constinit const toykit::ToyManifest kManifest{
    .scene = "Game_72",
    .title = "Zipper",
    .build = BuildScene,
    .tile = kTilePicture,
    .play = ScriptedMove,
    .tour = kTour,
};

}  // namespace Game_72
