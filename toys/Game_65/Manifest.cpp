/*
 * Gathers the toy's scene builder, tile picture, scripted player and tour into one constant.
 */
#include "toys/Game_65/Manifest.h"

#include "toys/Game_65/Scene.h"
#include "toys/Game_65/ScriptedPlayer.h"
#include "toys/Game_65/TilePicture.h"
#include "toys/Game_65/Tour.h"

namespace Game_65 {

// constinit has it filled in before any run-time initialiser can read it.
constinit const toykit::ToyManifest kManifest{
    .scene = "Game_65",
    .title = "Shredder",
    .build = BuildScene,
    .tile = kTilePicture,
    .play = ScriptedMove,
    .tour = kTour,
};

}  // namespace Game_65
