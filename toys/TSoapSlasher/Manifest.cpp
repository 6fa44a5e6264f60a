/*
 * Fills in the soap toy's catalogue record, joining its scene builder, tile picture, scripted
 * player and tour in one constant.
 */
#include "toys/TSoapSlasher/Manifest.h"

#include "toys/TSoapSlasher/Scene.h"
#include "toys/TSoapSlasher/ScriptedPlayer.h"
#include "toys/TSoapSlasher/TilePicture.h"
#include "toys/TSoapSlasher/Tour.h"

namespace TSoapSlasher {

// The build field takes BuildScene, so the catalogue's toy runs with default soap options.
constinit const toykit::ToyManifest kManifest{
    .scene = "TSoapSlasher",
    .title = "Soap Cutting",
    .build = BuildScene,
    .tile = kTilePicture,
    .play = ScriptedMove,
    .tour = kTour,
};

}  // namespace TSoapSlasher
