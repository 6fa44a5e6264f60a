/*
 * Ties the toy's scene, tile, scripted player and tour into one constant, set at compile time so
 * start-up order cannot matter.
 */
#include "toys/Game_34/Manifest.h"

#include "toys/Game_34/Scene.h"
#include "toys/Game_34/ScriptedPlayer.h"
#include "toys/Game_34/TilePicture.h"
#include "toys/Game_34/Tour.h"

namespace Game_34 {

constinit const toykit::ToyManifest kManifest{
    .scene = "Game_34",
    .title = "Light Bulb Toss",
    .build = BuildScene,
    .tile = kTilePicture,
    .play = ScriptedMove,
    .tour = kTour,
};

}  // namespace Game_34
