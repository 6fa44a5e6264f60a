/*
 * Gathers the dice tray's scene builder, tile picture, scripted player and tour into one record,
 * constant-initialized before any code runs.
 */
#include "toys/Dice/Manifest.h"

#include "toys/Dice/Scene.h"
#include "toys/Dice/ScriptedPlayer.h"
#include "toys/Dice/TilePicture.h"
#include "toys/Dice/Tour.h"

namespace Dice {

constinit const toykit::ToyManifest kManifest{
    .scene = "Dice",
    .title = "Dice Tray",
    .build = BuildScene,
    .tile = kTilePicture,
    .play = ScriptedMove,
    .tour = kTour,
};

}  // namespace Dice
