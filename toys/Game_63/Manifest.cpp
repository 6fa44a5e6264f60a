/*
 * Ties the toy's scene name and title to its builder, tile, scripted player and tour, as a
 * constant-initialised catalogue entry.
 */
#include "toys/Game_63/Manifest.h"

#include "toys/Game_63/Scene.h"
#include "toys/Game_63/ScriptedPlayer.h"
#include "toys/Game_63/TilePicture.h"
#include "toys/Game_63/Tour.h"

namespace Game_63 {

constinit const toykit::ToyManifest kManifest{
    .scene = "Game_63",
    .title = "Pop-It Sheet",
    .build = BuildScene,
    .tile = kTilePicture,
    .play = ScriptedMove,
    .tour = kTour,
};

}  // namespace Game_63
