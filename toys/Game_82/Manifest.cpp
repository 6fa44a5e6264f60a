/*
 * Gathers the toy's scene builder, scripted move, tile picture and tour into one constant record.
 */
#include "toys/Game_82/Manifest.h"

#include "toys/Game_82/Scene.h"
#include "toys/Game_82/ScriptedPlayer.h"
#include "toys/Game_82/TilePicture.h"
#include "toys/Game_82/Tour.h"

namespace Game_82 {

// Must stay constant-initialised, so code running during static initialisation can already read
// it.
constinit const toykit::ToyManifest kManifest{
    .scene = "Game_82",
    .title = "Squishies",
    .feedsCalmMeter = true,
    .build = BuildScene,
    .tile = kTilePicture,
    .play = ScriptedMove,
    .tour = kTour,
};

}  // namespace Game_82
