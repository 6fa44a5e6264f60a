#pragma once

#include <memory>

namespace tb {
class Texture2D;
}

namespace BubbleGun {

// A soap bubble as a particle's picture: clear in the middle, a thin rim whose colour runs
// round the spectrum as a soap film's does, a bright window of light on its upper left and a
// smaller one opposite.
std::shared_ptr<tb::Texture2D> BubblePicture();

}  // namespace BubbleGun
