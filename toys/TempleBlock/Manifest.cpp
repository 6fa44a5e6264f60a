/*
 * Gathers the toy's scene builder, tile picture, scripted player and tour into one manifest;
 * constinit makes the compiler insist on constant initialisation.
 */
#include "toys/TempleBlock/Manifest.h"

#include "toys/TempleBlock/Scene.h"
#include "toys/TempleBlock/ScriptedPlayer.h"
#include "toys/TempleBlock/TilePicture.h"
#include "toys/TempleBlock/Tour.h"

namespace TempleBlock {

constinit const toykit::ToyManifest kManifest{
    .scene = "TempleBlock",
    .title = "Temple Block",
    .build = BuildScene,
    .tile = kTilePicture,
    .play = ScriptedMove,
    .tour = kTour,
};

}  // namespace TempleBlock
