/*
 * Ties the scene builder, tile picture, scripted player and demo tour into one constant record.
 */
#include "toys/Boxing/Manifest.h"

#include "toys/Boxing/Scene.h"
#include "toys/Boxing/ScriptedPlayer.h"
#include "toys/Boxing/TilePicture.h"
#include "toys/Boxing/Tour.h"

namespace Boxing {

// constinit demands constant initialisation, so other static initialisers can read it.
constinit const toykit::ToyManifest kManifest{
    .scene = "Boxing",
    .title = "Boxing Target",
    .build = BuildScene,
    .tile = kTilePicture,
    .play = ScriptedMove,
    .tour = kTour,
};

}  // namespace Boxing
