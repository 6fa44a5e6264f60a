/*
 * Gathers the mirror room's builder, tile picture, scripted moves and tour into one manifest,
 * constant-initialised so that other static initialisers can read it.
 */
#include "toys/MirrorGlass/Manifest.h"

#include "toys/MirrorGlass/Scene.h"
#include "toys/MirrorGlass/ScriptedPlayer.h"
#include "toys/MirrorGlass/TilePicture.h"
#include "toys/MirrorGlass/Tour.h"

namespace MirrorGlass {

constinit const toykit::ToyManifest kManifest{
    .scene = "MirrorGlass",
    .title = "Mirror Room",
    .build = BuildScene,
    .tile = kTilePicture,
    .play = ScriptedMove,
    .tour = kTour,
};

}  // namespace MirrorGlass
