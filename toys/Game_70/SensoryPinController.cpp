/*
 * Turns taps into spin. Update reads the press, either stops the top or starts a stroke, then
 * turns and slows the top, while LateUpdate fits the spring to the plunger's height. A stroke goes
 * from Stroke through a tween down to Pushed, which adds the speed and starts the tween back up.
 * isPin is true for that whole trip and keeps further presses out.
 */
#include "toys/Game_70/SensoryPinController.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "toys/kit/PointerPick.h"
#include "toys/kit/ToyFeedback.h"
#include "toys/kit/Weak.h"

namespace Game_70 {

void SensoryPinController::Start() {
    if (!_mainCamera) _mainCamera = tb::Camera::Main();
    if (!_btnTrans) tb::LogError("SensoryPinController: no plunger; a tap adds its spin at once");
    if (!_pinTrans) tb::LogError("SensoryPinController: no top to spin");
}

void SensoryPinController::Update() {
    press_.Update();
    if (press_.Down() && !isPin) {
        tb::RaycastHit hit;
        // A ray that meets nothing leaves this false, so a tap beside the toy pushes the plunger
        // too.
        const bool onTop = toykit::PointerPick::UnderPointer(_mainCamera.Get(), rangeCheck, layerMask, hit) &&
                           hit.transform && hit.transform->Owner().CompareTag("Item");
        if (onTop) {
            currentSpeed = 0.0f;
            toykit::ToyFeedback::HapticTap();
        } else {
            Stroke();
        }
    }
    const float dt = tb::Time::deltaTime();
    if (tb::Transform* pin = _pinTrans.Get()) pin->Rotate({0.0f, 0.0f, currentSpeed * dt}, tb::Space::Self);
    // The turn above uses the speed before this loss: at 360 and a 0.02-second frame the top turns
    // 7.2 degrees, then slows to 356.4. The floor of zero keeps it from creeping backwards.
    if (currentSpeed > 0.0f) currentSpeed = std::max(0.0f, currentSpeed - dt * _speedDegree);
}

void SensoryPinController::LateUpdate() {
    tb::Transform* coil = spring.Get();
    tb::Transform* plunger = _btnTrans.Get();
    if (!coil || !plunger || springLength <= 0.0f) return;
    // The knob's drop comes off the resting length: fully pushed it is 0.186989, which takes the
    // scene's 0.496989 down to 0.31.
    const float squeezed = springLength - (kRestY - plunger->LocalPosition().y);
    coil->SetLocalScale({1.0f, std::max(0.05f, squeezed), 1.0f});
}

void SensoryPinController::Stroke() {
    toykit::ToyFeedback::PlayOneShot(_audioSource.Get(), _clipClick);
    toykit::ToyFeedback::HapticTap();
    tb::Transform* plunger = _btnTrans.Get();
    if (!plunger) {
        Pushed();
        return;
    }
    // Set before the tween starts and cleared when the return ends, so presses are refused for
    // about 0.2 seconds.
    isPin = true;
    tb::Tweens::LocalMoveY(*plunger, kPushedY, kStrokeSeconds)
        .OnComplete(toykit::Weak(this, &SensoryPinController::Pushed));
}

void SensoryPinController::Pushed() {
    // The cap holds however many pushes follow: 900 + 360 gives 1080, not 1260.
    currentSpeed = std::clamp(currentSpeed + _speedAdd, 0.0f, _maxSpeed);
    tb::Transform* plunger = _btnTrans.Get();
    if (!plunger) {
        isPin = false;
        return;
    }
    tb::Tweens::LocalMoveY(*plunger, kRestY, kStrokeSeconds)
        .OnComplete(toykit::Weak(this, [](SensoryPinController& c) { c.isPin = false; }));
}

void SensoryPinController::OnChangeTexture(std::shared_ptr<tb::Texture> texture) {
    tb::Transform* body = _mainTrans.Get();
    tb::Renderer* renderer = body ? body->GetComponent<tb::Renderer>() : nullptr;
    if (!renderer) return;
    if (const std::shared_ptr<tb::Material>& own = renderer->GetMaterial())
        own->SetMainTexture(std::move(texture));
}

void SensoryPinController::DumpFields(nlohmann::json& out) const {
    out["isPin"] = isPin;
    out["currentSpeed"] = currentSpeed;
}

}  // namespace Game_70
