/*
 * Gathers the aquarium's scene builder, tile picture, scripted moves and tour into one record,
 * initialised at compile time.
 */
#include "toys/Game_59/Manifest.h"

#include "toys/Game_59/Scene.h"
#include "toys/Game_59/ScriptedPlayer.h"
#include "toys/Game_59/TilePicture.h"
#include "toys/Game_59/Tour.h"

namespace Game_59 {

constinit const toykit::ToyManifest kManifest{
    .scene = "Game_59",
    .title = "Aquarium",
    .build = BuildScene,
    .tile = kTilePicture,
    .play = ScriptedMove,
    .tour = kTour,
};

}  // namespace Game_59
