/*
 * Ties the wrap's builder, tile, scripted player and tour into one constant-initialised catalogue
 * entry, which takes in the crushing room through kRooms under its own scene name.
 */
#include "toys/Game_21/Manifest.h"

#include "toys/Game_21/Scene.h"
#include "toys/Game_21/ScriptedPlayer.h"
#include "toys/Game_21/TilePicture.h"
#include "toys/Game_21/Tour.h"

namespace Game_21 {

namespace {

constinit const toykit::ToyRoom kRooms[] = {{.scene = kRoomScene, .build = BuildBrokenScene}};

}  // namespace

constinit const toykit::ToyManifest kManifest{
    .scene = "Game_21",
    .title = "Bubble Wrap",
    .build = BuildScene,
    .tile = kTilePicture,
    .play = ScriptedMove,
    .tour = kTour,
    .rooms = kRooms,
};

}  // namespace Game_21
