/*
 * Gathers the toy's scene builder, tile picture, scripted player and tour into one record, which
 * constinit requires to be initialised before any code runs.
 */
#include "toys/Game_92/Manifest.h"

#include "toys/Game_92/Scene.h"
#include "toys/Game_92/ScriptedPlayer.h"
#include "toys/Game_92/TilePicture.h"
#include "toys/Game_92/Tour.h"

namespace Game_92 {

constinit const toykit::ToyManifest kManifest{
    .scene = "Game_92",
    .title = "Hair Clipper",
    .build = BuildScene,
    .tile = kTilePicture,
    .play = ScriptedMove,
    .tour = kTour,
};

}  // namespace Game_92
