/*
 * Fills in the toy's manifest, tying its scene builder, tile picture, scripted moves and tour
 * together; constinit has it ready before any dynamic initialization.
 */
#include "toys/GameAdd_Bowling/Manifest.h"

#include "toys/GameAdd_Bowling/Scene.h"
#include "toys/GameAdd_Bowling/ScriptedPlayer.h"
#include "toys/GameAdd_Bowling/TilePicture.h"
#include "toys/GameAdd_Bowling/Tour.h"

namespace GameAdd_Bowling {

constinit const toykit::ToyManifest kManifest{
    .scene = "GameAdd_Bowling",
    .title = "Bowling",
    .build = BuildScene,
    .tile = kTilePicture,
    .play = ScriptedMove,
    .tour = kTour,
};

}  // namespace GameAdd_Bowling
