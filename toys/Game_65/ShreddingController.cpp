/*
 * Runs the round: spawn an object, carry it with the pointer, drop it, then either reset after a
 * shred or bring a miss back. UserInput owns the object while it is held in _currentShred and on
 * release hands it to dropped_, which WatchDropped follows. ShredObject sets IsReset and calls
 * OnReset when the blades catch something; the routine started there clears the flag and spawns
 * the next object.
 */
#include "toys/Game_65/ShreddingController.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/base/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "toys/kit/ToyFeedback.h"
#include "toys/kit/Weak.h"
#include "toys/kit/shatter/ShatterToolASMR.h"

namespace Game_65 {

void ShreddingController::Start() {
    Spawn();
}

void ShreddingController::Update() {
    // Input goes first, so an object picked up this frame has left dropped_ before WatchDropped
    // could send it back to the shelf.
    UserInput();
    WatchDropped();
}

// Without prefabs or a start point nothing is spawned. The object goes under a container of its
// own, so that the reset can remove the round by destroying that one parent.
void ShreddingController::Spawn() {
    if (shreddingObjs.empty() || !pointStart) return;
    tb::SceneObject* container =
        _parentTrans ? _parentTrans.Instantiate(nullptr) : tb::SceneObject::Create("Parent");
    _currentParent = container;
    const tb::Prefab& pick =
        shreddingObjs[static_cast<size_t>(tb::Random::Range(0, static_cast<int>(shreddingObjs.size())))];
    tb::SceneObject* object = pick.Instantiate(&container->GetTransform());
    if (!object) return;
    // Taken before any tumbling, as the pose ReturnToShelf turns the object back to.
    shelfRotation_ = object->GetTransform().Rotation();
    object->GetTransform().SetPosition(pointStart->Position());
}

void ShreddingController::UserInput() {
    const tb::Vector3 pointer = tb::Input::PointerPosition();
    // Remembered from the moment of the press, since the pick below must ignore a press that began
    // on the UI.
    if (tb::Input::PointerDown()) pressOnUi_ = tb::Input::IsPointerOverUI();
    tb::Transform* shred = _currentShred.Get();
    if (tb::Input::PointerHeld() && shred) {
        // False until the hop to the drag point ends, so that the drag and the tween don't both
        // set the position.
        if (!isDrag) return;
        // Travel follows the pointer's distance, not the time taken: at the default speedMove of
        // 0.01, a stroke of 600 moves the object 0.1, whether it comes in one frame or ten. Screen
        // y becomes world z, and the height stays as it is.
        const float scale = speedMove * kReferenceFrame;
        tb::Vector3 p = shred->Position() + tb::Vector3((pointer.x - mousePosition.x) * scale, 0.0f,
                                                        (pointer.y - mousePosition.y) * scale);
        if (pointBotLeft && pointTopRight) {
            const tb::Vector3 lo = pointBotLeft->Position(), hi = pointTopRight->Position();
            // The two corner points may be placed either way round; clamp needs its lower bound
            // first.
            p.x = std::clamp(p.x, std::min(lo.x, hi.x), std::max(lo.x, hi.x));
            p.z = std::clamp(p.z, std::min(lo.z, hi.z), std::max(lo.z, hi.z));
        }
        shred->SetPosition(p);
        mousePosition = pointer;
        // Degrees a frame at 60 frames a second.
        shred->Rotate(rotationVector * (tb::Time::deltaTime() / kReferenceFrame), tb::Space::World);
    } else if (tb::Input::PointerDown()) {
        if (pressOnUi_ || !_mainCamera) return;
        tb::RaycastHit hit;
        if (!tb::Physics::RaycastFromScreen(*_mainCamera, pointer, _rangeCheck, hit, _layerCheck)) return;
        tb::Transform* picked = hit.transform.Get();
        if (!picked || !pointDragDefault) return;
        _currentShred = picked;
        if (dropped_.Get() == &picked->Owner()) dropped_.Reset();
        tb::Tweens::Move(*picked, pointDragDefault->Position(), 0.2f)
            .OnComplete(toykit::Weak(this, [](ShreddingController& c) {
                c.isDrag = true;
                // Drag is measured from here, so pointer movement during the 0.2 s hop doesn't
                // make the object jump.
                c.mousePosition = tb::Input::PointerPosition();
                c.rotationVector = {tb::Random::Range(-1.0f, 1.0f), tb::Random::Range(-1.0f, 1.0f),
                                    tb::Random::Range(-1.0f, 1.0f)};
            }));
    } else if (tb::Input::PointerUp()) {
        if (shred) {
            // A release can come in the middle of the hop; the tween must end before physics takes
            // over the body.
            tb::Tweens::Kill(shred);
            if (auto* body = shred->GetComponent<tb::Rigidbody>()) {
                // It drops from where the finger let go: the carrying gave the kinematic body the
                // speed of its moves, which would throw it off across the room.
                body->SetIsKinematic(false);
                body->SetVelocity(tb::Vector3::zero());
                body->SetAngularVelocity(tb::Vector3::zero());
            }
            shred->Owner().SetLayer(1);
            dropped_ = &shred->Owner();
            droppedAt_ = tb::Time::time();
            restingSince_ = -1.0f;
        }
        isDrag = false;
        _currentShred.Reset();
    }
}

// An object that missed the mouth would lie there for good, out of the touch ray's layers, and
// the toy would have nothing left to shred: once it rests (or after a while) it hops back to its
// shelf, pickable again. One the blades caught is gone, and a reset is on its way.
void ShreddingController::WatchDropped() {
    tb::SceneObject* object = dropped_.Get();
    if (!object) return;
    // Any shred in progress ends the watch, as the reset will replace the object.
    if (IsReset || object->IsDestroyPending()) {
        dropped_.Reset();
        return;
    }
    const auto* body = object->GetComponent<tb::Rigidbody>();
    // The speed is compared squared, so 0.01 means 0.1 units a second.
    const bool resting = !body || body->IsSleeping() || body->Velocity().SqrMagnitude() < 0.01f;
    const float now = tb::Time::time();
    // A body just let go has no speed yet and would pass for resting, so the first 0.3 s don't
    // count. Released at 10.0 and still from 10.8, it goes back at about 11.4; still rolling at
    // 14.0, it goes back anyway.
    if (resting && now - droppedAt_ > 0.3f) {
        if (restingSince_ < 0.0f) restingSince_ = now;
    } else {
        restingSince_ = -1.0f;
    }
    const bool settled = restingSince_ >= 0.0f && now - restingSince_ >= kSettleSeconds;
    if (settled || now - droppedAt_ >= kGiveUpSeconds) {
        dropped_.Reset();
        ReturnToShelf(*object);
    }
}

void ShreddingController::ReturnToShelf(tb::SceneObject& object) {
    if (!pointStart) return;
    if (auto* body = object.GetComponent<tb::Rigidbody>()) {
        // Kinematic again before the tweens start, or gravity would pull against the move to the
        // shelf.
        body->SetIsKinematic(true);
        body->SetVelocity(tb::Vector3::zero());
        body->SetAngularVelocity(tb::Vector3::zero());
    }
    tb::Transform& t = object.GetTransform();
    tb::Tweens::Move(t, pointStart->Position(), 0.45f).SetEase(tb::Ease::OutBack);
    tb::Tweens::RotateQuaternion(t, shelfRotation_, 0.45f);
    object.SetLayer(pickLayer);
}

void ShreddingController::PlaySoundEffect(const std::shared_ptr<tb::AudioClip>& clip) {
    toykit::ToyFeedback::PlayOneShot(_audioSource.Get(), clip);
}

void ShreddingController::OnReset() {
    // The container is passed along now, so the routine destroys the one of this round whatever
    // _currentParent refers to later.
    StartRoutine(ResetAfterTime(kResetSeconds, _currentParent));
}

tb::Routine ShreddingController::ResetAfterTime(float time, tb::Ref<tb::SceneObject> parent) {
    co_await tb::Seconds(time);
    // Cleared before the new object arrives, or its shred would start no reset and its drop would
    // not be watched.
    IsReset = false;
    if (tb::SceneObject* p = parent.Get()) tb::Destroy(p);
    Spawn();
}

void ShreddingController::DumpFields(nlohmann::json& out) const {
    out["isDrag"] = isDrag;
    out["IsReset"] = IsReset;
}

}  // namespace Game_65
