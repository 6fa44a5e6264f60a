/*
 * Gathers the toy's parts into one constant-initialised record, which is therefore ready before
 * any dynamic initialiser runs.
 */
#include "toys/Game_37/Manifest.h"

#include "toys/Game_37/Scene.h"
#include "toys/Game_37/ScriptedPlayer.h"
#include "toys/Game_37/TilePicture.h"
#include "toys/Game_37/Tour.h"

namespace Game_37 {

constinit const toykit::ToyManifest kManifest{
    .scene = "Game_37",
    .title = "Breathing",
    .build = BuildScene,
    .tile = kTilePicture,
    .play = ScriptedMove,
    .tour = kTour,
};

}  // namespace Game_37
