/*
 * Fills in the toy's manifest from constants and function addresses alone, which constinit
 * demands: a value computed at run time would not compile.
 */
#include "toys/Game_64/Manifest.h"

#include "toys/Game_64/Scene.h"
#include "toys/Game_64/ScriptedPlayer.h"
#include "toys/Game_64/TilePicture.h"
#include "toys/Game_64/Tour.h"

namespace Game_64 {

constinit const toykit::ToyManifest kManifest{
    .scene = "Game_64",
    .title = "Pop Board",
    .build = BuildScene,
    .tile = kTilePicture,
    .play = ScriptedMove,
    .tour = kTour,
};

}  // namespace Game_64
