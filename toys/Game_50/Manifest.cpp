/*
 * Ties the toy's scene builder, tile picture, scripted player and tour together in one record.
 */
#include "toys/Game_50/Manifest.h"

#include "toys/Game_50/Scene.h"
#include "toys/Game_50/ScriptedPlayer.h"
#include "toys/Game_50/TilePicture.h"
#include "toys/Game_50/Tour.h"

namespace Game_50 {

// With constinit the record must be filled at compile time, so start-up code elsewhere can read it
// in any order.
constinit const toykit::ToyManifest kManifest{
    .scene = "Game_50",
    .title = "Croc Dentist",
    .build = BuildScene,
    .tile = kTilePicture,
    .play = ScriptedMove,
    .tour = kTour,
};

}  // namespace Game_50
