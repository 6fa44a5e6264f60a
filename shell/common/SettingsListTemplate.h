#pragma once

#include <memory>

#include "platform/math/Vector2.h"
#include "platform/ui/sprites/Sprites.h"

namespace tb {
class Button;
class Image;
class RectTransform;
}  // namespace tb

namespace SettingsList {

// The fold-out list of the sound and vibration switches as built: a rounded panel that grows down
// from `anchoredPosition` (its top centre, anchored to the parent's top-right corner), the two
// round switches in it, and their pictures. The list and its switches start hidden and shrunk.
struct Built {
    tb::RectTransform* list = nullptr;
    tb::Button* sound = nullptr;
    tb::Button* vibration = nullptr;
    tb::Image* soundIcon = nullptr;
    tb::Image* vibrationIcon = nullptr;
};
Built Build(tb::RectTransform* parent, tb::Vector2 anchoredPosition, tb::Vector2 closedSize,
            float switchSize);

// Builds the list into a view that shows it (the home view, the play overlay): its switch
// buttons, their icons, the list and the four pictures the icons take.
template <typename View>
void BuildInto(View& view, tb::RectTransform* parent, tb::Vector2 anchoredPosition, float switchSize) {
    const Built built = Build(parent, anchoredPosition, View::kListClosed, switchSize);
    view.btn_Sound = built.sound;
    view.btn_Vibration = built.vibration;
    view._iconSound = built.soundIcon;
    view._iconVibration = built.vibrationIcon;
    view._rectList = built.list;
    view._sprite_Sound_On = tb::Sprites::Get(tb::Icon::SpeakerOn);
    view._sprite_Sound_Off = tb::Sprites::Get(tb::Icon::SpeakerOff);
    view._sprite_Vibration_On = tb::Sprites::Get(tb::Icon::VibrationOn);
    view._sprite_Vibration_Off = tb::Sprites::Get(tb::Icon::VibrationOff);
}

}  // namespace SettingsList
