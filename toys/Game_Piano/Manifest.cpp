/*
 * Binds the toy's scene, tile, scripted player and tour into one record.
 */
#include "toys/Game_Piano/Manifest.h"

#include "toys/Game_Piano/Scene.h"
#include "toys/Game_Piano/ScriptedPlayer.h"
#include "toys/Game_Piano/TilePicture.h"
#include "toys/Game_Piano/Tour.h"

namespace Game_Piano {

// With constinit, an initialiser that needed code at startup would not compile.
constinit const toykit::ToyManifest kManifest{
    .scene = "Game_Piano",
    .title = "Flat Piano",
    .build = BuildScene,
    .tile = kTilePicture,
    .play = ScriptedMove,
    .tour = kTour,
};

}  // namespace Game_Piano
