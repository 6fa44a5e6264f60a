/*
 * Ties the toy's scene name to its builder, tile picture, scripted player and tour in one record
 * initialized at compile time.
 */
#include "toys/Game_39/Manifest.h"

#include "toys/Game_39/Scene.h"
#include "toys/Game_39/ScriptedPlayer.h"
#include "toys/Game_39/TilePicture.h"
#include "toys/Game_39/Tour.h"

namespace Game_39 {

constinit const toykit::ToyManifest kManifest{
    .scene = "Game_39",
    .title = "Dominoes",
    .build = BuildScene,
    .tile = kTilePicture,
    .play = ScriptedMove,
    .tour = kTour,
};

}  // namespace Game_39
