#include "toys/Chalk/Manifest.h"

#include "toys/Chalk/Scene.h"
#include "toys/Chalk/TilePicture.h"
#include "toys/Chalk/Tour.h"

namespace Chalk {

constinit const toykit::ToyManifest kManifest{
    .scene = "Chalk",
    .title = "Chalkboard",
    .build = BuildScene,
    .tile = kTilePicture,
    .tour = kTour,
};

}  // namespace Chalk
