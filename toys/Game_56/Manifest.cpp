/*
 * Gathers the toy's scene builder, tile, scripted player and tour into one record,
 * constant-initialised so no other static initialiser sees it half-built.
 */
#include "toys/Game_56/Manifest.h"

#include "toys/Game_56/Scene.h"
#include "toys/Game_56/ScriptedPlayer.h"
#include "toys/Game_56/TilePicture.h"
#include "toys/Game_56/Tour.h"

namespace Game_56 {

constinit const toykit::ToyManifest kManifest{
    .scene = "Game_56",
    .title = "Balloon Wall",
    .build = BuildScene,
    .tile = kTilePicture,
    .play = ScriptedMove,
    .tour = kTour,
};

}  // namespace Game_56
