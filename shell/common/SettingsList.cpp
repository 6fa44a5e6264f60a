/*
 * Moves the list with two layers of tweens: Toggle animates the list's size, and each update of
 * that tween hands the current height to OpeningCheck or ClosingCheck, which start the switches'
 * own scale tweens. No separate open flag is kept; the list's active state picks the direction,
 * and the switches' active state and scale tell the checks what is left to do. CloseAtOnce reaches
 * the closed state without motion. Apart from the motion, clicks flip the stored settings, and
 * ShowSwitchIcons draws from those same settings.
 */
#include "shell/common/SettingsList.h"

#include "core/settings/GameSettingMgr.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Vector3.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"
#include "shell/common/ShellAudio.h"

namespace SettingsList {

namespace {

constexpr float kListDuration = 0.1f;
constexpr float kSwitchDuration = 0.05f;
constexpr float kSoundShowsAbove = 235;
constexpr float kVibrationShowsAbove = 400;
constexpr float kSoundHidesBelow = 260;
constexpr float kVibrationHidesBelow = 400;

void PopIn(tb::Button& button) {
    button.Owner().SetActive(true);
    tb::Tweens::Scale(button.GetTransform(), 1.0f, kSwitchDuration);
}

// The object is deactivated only once the shrinking ends, or the motion would not be seen. The Ref
// covers a button destroyed in the meantime.
void PopOut(tb::Button& button) {
    tb::Ref<tb::SceneObject> object(&button.Owner());
    tb::Tweens::Scale(button.GetTransform(), 0.0f, kSwitchDuration).OnComplete([object] {
        if (tb::SceneObject* o = object.Get()) o->SetActive(false);
    });
}

void Show(const SwitchIcon& look, bool on, tb::Color onFace) {
    if (look.icon) look.icon->SetSprite(on ? look.on : look.off);
    if (tb::Graphic* face = look.button ? look.button->TargetGraphic() : nullptr)
        face->SetColor(on ? onFace : kOffFace);
}

}  // namespace

// Starts at most one switch per update: at height 450 with both hidden, sound comes in now and
// vibration at the next update. The active check keeps a switch from being started twice.
void OpeningCheck(const tb::RectTransform& list, tb::Button& sound, tb::Button& vibration) {
    const float height = list.SizeDelta().y;
    if (height > kSoundShowsAbove && !sound.Owner().ActiveSelf()) {
        PopIn(sound);
    } else if (height > kVibrationShowsAbove && !vibration.Owner().ActiveSelf()) {
        PopIn(vibration);
    }
}

void ClosingCheck(const tb::RectTransform& list, tb::Button& sound, tb::Button& vibration) {
    const float height = list.SizeDelta().y;
    // Only a switch at exactly full scale is started, so one already shrinking does not get a
    // second tween at the next update.
    if (height < kSoundHidesBelow && sound.GetTransform().LocalScale() == tb::Vector3::one()) {
        PopOut(sound);
    } else if (height < kVibrationHidesBelow && vibration.GetTransform().LocalScale() == tb::Vector3::one()) {
        PopOut(vibration);
    }
}

void Toggle(tb::RectTransform& list, tb::Button& sound, tb::Button& vibration, Sizes sizes,
            std::function<void()> done) {
    // The steps reach the list and switches through Refs: the update callbacks must not outlive them.
    tb::Ref<tb::RectTransform> rect(&list);
    tb::Ref<tb::Button> soundRef(&sound);
    tb::Ref<tb::Button> vibrationRef(&vibration);
    if (list.Owner().ActiveSelf()) {
        tb::Tweens::SizeDelta(list, sizes.closed, kListDuration)
            .OnUpdate([rect, soundRef, vibrationRef] {
                if (rect && soundRef && vibrationRef) ClosingCheck(*rect, *soundRef, *vibrationRef);
            })
            .OnComplete([rect, done] {
                if (tb::RectTransform* r = rect.Get()) r->Owner().SetActive(false);
                if (done) done();
            });
        return;
    }
    list.Owner().SetActive(true);
    tb::Tweens::SizeDelta(list, sizes.open, kListDuration)
        .OnUpdate([rect, soundRef, vibrationRef] {
            if (rect && soundRef && vibrationRef) OpeningCheck(*rect, *soundRef, *vibrationRef);
        })
        .OnComplete([done] {
            if (done) done();
        });
}

void CloseAtOnce(tb::RectTransform& list, tb::Button& sound, tb::Button& vibration, tb::Vector2 closedSize) {
    // The tweens are stopped before the values are set; one left running would overwrite the
    // closed size, or a switch's zero scale, at its next update.
    tb::Tweens::Kill(&list);
    list.SetSizeDelta(closedSize);
    for (tb::Button* button : {&sound, &vibration}) {
        tb::Tweens::Kill(&button->GetTransform());
        button->GetTransform().SetLocalScale({0, 0, 1});
        button->Owner().SetActive(false);
    }
    list.Owner().SetActive(false);
}

// The listeners call `redraw` without checking it, so it must not be empty.
void WireSwitches(tb::Component& owner, tb::Button* sound, tb::Button* vibration,
                  std::function<void()> redraw) {
    if (sound) {
        sound->onClick.AddListener(&owner, [redraw] {
            if (GameSettingMgr* settings = GameSettingMgr::Instance())
                settings->SetIsSoundOn(!settings->IsSoundOn());
            redraw();
            // This reads the stored setting, so it has to follow the flip: sound going from on to
            // off sets the listener's volume to 0.
            ShellAudio::ApplySoundSwitch();
        });
    }
    if (vibration) {
        vibration->onClick.AddListener(&owner, [redraw] {
            if (GameSettingMgr* settings = GameSettingMgr::Instance())
                settings->SetIsVibration(!settings->IsVibration());
            redraw();
        });
    }
}

void ShowSwitchIcons(SwitchIcon sound, SwitchIcon vibration) {
    GameSettingMgr* settings = GameSettingMgr::Instance();
    const bool soundOn = settings ? settings->IsSoundOn() : true;
    const bool vibrationOn = settings ? settings->IsVibration() : true;
    Show(sound, soundOn, kSoundFace);
    Show(vibration, vibrationOn, kVibrationFace);
}

}  // namespace SettingsList
