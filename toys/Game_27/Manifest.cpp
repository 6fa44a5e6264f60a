/*
 * Gathers the toy's scene builder, tile picture, scripted player and tour into the one record
 * other code reads.
 */
#include "toys/Game_27/Manifest.h"

#include "toys/Game_27/Scene.h"
#include "toys/Game_27/ScriptedPlayer.h"
#include "toys/Game_27/TilePicture.h"
#include "toys/Game_27/Tour.h"

namespace Game_27 {

// constinit has it ready before any static initialiser runs.
constinit const toykit::ToyManifest kManifest{
    .scene = "Game_27",
    .title = "Slide Puzzle",
    .build = BuildScene,
    .tile = kTilePicture,
    .play = ScriptedMove,
    .tour = kTour,
};

}  // namespace Game_27
