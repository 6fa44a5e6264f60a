/*
 * Plays a bump for the ball's collisions and, when the ball is slow enough, tweens it in a
 * straight line back to where it woke. The `isChange` flag spans the whole glide: it turns further
 * collisions away until the tween's end hands the body back to physics.
 */
#include "toys/GameAdd_StretchBall/StretchBall.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "toys/kit/ToyFeedback.h"
#include "toys/kit/Weak.h"

namespace GameAdd_StretchBall {

void StretchBall::Awake() {
    posDefault = GetTransform().Position();
    body_ = GetComponent<tb::Rigidbody>();
}

void StretchBall::OnCollisionEnter(const tb::Collision&) {
    // Bumps met during a glide are ignored, so they neither sound nor start a second tween.
    if (isChange) return;
    const tb::Rigidbody* body = body_.Get();
    const float speed = body ? body->Velocity().Magnitude() : 0.0f;
    if (!bumpClips.empty()) {
        // The volume grows with speed: 2 gives 0.5, and 6 or more gives the full 1.
        toykit::ToyFeedback::PlayRandomOneShot(bumpSource.Get(), bumpClips,
                                               std::clamp(0.25f + speed / 8.0f, 0.25f, 1.0f));
    }
    if (speed < _magnitudeVelocity) GlideHome(speed);
}

float StretchBall::GlideSeconds(float distance, float speed) {
    // A speed of zero would divide by zero, so the distance itself serves as the seconds. A
    // distance of 2 at speed 2.5 takes 0.8 s; at 0.5 it would take 4 s and is cut to 1.2.
    const float seconds = speed > 0.0f ? distance / speed : distance;
    return std::clamp(seconds, kMinGlideSeconds, kMaxGlideSeconds);
}

void StretchBall::GlideHome(float speed) {
    tb::Transform& t = GetTransform();
    isChange = true;
    if (tb::Rigidbody* body = body_.Get()) {
        body->SetVelocity(tb::Vector3::zero());
        // Kinematic, so that the tween alone moves the ball.
        body->SetIsKinematic(true);
    }
    const float seconds = GlideSeconds(tb::Vector3::Distance(t.Position(), posDefault), speed);
    tb::Tweens::Move(t, posDefault, seconds)
        .SetEase(tb::Ease::Linear)
        .OnComplete(toykit::Weak(this, [](StretchBall& ball) {
            if (tb::Rigidbody* body = ball.body_.Get()) {
                body->SetIsKinematic(false);
                body->SetVelocity(tb::Vector3::zero());
            }
            ball.isChange = false;
        }));
}

void StretchBall::DumpFields(nlohmann::json& out) const {
    out["isChange"] = isChange;
}

}  // namespace GameAdd_StretchBall
