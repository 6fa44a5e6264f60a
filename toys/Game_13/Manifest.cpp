/*
 * Fills in the toy's manifest, tying its scene builder, tile picture, scripted player and tour to
 * one scene name.
 */
#include "toys/Game_13/Manifest.h"

#include "toys/Game_13/Scene.h"
#include "toys/Game_13/ScriptedPlayer.h"
#include "toys/Game_13/TilePicture.h"
#include "toys/Game_13/Tour.h"

namespace Game_13 {

// constinit rejects an initializer that would have to run at start-up, so other static
// initializers can read this one.
constinit const toykit::ToyManifest kManifest{
    .scene = "Game_13",
    .title = "Fireworks",
    .build = BuildScene,
    .tile = kTilePicture,
    .play = ScriptedMove,
    .tour = kTour,
};

}  // namespace Game_13
