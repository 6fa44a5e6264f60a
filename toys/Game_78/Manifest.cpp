/*
 * Gathers the toy's scene, tile, scripted player and tour into one constant, which constinit
 * guarantees is ready before any run-time initialiser.
 */
#include "toys/Game_78/Manifest.h"

#include "toys/Game_78/Scene.h"
#include "toys/Game_78/ScriptedPlayer.h"
#include "toys/Game_78/TilePicture.h"
#include "toys/Game_78/Tour.h"

namespace Game_78 {

constinit const toykit::ToyManifest kManifest{
    .scene = "Game_78",
    .title = "Screw",
    .build = BuildScene,
    .tile = kTilePicture,
    .play = ScriptedMove,
    .tour = kTour,
};

}  // namespace Game_78
