/*
 * Gathers the piano's scene builder, tile, scripted player and tour into one constant; constinit
 * has it initialised at compile time, so static initialisers elsewhere can read it.
 */
#include "toys/GameAdd_Piano/Manifest.h"

#include "toys/GameAdd_Piano/Scene.h"
#include "toys/GameAdd_Piano/ScriptedPlayer.h"
#include "toys/GameAdd_Piano/TilePicture.h"
#include "toys/GameAdd_Piano/Tour.h"

namespace GameAdd_Piano {

constinit const toykit::ToyManifest kManifest{
    .scene = "GameAdd_Piano",
    .title = "Grand Piano",
    .build = BuildScene,
    .tile = kTilePicture,
    .play = ScriptedMove,
    .tour = kTour,
};

}  // namespace GameAdd_Piano
