/*
 * Gathers the pump's scene builder, tile picture, scripted player and tour into one constant.
 */
#include "toys/Game_54/Manifest.h"

#include "toys/Game_54/Scene.h"
#include "toys/Game_54/ScriptedPlayer.h"
#include "toys/Game_54/TilePicture.h"
#include "toys/Game_54/Tour.h"

namespace Game_54 {

// constinit makes the build fail if any of these fields stops being a compile-time constant.
constinit const toykit::ToyManifest kManifest{
    .scene = "Game_54",
    .title = "Balloon Pump",
    .build = BuildScene,
    .tile = kTilePicture,
    .play = ScriptedMove,
    .tour = kTour,
};

}  // namespace Game_54
