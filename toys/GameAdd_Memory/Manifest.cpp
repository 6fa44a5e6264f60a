/*
 * Ties the toy's title, scene builder, tile picture, scripted player and tour together for the
 * catalogue.
 */
#include "toys/GameAdd_Memory/Manifest.h"

#include "toys/GameAdd_Memory/Scene.h"
#include "toys/GameAdd_Memory/ScriptedPlayer.h"
#include "toys/GameAdd_Memory/TilePicture.h"
#include "toys/GameAdd_Memory/Tour.h"

namespace GameAdd_Memory {

// Constant-initialized, so start-up code elsewhere can read it in any order.
constinit const toykit::ToyManifest kManifest{
    .scene = "GameAdd_Memory",
    .title = "Memory Cards",
    .build = BuildScene,
    .tile = kTilePicture,
    .play = ScriptedMove,
    .tour = kTour,
};

}  // namespace GameAdd_Memory
