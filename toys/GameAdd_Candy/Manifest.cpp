/*
 * Ties the toy's scene builder, tile picture, scripted player and tour into one record.
 */
#include "toys/GameAdd_Candy/Manifest.h"

#include "toys/GameAdd_Candy/Scene.h"
#include "toys/GameAdd_Candy/ScriptedPlayer.h"
#include "toys/GameAdd_Candy/TilePicture.h"
#include "toys/GameAdd_Candy/Tour.h"

namespace GameAdd_Candy {

// Initialised at compile time, so other static initialisers can read it in any order.
constinit const toykit::ToyManifest kManifest{
    .scene = "GameAdd_Candy",
    .title = "Candy Carving",
    .build = BuildScene,
    .tile = kTilePicture,
    .play = ScriptedMove,
    .tour = kTour,
};

}  // namespace GameAdd_Candy
