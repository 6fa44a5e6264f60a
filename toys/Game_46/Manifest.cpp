/*
 * Gathers the scene, tile, scripted player and tour into one record. Being constinit, it is ready
 * before any dynamic initialiser runs.
 */
#include "toys/Game_46/Manifest.h"

#include "toys/Game_46/Scene.h"
#include "toys/Game_46/ScriptedPlayer.h"
#include "toys/Game_46/TilePicture.h"
#include "toys/Game_46/Tour.h"

namespace Game_46 {

constinit const toykit::ToyManifest kManifest{
    .scene = "Game_46",
    .title = "Fidget Cube",
    .build = BuildScene,
    .tile = kTilePicture,
    .play = ScriptedMove,
    .tour = kTour,
};

}  // namespace Game_46
