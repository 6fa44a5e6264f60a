/*
 * Gathers the toy's scene builder, tile picture, scripted player and tour into one constant, which
 * constinit keeps from needing run-time initialisation.
 */
#include "toys/Game_74/Manifest.h"

#include "toys/Game_74/Scene.h"
#include "toys/Game_74/ScriptedPlayer.h"
#include "toys/Game_74/TilePicture.h"
#include "toys/Game_74/Tour.h"

namespace Game_74 {

constinit const toykit::ToyManifest kManifest{
    .scene = "Game_74",
    .title = "Button Board",
    .build = BuildScene,
    .tile = kTilePicture,
    .play = ScriptedMove,
    .tour = kTour,
};

}  // namespace Game_74
