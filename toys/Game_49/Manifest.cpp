/*
 * Gathers the toy's scene name, title, builder, tile picture, scripted player and tour into one
 * record, initialised at compile time.
 */
#include "toys/Game_49/Manifest.h"

#include "toys/Game_49/Scene.h"
#include "toys/Game_49/ScriptedPlayer.h"
#include "toys/Game_49/TilePicture.h"
#include "toys/Game_49/Tour.h"

namespace Game_49 {

constinit const toykit::ToyManifest kManifest{
    .scene = "Game_49",
    .title = "Pinball",
    .build = BuildScene,
    .tile = kTilePicture,
    .play = ScriptedMove,
    .tour = kTour,
};

}  // namespace Game_49
