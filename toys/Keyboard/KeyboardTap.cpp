/*
 * Turns pointer state into one key's click and travel: the press on the key selects it, and the
 * per-frame update moves it down or lets it up.
 */
#include "toys/Keyboard/KeyboardTap.h"

#include "platform/audio/AudioSource.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/input/Input.h"
#include "toys/kit/PressTween.h"
#include "toys/kit/ToyFeedback.h"

namespace Keyboard {

void KeyboardTap::Awake() {
    press_ = GetComponent<toykit::PressTween>();
    if (!press_)
        tb::LogOnce("Keyboard.nopress", tb::LogLevel::Error,
                    "Keyboard: a key without its PressTween clicks but does not move");
}

void KeyboardTap::Start() {
    soundTouch = GetComponent<tb::AudioSource>();
}

void KeyboardTap::OnMouseDown() {
    // Stays set until the release, even if the pointer slides off the key.
    isSelect = true;
    toykit::ToyFeedback::Replay(soundTouch.Get());
}

void KeyboardTap::Update() {
    toykit::PressTween* press = press_.Get();
    if (tb::Input::PointerHeld()) {
        // Every held frame asks for the same height: one motion is enough.
        if (isSelect && press && !press->IsPressed()) press->Press();
    } else if (tb::Input::PointerUp()) {
        // Each key runs this on a release, selected or not. The depth test also catches a key that
        // is off its rest height without counting as pressed, while keys at rest start no motion.
        isSelect = false;
        if (press && (press->IsPressed() || press->Depth() != 0.0f)) press->Return();
    }
}

void KeyboardTap::DumpFields(nlohmann::json& out) const {
    out["isSelect"] = isSelect;
}

}  // namespace Keyboard
