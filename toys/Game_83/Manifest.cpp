/*
 * Gathers the toy's builder, tile picture, scripted player and tour into one constant, initialised
 * at compile time because of constinit.
 */
#include "toys/Game_83/Manifest.h"

#include "toys/Game_83/Scene.h"
#include "toys/Game_83/ScriptedPlayer.h"
#include "toys/Game_83/TilePicture.h"
#include "toys/Game_83/Tour.h"

namespace Game_83 {

constinit const toykit::ToyManifest kManifest{
    .scene = "Game_83",
    .title = "Money Gun",
    .build = BuildScene,
    .tile = kTilePicture,
    .play = ScriptedMove,
    .tour = kTour,
};

}  // namespace Game_83
