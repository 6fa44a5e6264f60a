/*
 * Gathers the toy's entry points into one record, constinit so that it is ready before any
 * start-up code runs.
 */
#include "toys/Game_10/Manifest.h"

#include "toys/Game_10/Scene.h"
#include "toys/Game_10/ScriptedPlayer.h"
#include "toys/Game_10/TilePicture.h"
#include "toys/Game_10/Tour.h"

namespace Game_10 {

constinit const toykit::ToyManifest kManifest{
    .scene = "Game_10",
    .title = "Teeth Care",
    .build = BuildScene,
    .tile = kTilePicture,
    .play = ScriptedMove,
    .tour = kTour,
};

}  // namespace Game_10
