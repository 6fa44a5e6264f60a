/*
 * Adds one to the GameController's score whenever a collider tagged "Ball" enters this component's
 * trigger; without a controller, nothing is counted.
 */
#include "toys/GameAdd_Football/ScoreTrigger.h"

#include "platform/engine/SceneObject.h"
#include "platform/physics/Collider.h"
#include "toys/GameAdd_Football/GameController.h"

namespace GameAdd_Football {

void ScoreTrigger::OnTriggerEnter(tb::Collider& other) {
    if (!other.Owner().CompareTag("Ball")) return;
    if (GameController* c = GameController::Instance()) c->SetScore(c->Score() + 1);
}

}  // namespace GameAdd_Football
