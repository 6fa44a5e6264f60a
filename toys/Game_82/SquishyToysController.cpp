/*
 * Turns touches into dents, rotation and sound for the current squishy. Each frame the held
 * fingers are read: one of them turns the squishy, while every finger whose ray hits a deformer
 * pushes it in. The squish loop follows from what the fingers did together, and letting go pauses
 * it. Swapping squishies changes which object later drags turn.
 */
#include "toys/Game_82/SquishyToysController.h"

#include <nlohmann/json.hpp>

#include "core/pattern/Observer.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Camera.h"
#include "toys/Game_82/SquishyDeformer.h"
#include "toys/kit/PointerPick.h"
#include "toys/kit/ToyFeedback.h"
#include "toys/kit/ToyServices.h"

namespace Game_82 {

using tb::Vector3;

void SquishyToysController::Update() {
    if (tb::Input::PointerHeld() && !tb::Input::IsPointerOverUI()) HandleInput();
    // Checked after HandleInput, which may already have paused the loop this frame; testing
    // IsPlaying keeps the stop clip from sounding on top of the finger-out clip.
    if (tb::Input::PointerUp()) {
        tb::AudioSource* loop = _audio.Get();
        if (loop && loop->IsPlaying()) {
            PlayAudioEffect(_auStop);
            loop->Pause();
        }
    }
}

void SquishyToysController::HandleInput() {
    const std::vector<tb::Touch>& touches = fingers_.Read();
    if (touches.empty()) {
        idTouch = -1;
        return;
    }
    isRotate = false;
    const tb::Camera* camera = tb::Camera::Main();
    bool pressing = false;
    bool slipped = false;
    for (const tb::Touch& touch : touches) {
        if (fingers_.IsOverUi(touch)) continue;
        // A newly landed finger takes over the turning, even from one still held. isRotate lets
        // only the first such finger in a frame do so: if fingers 3 and 4 land together, in that
        // order, 3 turns.
        if (!isRotate && touch.fingerId != idTouch && touch.phase == tb::TouchPhase::Began) {
            idTouch = touch.fingerId;
            isRotate = true;
        }
        // Comes before the ray test, so a drag that misses the squishy still turns it.
        if (touch.fingerId == idTouch) OnController({touch.deltaPosition.x, touch.deltaPosition.y, 0.0f});
        tb::RaycastHit hit;
        const Vector3 screen(touch.position.x, touch.position.y, 0.0f);
        if (!toykit::PointerPick::At(camera, screen, _rangeCheck, _layerCheck, hit)) {
            slipped = true;
            continue;
        }
        Observer::Instance().Notify(kOnStressOut);
        if (SquishyDeformer* deformer = toykit::PointerPick::Component<SquishyDeformer>(hit)) {
            const Vector3 rayDirection = camera->ScreenPointToRay(screen).direction.Normalized();
            // The deformer pushes vertices away from this point, so a positive forceOffset,
            // lifting it off the surface along the normal, makes the push go inwards.
            deformer->AddDeformingForce(hit.point + hit.normal * forceOffset, -rayDirection, force);
            pressing = true;
        }
    }
    // The loop follows the fingers as a whole: one finger on the squishy keeps it going while
    // another slips off, instead of pausing and restarting it with two clips every frame.
    tb::AudioSource* loop = _audio.Get();
    if (!loop) return;
    // If no finger pressed or slipped, as when all are over UI, the loop stays as it was.
    if (pressing) {
        if (!loop->IsPlaying()) {
            PlayAudioEffect(_auFingerIn);
            loop->Play();
        }
    } else if (slipped && loop->IsPlaying()) {
        PlayAudioEffect(_auFingerOut);
        loop->Pause();
    }
}

void SquishyToysController::OnController(Vector3 delta) {
    tb::SceneObject* current = _currentObj.Get();
    if (!current) return;
    tb::Transform& t = current->GetTransform();
    t.Rotate(Vector3::up(), speedRotate * -delta.x * tb::Time::deltaTime(), tb::Space::World);
    Vector3 euler = t.EulerAngles();
    // Clamped after the turn and written back, so a long drag stops at the yaw limits.
    euler.y = tb::Mathf::Clamp(euler.y, kYawMin, kYawMax);
    _currentEuler = euler;
    t.SetEulerAngles(euler);
}

void SquishyToysController::OnClickChangeSquishy(tb::SceneObject* obj) {
    tb::SceneObject* current = _currentObj.Get();
    if (!obj || (current && obj->Name() == current->Name())) return;
    obj->SetActive(true);
    // Deactivating the old squishy runs its deformer's OnDisable, which restores its starting
    // rotation.
    if (current) current->SetActive(false);
    _currentObj = obj;
    toykit::ToyServices::SendTypePlay(obj->Name());
}

void SquishyToysController::PlayAudioEffect(const std::shared_ptr<tb::AudioClip>& audioClip) {
    toykit::ToyFeedback::PlayOneShot(_audioEffect.Get(), audioClip);
}

void SquishyToysController::DumpFields(nlohmann::json& out) const {
    const tb::SceneObject* current = _currentObj.Get();
    out["_currentObj"] = current ? current->Name() : "";
    out["idTouch"] = idTouch;
    out["isRotate"] = isRotate;
    out["_currentEuler"] = {_currentEuler.x, _currentEuler.y, _currentEuler.z};
    const tb::AudioSource* loop = _audio.Get();
    out["loopPlaying"] = loop && loop->IsPlaying();
}

}  // namespace Game_82
