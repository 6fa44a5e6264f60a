/*
 * Answers a ball's hit at once with the flash, the sound and the score, but queues the push, which
 * FixedUpdate delivers later as a force.
 */
#include "toys/Game_49/Bumper2d.h"

#include <nlohmann/json.hpp>

#include "platform/physics2d/Collision2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/render/Animator.h"
#include "toys/Game_49/GameLogic2d.h"
#include "toys/Game_49/MusicManager.h"

namespace Game_49 {

void Bumper2d::OnCollisionEnter2D(const tb::Collision2D& collision) {
    if (tb::Animator* a = bumperSprite.Get()) a->Play("BumperHit");
    MusicManager::Instance.If([](MusicManager& m) { m.PlayBumper(); });
    const int points = numberScore;
    GameLogic2d::Instance.If([points](GameLogic2d& g) { g.AddScore(points); });
    // A collider without a body still flashes and scores; there is just nothing to kick.
    if (!collision.rigidbody) return;
    // Contact normals point from the other side (the ball) into this one, so their reverse
    // pushes the ball away from the bumper.
    tb::Vector2 push;
    // Contacts add up: two with the same unit normal at a force of 4 give a push of 8.
    for (const tb::ContactPoint2D& contact : collision.contacts) push += -contact.normal * bumperForce;
    kicks_.push_back({collision.rigidbody, push});
}

void Bumper2d::FixedUpdate() {
    for (auto it = kicks_.begin(); it != kicks_.end();) {
        // With a wait of 1, the first pass finds 1, lowers it to 0 and keeps the kick; the second
        // finds 0, pushes and erases it.
        if (it->stepsToWait-- > 0) {
            ++it;
            continue;
        }
        if (tb::Rigidbody2D* body = it->body.Get()) body->AddForce(it->force);
        it = kicks_.erase(it);
    }
}

void Bumper2d::DumpFields(nlohmann::json& out) const {
    out["numberScore"] = numberScore;
    out["bumperForce"] = bumperForce;
}

}  // namespace Game_49
