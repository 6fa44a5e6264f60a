/*
 * Binds the toy's scene builder, tile picture, scripted player and tour into one constant, which
 * constinit makes ready before any start-up code runs.
 */
#include "toys/GameAdd_PingPong/Manifest.h"

#include "toys/GameAdd_PingPong/Scene.h"
#include "toys/GameAdd_PingPong/ScriptedPlayer.h"
#include "toys/GameAdd_PingPong/TilePicture.h"
#include "toys/GameAdd_PingPong/Tour.h"

namespace GameAdd_PingPong {

constinit const toykit::ToyManifest kManifest{
    .scene = "GameAdd_PingPong",
    .title = "Ping-Pong",
    .build = BuildScene,
    .tile = kTilePicture,
    .play = ScriptedMove,
    .tour = kTour,
};

}  // namespace GameAdd_PingPong
