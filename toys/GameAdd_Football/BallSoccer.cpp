/*
 * Turns a ball's contacts into feedback: the impulse decides whether a contact is heard at all,
 * and the other object's tag decides which of the controller's clips plays.
 */
#include "toys/GameAdd_Football/BallSoccer.h"

#include "platform/engine/SceneObject.h"
#include "platform/physics/Collision.h"
#include "toys/GameAdd_Football/GameController.h"
#include "toys/kit/ToyFeedback.h"

namespace GameAdd_Football {

void BallSoccer::OnCollisionEnter(const tb::Collision& collision) {
    // An impulse equal to the threshold still sounds; with the default 5, 4.9 is dropped.
    if (collision.impulse.Magnitude() < manitudeSpawnSound) return;
    const tb::SceneObject* other = collision.gameObject.Get();
    GameController* c = GameController::Instance();
    if (!other || !c) return;
    if (other->CompareTag(tagPillar)) {
        c->OnPlayAudioEffect(c->clipCollisionPillar);
        toykit::ToyFeedback::HapticTap();
    } else if (other->CompareTag(tagDefault)) {
        toykit::ToyFeedback::PlayRandomOneShot(c->audioSource.Get(), c->clipCollision);
    }
}

}  // namespace GameAdd_Football
