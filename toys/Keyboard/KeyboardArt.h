#pragma once

#include <memory>
#include <string_view>

namespace tb {
class AudioClip;
class UiSprite;
}  // namespace tb

// The keyboard's sounds and the pictures on its switch buttons.
namespace Keyboard::KeyboardArt {

enum class Switch { Smooth, Bumpy, Crisp };
inline constexpr Switch kSwitches[] = {Switch::Smooth, Switch::Bumpy, Switch::Crisp};
std::string_view SwitchName(Switch s);

// A key going down on that switch: a deep thock (smooth), a rounder tock (bumpy), a sharp
// click (crisp).
std::shared_ptr<tb::AudioClip> SwitchSound(Switch s);
// The switch seen from above: its housing and the coloured cross of its stem.
std::shared_ptr<tb::UiSprite> SwitchIcon(Switch s);

}  // namespace Keyboard::KeyboardArt
