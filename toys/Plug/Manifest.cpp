/*
 * Binds the toy's parts into one manifest, constant-initialised so that no static constructor can
 * find it unfilled.
 */
#include "toys/Plug/Manifest.h"

#include "toys/Plug/Scene.h"
#include "toys/Plug/ScriptedPlayer.h"
#include "toys/Plug/TilePicture.h"
#include "toys/Plug/Tour.h"

namespace Plug {

constinit const toykit::ToyManifest kManifest{
    .scene = "Plug",
    .title = "Plug It In",
    .build = BuildScene,
    .tile = kTilePicture,
    .play = ScriptedMove,
    .tour = kTour,
};

}  // namespace Plug
