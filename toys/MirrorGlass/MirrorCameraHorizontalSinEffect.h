#pragma once

#include "toys/MirrorGlass/MirrorCameraSinEffect.h"

namespace MirrorGlass {

// The ripple along the glass's width: rows of the reflection wave up and down.
class MirrorCameraHorizontalSinEffect : public MirrorCameraSinEffect {
public:
    MirrorCameraHorizontalSinEffect() : MirrorCameraSinEffect(Axis::Horizontal) {}
};

}  // namespace MirrorGlass
