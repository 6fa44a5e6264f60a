/*
 * Gathers the toy's scene builder, tile picture, scripted player and tour into one catalogue
 * entry, initialised before any code runs.
 */
#include "toys/Game_42/Manifest.h"

#include "toys/Game_42/Scene.h"
#include "toys/Game_42/ScriptedPlayer.h"
#include "toys/Game_42/TilePicture.h"
#include "toys/Game_42/Tour.h"

namespace Game_42 {

constinit const toykit::ToyManifest kManifest{
    .scene = "Game_42",
    .title = "Hammer",
    .build = BuildScene,
    .tile = kTilePicture,
    .play = ScriptedMove,
    .tour = kTour,
};

}  // namespace Game_42
