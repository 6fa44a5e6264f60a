/*
 * Gathers the toy's scene builder, tile, scripted moves and tour into one constant.
 */
#include "toys/Keyboard/Manifest.h"

#include "toys/Keyboard/Scene.h"
#include "toys/Keyboard/ScriptedPlayer.h"
#include "toys/Keyboard/TilePicture.h"
#include "toys/Keyboard/Tour.h"

namespace Keyboard {

// constinit makes the compiler refuse an initialiser that needs run-time work, so the manifest is
// ready before any dynamic initialisation reads it.
constinit const toykit::ToyManifest kManifest{
    .scene = "Keyboard",
    .title = "Keyboard",
    .build = BuildScene,
    .tile = kTilePicture,
    .play = ScriptedMove,
    .tour = kTour,
};

}  // namespace Keyboard
