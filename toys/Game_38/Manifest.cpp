/*
 * Gathers the toy's scene builder, tile picture, scripted move and tour into one record,
 * constant-initialised so it is ready before any dynamic initialiser runs.
 */
#include "toys/Game_38/Manifest.h"

#include "toys/Game_38/Scene.h"
#include "toys/Game_38/ScriptedPlayer.h"
#include "toys/Game_38/TilePicture.h"
#include "toys/Game_38/Tour.h"

namespace Game_38 {

constinit const toykit::ToyManifest kManifest{
    .scene = "Game_38",
    .title = "Card Pairs",
    .build = BuildScene,
    .tile = kTilePicture,
    .play = ScriptedMove,
    .tour = kTour,
};

}  // namespace Game_38
