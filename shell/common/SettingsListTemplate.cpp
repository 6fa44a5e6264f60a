/*
 * Builds the list's objects in the state SettingsList::Toggle expects to open from: an inactive
 * list at its closed size, holding two inactive switches at zero scale for the pop-in to grow.
 */
#include "shell/common/SettingsListTemplate.h"

#include "platform/engine/SceneObject.h"
#include "platform/math/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "shell/common/SettingsList.h"
#include "shell/common/ShellPalette.h"
#include "shell/common/ShellUi.h"

namespace SettingsList {

namespace {

// Relies on the button's child path "Face/Icon"; when that child or its image is absent the result
// is null, which ShowSwitchIcons skips.
tb::Image* IconOf(tb::Button& button) {
    tb::Transform* icon = button.GetTransform().Find("Face/Icon");
    return icon ? icon->Owner().GetComponent<tb::Image>() : nullptr;
}

}  // namespace

Built Build(tb::RectTransform* parent, tb::Vector2 anchoredPosition, tb::Vector2 closedSize,
            float switchSize) {
    Built built;
    // The pivot sits at the top centre, so a change of height moves only the bottom edge.
    built.list = ShellUi::Rect("List", parent, {1, 1}, {1, 1}, anchoredPosition, closedSize, {0.5f, 1});
    ShellUi::Panel(built.list, tb::Color(1, 1, 1, 0.92f), 52);
    built.sound = ShellUi::RoundButton("ButtonSound", built.list, {0.5f, 1}, {0, -170}, switchSize,
                                       kSoundFace, tb::Icon::SpeakerOn);
    built.vibration = ShellUi::RoundButton("ButtonVibration", built.list, {0.5f, 1}, {0, -320}, switchSize,
                                           kVibrationFace, tb::Icon::VibrationOn);
    for (tb::Button* b : {built.sound, built.vibration}) {
        b->GetTransform().SetLocalScale({0, 0, 1});
        b->Owner().SetActive(false);
    }
    built.list->Owner().SetActive(false);
    built.soundIcon = IconOf(*built.sound);
    built.vibrationIcon = IconOf(*built.vibration);
    return built;
}

}  // namespace SettingsList
