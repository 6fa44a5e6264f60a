/*
 * Ties the toy's scene builder, tile picture, scripted player and tour into one catalogue entry,
 * constant-initialised so that other static initialisers can read it.
 */
#include "toys/Game_57/Manifest.h"

#include "toys/Game_57/Scene.h"
#include "toys/Game_57/ScriptedPlayer.h"
#include "toys/Game_57/TilePicture.h"
#include "toys/Game_57/Tour.h"

namespace Game_57 {

constinit const toykit::ToyManifest kManifest{
    .scene = "Game_57",
    .title = "Pop Shapes",
    .feedsCalmMeter = true,
    .build = BuildScene,
    .tile = kTilePicture,
    .play = ScriptedMove,
    .tour = kTour,
};

}  // namespace Game_57
