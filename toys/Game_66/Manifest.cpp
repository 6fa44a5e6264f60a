/*
 * Fills in the toy's catalogue entry, with constinit so that it is ready before any dynamic
 * initialiser could read it.
 */
#include "toys/Game_66/Manifest.h"

#include "toys/Game_66/Scene.h"
#include "toys/Game_66/ScriptedPlayer.h"
#include "toys/Game_66/TilePicture.h"
#include "toys/Game_66/Tour.h"

namespace Game_66 {

constinit const toykit::ToyManifest kManifest{
    .scene = "Game_66",
    .title = "Slicer",
    .build = BuildScene,
    .tile = kTilePicture,
    .play = ScriptedMove,
    .tour = kTour,
};

}  // namespace Game_66
