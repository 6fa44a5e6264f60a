#pragma once

#include "toys/MirrorGlass/MirrorCameraSinEffect.h"

namespace MirrorGlass {

// The ripple along the glass's height: columns of the reflection wave from side to side.
class MirrorCameraVerticalSinEffect : public MirrorCameraSinEffect {
public:
    MirrorCameraVerticalSinEffect() : MirrorCameraSinEffect(Axis::Vertical) {}
};

}  // namespace MirrorGlass
