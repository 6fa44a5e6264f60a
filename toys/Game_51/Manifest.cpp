/*
 * Binds the xylophone's scene builder, tile, scripted player and tour into one constant manifest
 * that is initialised at compile time.
 */
#include "toys/Game_51/Manifest.h"

#include "toys/Game_51/Scene.h"
#include "toys/Game_51/ScriptedPlayer.h"
#include "toys/Game_51/TilePicture.h"
#include "toys/Game_51/Tour.h"

namespace Game_51 {

constinit const toykit::ToyManifest kManifest{
    .scene = "Game_51",
    .title = "Xylophone",
    .build = BuildScene,
    .tile = kTilePicture,
    .play = ScriptedMove,
    .tour = kTour,
};

}  // namespace Game_51
