/*
 * Fills in the fidget spinner's catalogue entry; constinit makes it ready before any dynamic
 * initialiser could read it.
 */
#include "toys/Game_12/Manifest.h"

#include "toys/Game_12/Scene.h"
#include "toys/Game_12/ScriptedPlayer.h"
#include "toys/Game_12/TilePicture.h"
#include "toys/Game_12/Tour.h"

namespace Game_12 {

constinit const toykit::ToyManifest kManifest{
    .scene = "Game_12",
    .title = "Fidget Spinner",
    .build = BuildScene,
    .tile = kTilePicture,
    .play = ScriptedMove,
    .tour = kTour,
};

}  // namespace Game_12
