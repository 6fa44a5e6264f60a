/*
 * Turns a domino's collisions into clicks and counts, and stands it up again for the next run.
 * Start records the pose, OnCollisionEnter reports to the shared DominoController, and the
 * controller calls OnReset on its dominoes once all are counted.
 */
#include "toys/Game_39/Domino.h"

#include <nlohmann/json.hpp>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "toys/Game_39/DominoController.h"
#include "toys/kit/ToyFeedback.h"

namespace Game_39 {

using tb::Vector3;

// The pose at this moment is the one every reset returns to, so the domino must already stand in
// its place.
void Domino::Start() {
    body_ = GetComponent<tb::Rigidbody>();
    posStart = GetTransform().Position();
    eulerAngle = GetTransform().EulerAngles();
}

void Domino::OnReset() {
    const tb::Quaternion standing = tb::Quaternion::Euler(eulerAngle.x, eulerAngle.y, eulerAngle.z);
    if (tb::Rigidbody* body = body_.Get()) {
        body->SetPosition(posStart);
        body->SetRotation(standing);
        // Put back mid-fall, a domino kept its motion and toppled (and counted) again.
        body->SetVelocity(Vector3::zero());
        body->SetAngularVelocity(Vector3::zero());
    } else {
        GetTransform().SetPositionAndRotation(posStart, standing);
    }
    isFalling = false;
}

void Domino::OnCollisionEnter(const tb::Collision& collision) {
    DominoController* controller = DominoController::Instance();
    if (!controller || controller->ContactsAreStale()) return;
    // The click and the count are separate: a soft touch can count without a sound, and a hard hit
    // can click again after the count.
    if (collision.impulse.Magnitude() > kClickImpulse) {
        toykit::ToyFeedback::PlayOneShot(controller->audioSource.Get(), controller->audioClip);
        toykit::ToyFeedback::HapticTap();
    }
    const tb::SceneObject* other = collision.gameObject.Get();
    if (!isFalling && other && other->CompareTag("Item")) {
        // Set before the call, because counting the last domino resets them all, this one
        // included, inside CountDomino. Set afterwards, the flag would stay true and this domino
        // would be missed in the next run.
        isFalling = true;
        controller->CountDomino();
    }
}

void Domino::DumpFields(nlohmann::json& out) const {
    out["isFalling"] = isFalling;
}

}  // namespace Game_39
