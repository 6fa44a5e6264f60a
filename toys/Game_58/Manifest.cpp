/*
 * Gathers the toy's scene builder, tile picture, scripted player and tour into one manifest,
 * initialized at compile time so that no static initializer can see it unset.
 */
#include "toys/Game_58/Manifest.h"

#include "toys/Game_58/Scene.h"
#include "toys/Game_58/ScriptedPlayer.h"
#include "toys/Game_58/TilePicture.h"
#include "toys/Game_58/Tour.h"

namespace Game_58 {

constinit const toykit::ToyManifest kManifest{
    .scene = "Game_58",
    .title = "Stress Ball",
    .feedsCalmMeter = true,
    .build = BuildScene,
    .tile = kTilePicture,
    .play = ScriptedMove,
    .tour = kTour,
};

}  // namespace Game_58
