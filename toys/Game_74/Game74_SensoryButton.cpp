#include "toys/Game_74/Game74_SensoryButton.h"

#include <nlohmann/json.hpp>

#include "platform/input/Input.h"
#include "toys/Game_74/IButtonSensory.h"
#include "toys/kit/PointerPick.h"
#include "toys/kit/ToyFeedback.h"

namespace Game_74 {

namespace {

tb::Component* ButtonOf(const tb::RaycastHit& hit) {
    tb::Transform* t = hit.transform.Get();
    if (!t) return nullptr;
    for (const auto& c : t->Owner().Components()) {
        if (dynamic_cast<IButtonSensory*>(c.get())) return c.get();
    }
    return nullptr;
}

}  // namespace

IButtonSensory* Game74_SensoryButton::CurrentButton() const {
    return dynamic_cast<IButtonSensory*>(_currentBtn.Get());
}

void Game74_SensoryButton::Update() {
    // A press that begins on the tabs presses nothing, even when it slides onto the board.
    if (tb::Input::PointerDown()) pressOverUi_ = tb::Input::IsPointerOverUI();
    if (tb::Input::PointerHeld() && !pressOverUi_) {
        tb::RaycastHit hit;
        // A hit on something that is not a button counts as no hit: the held one stays down.
        tb::Component* button =
            toykit::PointerPick::UnderPointer(_mainCamera.Get(), _rangeCheck, _layerCheck, hit)
                ? ButtonOf(hit)
                : nullptr;
        if (button && button != _currentBtn.Get()) {
            if (IButtonSensory* held = CurrentButton()) held->OnDeAction({});
            _currentBtn = button;
            dynamic_cast<IButtonSensory*>(button)->OnAction({});
        }
    }
    if (tb::Input::PointerUp()) {
        if (IButtonSensory* held = CurrentButton()) held->OnDeAction({});
        _currentBtn.Reset();
    }
}

void Game74_SensoryButton::PlayAudioEffect(const std::shared_ptr<tb::AudioClip>& audioClip) {
    toykit::ToyFeedback::PlayOneShot(_audioSource.Get(), audioClip);
}

void Game74_SensoryButton::DumpFields(nlohmann::json& out) const {
    out["held"] = static_cast<bool>(_currentBtn);
}

}  // namespace Game_74
