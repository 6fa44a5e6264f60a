#include "toys/GameAdd_Fluid/Manifest.h"

#include "toys/GameAdd_Fluid/Scene.h"
#include "toys/GameAdd_Fluid/TilePicture.h"

namespace GameAdd_Fluid {

constinit const toykit::ToyManifest kManifest{
    .scene = "GameAdd_Fluid",
    .title = "Fluid Paint",
    .build = BuildScene,
    .tile = kTilePicture,
};

}  // namespace GameAdd_Fluid
