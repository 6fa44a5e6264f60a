/*
 * Swims a fish along its own axis, hands it back at a hole and turns it when startled. The heading
 * lives in the root's yaw, so turning the root is enough to reverse the swim.
 */
#include "toys/Game_59/Fish.h"

#include <cmath>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/render/Animator.h"
#include "toys/Game_59/AquariumController.h"

namespace Game_59 {

void Fish::Start() {
    tran = &GetTransform();
    _anim = GetComponentInChildren<tb::Animator>();
    if (tb::Animator* anim = _anim.Get()) anim->SetFloat("speed", 1.0f);
}

void Fish::Update() {
    if (tb::Transform* t = tran.Get()) {
        // _speed is a distance per frame: with _direction 1, a speed of 0.02 moves the fish 0.02
        // each Update.
        t->SetPosition(t->Position() +
                       t->Rotation() * tb::Vector3(-_speed * static_cast<float>(_direction), 0.0f, 0.0f));
    }
}

void Fish::OnTriggerEnter(tb::Collider& other) {
    if (!other.CompareTag("Hole")) return;
    if (AquariumController* controller = AquariumController::Instance()) {
        controller->PoolFish(Owner());
    } else {
        Owner().SetActive(false);
    }
}

void Fish::Startle() {
    if (isClick) return;
    _speed *= kStartle;
    const float yaw = GetTransform().EulerAngles().y;
    // The remainder drops full turns, so yaw 180 and −180 both give 0, while yaw 0 gives 180 and
    // counts as facing left.
    const bool facingRight = std::fabs(std::remainder(yaw - 180.0f, 360.0f)) <= 10.0f;
    GetTransform().SetRotation(tb::Quaternion::Euler(0.0f, facingRight ? 0.0f : 180.0f, 0.0f));
    isClick = true;
}

}  // namespace Game_59
