/*
 * Gathers the toy's builder, tile picture, scripted player and tour in one record, initialised
 * before any dynamic initialiser runs.
 */
#include "toys/Game_28/Manifest.h"

#include "toys/Game_28/Scene.h"
#include "toys/Game_28/ScriptedPlayer.h"
#include "toys/Game_28/TilePicture.h"
#include "toys/Game_28/Tour.h"

namespace Game_28 {

constinit const toykit::ToyManifest kManifest{
    .scene = "Game_28",
    .title = "Flower Petals",
    .build = BuildScene,
    .tile = kTilePicture,
    .play = ScriptedMove,
    .tour = kTour,
};

}  // namespace Game_28
