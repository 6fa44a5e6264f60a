#pragma once

#include <memory>

namespace tb {
class UiSprite;
}

namespace Game_16 {

// The mixer's channel pictures, white signed-distance icons (tint them with the image colour):
// 0 a wave, 1 a rain drop, 2 a flame, 3 a stream, 4 a bird, 5 the moon and a star, 6 a key.
namespace MixerArt {

std::shared_ptr<tb::UiSprite> ChannelIcon(int channel);

}  // namespace MixerArt

}  // namespace Game_16
