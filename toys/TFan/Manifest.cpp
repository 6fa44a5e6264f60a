/*
 * Fills in the desk fan's catalogue record, tying its scene builder, tile picture, scripted player
 * and tour to one constant.
 */
#include "toys/TFan/Manifest.h"

#include "toys/TFan/Scene.h"
#include "toys/TFan/ScriptedPlayer.h"
#include "toys/TFan/TilePicture.h"
#include "toys/TFan/Tour.h"

namespace TFan {

// `constinit` makes the compiler reject any field that would need work at start-up.
constinit const toykit::ToyManifest kManifest{
    .scene = "TFan",
    .title = "Desk Fan",
    .build = BuildScene,
    .tile = kTilePicture,
    .play = ScriptedMove,
    .tour = kTour,
};

}  // namespace TFan
