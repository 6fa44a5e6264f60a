/*
 * Ties the toy's builder, tile picture, scripted player and demo tour into one constant record for
 * the catalogue.
 */
#include "toys/Game_23/Manifest.h"

#include "toys/Game_23/Scene.h"
#include "toys/Game_23/ScriptedPlayer.h"
#include "toys/Game_23/TilePicture.h"
#include "toys/Game_23/Tour.h"

namespace Game_23 {

constinit const toykit::ToyManifest kManifest{
    .scene = "Game_23",
    .title = "Snooker",
    .build = BuildScene,
    .tile = kTilePicture,
    .play = ScriptedMove,
    .tour = kTour,
};

}  // namespace Game_23
