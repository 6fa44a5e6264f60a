/*
 * Gathers the toy's scene builder, tile, scripted player and tour into one record,
 * constant-initialised so that other static initialisers can read it.
 */
#include "toys/BubbleGun/Manifest.h"

#include "toys/BubbleGun/Scene.h"
#include "toys/BubbleGun/ScriptedPlayer.h"
#include "toys/BubbleGun/TilePicture.h"
#include "toys/BubbleGun/Tour.h"

namespace BubbleGun {

constinit const toykit::ToyManifest kManifest{
    .scene = "BubbleGun",
    .title = "Bubble Gun",
    .build = BuildScene,
    .tile = kTilePicture,
    .play = ScriptedMove,
    .tour = kTour,
};

}  // namespace BubbleGun
