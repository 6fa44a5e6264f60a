/*
 * Collects the toy's builder, tile, scripted player and tour in one record.
 */
#include "toys/GameAdd_Football/Manifest.h"

#include "toys/GameAdd_Football/Scene.h"
#include "toys/GameAdd_Football/ScriptedPlayer.h"
#include "toys/GameAdd_Football/TilePicture.h"
#include "toys/GameAdd_Football/Tour.h"

namespace GameAdd_Football {

// constinit rules out run-time initialisation, so other static initialisers can read it.
constinit const toykit::ToyManifest kManifest{
    .scene = "GameAdd_Football",
    .title = "Penalty Kick",
    .build = BuildScene,
    .tile = kTilePicture,
    .play = ScriptedMove,
    .tour = kTour,
};

}  // namespace GameAdd_Football
