/*
 * Binds the toy's scene builder, tile picture, scripted player and tour into one constant record,
 * which constinit keeps from needing start-up code.
 */
#include "toys/GameAdd_Fluid/Manifest.h"

#include "toys/GameAdd_Fluid/Scene.h"
#include "toys/GameAdd_Fluid/ScriptedPlayer.h"
#include "toys/GameAdd_Fluid/TilePicture.h"
#include "toys/GameAdd_Fluid/Tour.h"

namespace GameAdd_Fluid {

constinit const toykit::ToyManifest kManifest{
    .scene = "GameAdd_Fluid",
    .title = "Fluid Paint",
    .build = BuildScene,
    .tile = kTilePicture,
    .play = ScriptedMove,
    .tour = kTour,
};

}  // namespace GameAdd_Fluid
