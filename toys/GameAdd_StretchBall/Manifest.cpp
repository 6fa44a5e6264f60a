/*
 * Fills in the constant catalogue entry for the stretch ball, tying its scene builder, tile
 * picture, scripted player and demo tour to one scene name.
 */
#include "toys/GameAdd_StretchBall/Manifest.h"

#include "toys/GameAdd_StretchBall/Scene.h"
#include "toys/GameAdd_StretchBall/ScriptedPlayer.h"
#include "toys/GameAdd_StretchBall/TilePicture.h"
#include "toys/GameAdd_StretchBall/Tour.h"

namespace GameAdd_StretchBall {

constinit const toykit::ToyManifest kManifest{
    .scene = "GameAdd_StretchBall",
    .title = "Stretch Ball",
    .build = BuildScene,
    .tile = kTilePicture,
    .play = ScriptedMove,
    .tour = kTour,
};

}  // namespace GameAdd_StretchBall
