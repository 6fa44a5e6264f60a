/*
 * Gathers the toy's scene builder, tile picture, scripted player and tour into one record,
 * initialised before any dynamic initialiser runs.
 */
#include "toys/Game_26/Manifest.h"

#include "toys/Game_26/Scene.h"
#include "toys/Game_26/ScriptedPlayer.h"
#include "toys/Game_26/TilePicture.h"
#include "toys/Game_26/Tour.h"

namespace Game_26 {

constinit const toykit::ToyManifest kManifest{
    .scene = "Game_26",
    .title = "Plate Smash",
    .build = BuildScene,
    .tile = kTilePicture,
    .play = ScriptedMove,
    .tour = kTour,
};

}  // namespace Game_26
