#include "toys/TSoapSlasher/Manifest.h"

#include "toys/TSoapSlasher/Scene.h"
#include "toys/TSoapSlasher/TilePicture.h"
#include "toys/TSoapSlasher/Tour.h"

namespace TSoapSlasher {

constinit const toykit::ToyManifest kManifest{
    .scene = "TSoapSlasher",
    .title = "Soap Cutting",
    .build = BuildScene,
    .tile = kTilePicture,
    .tour = kTour,
};

}  // namespace TSoapSlasher
