/*
 * Fills in both catalogue records, pairing each scene with its builder, tile picture, scripted
 * player and tour.
 */
#include "toys/Game_67/Manifest.h"

#include "toys/Game_67/Scene.h"
#include "toys/Game_67/ScriptedPlayer.h"
#include "toys/Game_67/TilePicture.h"
#include "toys/Game_67/Tour.h"

namespace Game_67 {

// `constinit` has the compiler insist on constant initialisation, so other static initialisers can
// read these records.
constinit const toykit::ToyManifest kManifest{
    .scene = "Game_67",
    .title = "Pencil Box",
    .build = BuildScene,
    .tile = kTilePicture,
    .play = ScriptedMove,
    .tour = kTour,
};

constinit const toykit::ToyManifest kStripManifest{
    .scene = kStripScene,
    .title = "Colour Strip",
    .build = BuildStripScene,
    .tile = kStripTilePicture,
    .play = ScriptedStripMove,
    .tour = kStripTour,
};

}  // namespace Game_67
