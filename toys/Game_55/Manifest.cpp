/*
 * Gathers the toy's entry points and catalogue data in one constant, initialised before any
 * run-time initialiser could read it.
 */
#include "toys/Game_55/Manifest.h"

#include "toys/Game_55/Scene.h"
#include "toys/Game_55/ScriptedPlayer.h"
#include "toys/Game_55/TilePicture.h"
#include "toys/Game_55/Tour.h"

namespace Game_55 {

constinit const toykit::ToyManifest kManifest{
    .scene = "Game_55",
    .title = "Glass Pane",
    .build = BuildScene,
    .tile = kTilePicture,
    .play = ScriptedMove,
    .tour = kTour,
};

}  // namespace Game_55
