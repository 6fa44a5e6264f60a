/*
 * Gathers the duel's scene builder, tile picture, scripted move and tour into one
 * constant-initialised record, ready before any dynamic initialiser can read it.
 */
#include "toys/Game_PopItDice/Manifest.h"

#include "toys/Game_PopItDice/Scene.h"
#include "toys/Game_PopItDice/ScriptedPlayer.h"
#include "toys/Game_PopItDice/TilePicture.h"
#include "toys/Game_PopItDice/Tour.h"

namespace Game_PopItDice {

constinit const toykit::ToyManifest kManifest{
    .scene = "Game_PopItDice",
    .title = "Dice Duel",
    .build = BuildScene,
    .tile = kTilePicture,
    .play = ScriptedMove,
    .tour = kTour,
};

}  // namespace Game_PopItDice
