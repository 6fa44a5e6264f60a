#pragma once

#include <functional>
#include <memory>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "shell/common/ShellPalette.h"

namespace tb {
class Button;
class Component;
class Image;
class RectTransform;
class UiSprite;
}  // namespace tb

// The fold-out list of the sound and vibration switches, shared by the home view and the play
// overlay (each with its own sizes). Opening grows the list over 0.1 s and pops each switch in
// once the list is tall enough to hold it; closing shrinks it, pops the switches out on the way
// (vibration first) and deactivates the list at the end.
namespace SettingsList {

struct Sizes {
    tb::Vector2 open;
    tb::Vector2 closed;
};

// Opens the list when it is inactive, closes it otherwise; `done` runs when the motion ends.
void Toggle(tb::RectTransform& list, tb::Button& sound, tb::Button& vibration, Sizes sizes,
            std::function<void()> done);

// Puts the list closed at once, as it is built: no motion left running, the switches shrunk and
// hidden, the list inactive at its closed size.
void CloseAtOnce(tb::RectTransform& list, tb::Button& sound, tb::Button& vibration, tb::Vector2 closedSize);

// One step of each motion, run at every update of the size tween.
void OpeningCheck(const tb::RectTransform& list, tb::Button& sound, tb::Button& vibration);
void ClosingCheck(const tb::RectTransform& list, tb::Button& sound, tb::Button& vibration);

// A click on either switch flips its stored setting (sound also reaches the listener at once) and
// then calls `redraw`; the listeners go with `owner`. A missing button is skipped.
void WireSwitches(tb::Component& owner, tb::Button* sound, tb::Button* vibration,
                  std::function<void()> redraw);

// The switches' faces: their own colour while on, one flat grey while off, so that a switch that
// is off reads as off at a glance and not only by its picture's slash.
inline constexpr tb::Color kSoundFace = ShellPalette::Blue;
inline constexpr tb::Color kVibrationFace = ShellPalette::Green;
inline constexpr tb::Color kOffFace{0.64f, 0.64f, 0.72f};

// A switch's button, its picture and its two looks.
struct SwitchIcon {
    tb::Button* button;
    tb::Image* icon;
    const std::shared_ptr<tb::UiSprite>& on;
    const std::shared_ptr<tb::UiSprite>& off;
};
// Each switch shows its stored setting (on when there is no settings manager): the picture, and
// the button's face in its colour or greyed.
void ShowSwitchIcons(SwitchIcon sound, SwitchIcon vibration);

}  // namespace SettingsList
