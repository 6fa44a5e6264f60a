/*
 * Ties the plunger top's scene builder, tile, scripted player and tour into one record, which
 * constinit fixes at compile time.
 */
#include "toys/Game_70/Manifest.h"

#include "toys/Game_70/Scene.h"
#include "toys/Game_70/ScriptedPlayer.h"
#include "toys/Game_70/TilePicture.h"
#include "toys/Game_70/Tour.h"

namespace Game_70 {

constinit const toykit::ToyManifest kManifest{
    .scene = "Game_70",
    .title = "Plunger Top",
    .build = BuildScene,
    .tile = kTilePicture,
    .play = ScriptedMove,
    .tour = kTour,
};

}  // namespace Game_70
