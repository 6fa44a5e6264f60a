#include "toys/Game_23/Ball.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "toys/Game_23/SnookerController.h"

namespace Game_23 {

using tb::Vector3;

void Ball::Awake() {
    _trans = &GetTransform();
    _rigid = GetComponent<tb::Rigidbody>();
    _defaultPos = GetTransform().Position();
}

void Ball::OnReset() {
    GetTransform().SetPosition(_defaultPos);
    Owner().SetActive(true);
}

void Ball::PlaySound() {
    if (SnookerController* c = SnookerController::Instance()) c->PlayRandomClick();
}

void Ball::OnCollisionEnter(const tb::Collision& collision) {
    const tb::SceneObject* other = collision.gameObject.Get();
    if (!other) return;
    SnookerController* controller = SnookerController::Instance();
    if (other->CompareTag("Hole")) {
        // A ball that touched two pockets' colliders in one step hears both, the second after it
        // has gone: counted twice, it would clear the table with a ball still in play.
        if (!Owner().ActiveInHierarchy()) return;
        if (controller) {
            controller->PlayOneShot(controller->audioBallFallHole);
            controller->SetNumberTotal(controller->NumberTotal() - 1);
        }
        if (tb::Rigidbody* body = _rigid.Get()) {
            body->SetVelocity(Vector3::zero());
            body->SetAngularVelocity(Vector3::zero());
        }
        Owner().SetActive(false);
        return;
    }
    if (other->CompareTag("RedBall") || other->CompareTag("WhiteBall")) {
        const tb::Rigidbody* body = collision.rigidbody.Get();
        if (body && body->Velocity().Magnitude() > kClickSpeed) PlaySound();
    }
}

}  // namespace Game_23
