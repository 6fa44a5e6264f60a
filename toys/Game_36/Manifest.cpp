/*
 * Gathers the pen toy's scene builder, tile, scripted player and tour into one constant record.
 */
#include "toys/Game_36/Manifest.h"

#include "toys/Game_36/Scene.h"
#include "toys/Game_36/ScriptedPlayer.h"
#include "toys/Game_36/TilePicture.h"
#include "toys/Game_36/Tour.h"

namespace Game_36 {

// constinit makes the compiler refuse an initialiser that needs work at run time, so the record is
// ready before dynamic initialisation begins.
constinit const toykit::ToyManifest kManifest{
    .scene = "Game_36",
    .title = "Pen Clicker",
    .build = BuildScene,
    .tile = kTilePicture,
    .play = ScriptedMove,
    .tour = kTour,
};

}  // namespace Game_36
