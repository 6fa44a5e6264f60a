/*
 * Runs the balls through a cycle. CreateBall draws a random one from _ball and slides it to the
 * spot, the end of the slide sets isCanShoot, FlickAction follows the finger, and Kick launches
 * the ball, adds it to _ballShooted and books the next CreateBall. When the queue runs low,
 * CreateBall also shrinks the oldest kicked ball and returns it to _ball. From its draw until its
 * kick a ball is in neither list, only in ballInstance.
 */
#include "toys/GameAdd_Football/GameController.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"
#include "toys/kit/ToyFeedback.h"
#include "toys/kit/Weak.h"

namespace GameAdd_Football {

using tb::Vector2;
using tb::Vector3;

namespace {

tb::Rigidbody* BodyOf(tb::SceneObject* ball) {
    return ball ? ball->GetComponent<tb::Rigidbody>() : nullptr;
}

}  // namespace

void GameController::Start() {
    mainCamera = tb::Camera::Main();
    SetScore(0);
    CreateBall();
}

// Drops the CreateBall that Kick may have booked, so it does not fire once the controller is
// disabled.
void GameController::OnDisable() {
    CancelTimedCalls();
}

void GameController::SetScore(int value) {
    score = value;
    if (tb::Text* text = scoreText.Get()) text->SetText(std::to_string(score));
}

void GameController::CreateBall() {
    // References to destroyed balls go first, so that the count and the pick below see only live
    // ones.
    std::erase_if(_ball, [](const tb::Ref<tb::SceneObject>& b) { return !b; });
    if (_ball.empty()) {
        // Too few balls for the queue: the spot stays empty rather than the game failing.
        tb::LogError("GameAdd_Football: no ball is waiting to come onto the spot");
        ballInstance.Reset();
        isCanShoot = false;
        return;
    }
    // The pick is used as an index, so this relies on Range leaving out its upper bound.
    const size_t pick = static_cast<size_t>(tb::Random::Range(0, static_cast<int>(_ball.size())));
    ballInstance = _ball[pick];
    _ball.erase(_ball.begin() + static_cast<std::ptrdiff_t>(pick));

    // Keep a ball waiting: the oldest kicked one shrinks away and joins the queue. With none kicked
    // yet (a queue of two or fewer) there is nothing to take.
    std::erase_if(_ballShooted, [](const tb::Ref<tb::SceneObject>& b) { return !b; });
    // With three balls, the second draw leaves one waiting and one kicked, so the kicked one is
    // called back and the queue is two again.
    if (_ball.size() <= 1 && !_ballShooted.empty()) {
        tb::Ref<tb::SceneObject> old = _ballShooted.front();
        // Taken off the list before the shrink starts, so a later draw cannot pick the same ball
        // to shrink twice. It rejoins _ball after 0.35 s, well before the next draw a second on.
        _ballShooted.erase(_ballShooted.begin());
        tb::Tweens::Scale(old.Get()->GetTransform(), Vector3::zero(), kShrinkSeconds)
            .OnComplete(toykit::Weak(this, [old](GameController& c) {
                tb::SceneObject* ball = old.Get();
                // The ball is looked up again because it may have been destroyed while it shrank.
                if (!ball) return;
                if (tb::Rigidbody* body = BodyOf(ball)) {
                    // Kinematic while it waits, so gravity does not pull it away from posStart;
                    // the end of its next slide lets it go again.
                    body->SetIsKinematic(true);
                    body->SetVelocity(Vector3::zero());
                    body->SetAngularVelocity(Vector3::zero());
                }
                tb::Transform& t = ball->GetTransform();
                t.SetPositionAndRotation(c.posStart, tb::Quaternion::identity());
                // The shrink left the scale at zero, so without this the ball would come back
                // invisible.
                t.SetLocalScale(c.scaleVector);
                c._ball.push_back(old);
            }));
    }

    isCanShoot = false;
    tb::SceneObject* ball = ballInstance.Get();
    // Only x is moved, so a returning ball keeps the height and depth of posStart, which have to
    // match the spot's.
    tb::Tweens::MoveX(ball->GetTransform(), 0.0f, kSlideSeconds)
        .OnComplete(toykit::Weak(this, [](GameController& c) {
            c.isCanShoot = true;
            if (tb::Rigidbody* body = BodyOf(c.ballInstance.Get())) {
                // Set down on the spot: the slide's last motion would roll it away.
                body->SetIsKinematic(false);
                body->SetVelocity(Vector3::zero());
                body->SetAngularVelocity(Vector3::zero());
            }
        }));
}

void GameController::Update() {
    // The press is read before FlickAction uses it, so Down, Held and Up belong to this frame.
    press_.Update();
    FlickAction();
}

// A kick needs a press that begins on the ready ball and is still held when it leaves the ball's
// bounds. A press begun during the slide does not count even if the ball becomes ready under it,
// because only the Down frame starts a drag.
void GameController::FlickAction() {
    const tb::Camera* camera = mainCamera.Get();
    if (!camera) return;
    if (press_.Down() && isCanShoot) {
        tb::RaycastHit hit;
        // Only the ball on the spot: the waiting ones share its layer, and a press on one of them
        // would put it in both lists.
        if (tb::Physics::RaycastFromScreen(*camera, press_.Position(), rangeRaycast, hit, layerMask) &&
            hit.collider && ballInstance && &hit.collider.Get()->Owner() == ballInstance.Get()) {
            isDragBall = true;
            timeClick = tb::Time::time();
            // The box is stored at the press, and later frames test the finger's ray against this
            // copy.
            bounds = hit.collider.Get()->Bounds();
        }
    }
    if (press_.Held() && isCanShoot && isDragBall) {
        if (!bounds.IntersectRay(camera->ScreenPointToRay(press_.Position()))) Kick();
    }
    if (press_.Up()) isDragBall = false;
}

// The flick's direction on screen becomes a direction on the ground, and up or down both count as
// forward. A side share past the limits is replaced by the limit times the angle off forward over
// 90 degrees. With the defaults, a flick of 100 by 20 is 78.7 degrees off, so x becomes 0.3 *
// 0.874 = 0.262 and z 0.965, which keeps the horizontal length at 1. A flick of no length gets
// lift alone.
Vector3 GameController::KickImpulse(Vector2 d, float t) const {
    const float c = d.Magnitude();
    Vector3 v = c > 0.00001f ? Vector3(d.x / c, 0.0f, std::fabs(d.y) / c) : Vector3::zero();
    const float a = Vector3::Angle(v, Vector3::forward());
    const float f = std::clamp(a / 90.0f, 0.0f, 1.0f);
    if (v.x > _right) {
        v.x = _right * f;
        v.z = std::sqrt(1.0f - v.x * v.x);
    } else if (v.x < _left) {
        v.x = _left * f;
        v.z = std::sqrt(1.0f - v.x * v.x);
    }
    // The bounds belong to the slower band: exactly 0.15 s at the defaults takes _forceUp_2. Lift
    // is added on top of the unit horizontal part and does not reduce it.
    const float lift = t < _timeUp_1 ? _forceUp_1 : (t < _timeUp_2 ? _forceUp_2 : _forceUp_3);
    return Vector3(v.x, lift, v.z) * ballForce;
}

void GameController::Kick() {
    tb::SceneObject* ball = ballInstance.Get();
    const tb::Camera* camera = mainCamera.Get();
    if (!ball || !camera) return;
    // The flick is measured from the ball's centre on screen to the finger, not from where the
    // press began, so where on the ball the finger landed does not bend the kick.
    const Vector3 s = camera->WorldToScreenPoint(ball->GetTransform().Position());
    const Vector3 p = press_.Position();
    lastKick = KickImpulse({p.x - s.x, p.y - s.y}, tb::Time::time() - timeClick);
    // The force follows the ball's own axes, so a turned ball would fly off course; CreateBall
    // resets the rotation of a returning one for this.
    if (tb::Rigidbody* body = BodyOf(ball)) body->AddRelativeForce(lastKick, tb::ForceMode::Impulse);
    _ballShooted.push_back(ballInstance);
    toykit::ToyFeedback::PlayRandomOneShot(audioSource.Get(), clipKick);
    CallLater("CreateBall", kNextBallSeconds, toykit::Weak(this, &GameController::CreateBall));
    // Both flags fall here, or a finger still held would kick the same ball on the next frame and
    // list it twice.
    isCanShoot = false;
    isDragBall = false;
}

void GameController::OnPlayAudioEffect(const std::shared_ptr<tb::AudioClip>& audioClip) {
    toykit::ToyFeedback::PlayOneShot(audioSource.Get(), audioClip);
}

void GameController::DumpFields(nlohmann::json& out) const {
    out["score"] = score;
    out["isCanShoot"] = isCanShoot;
    out["waiting"] = _ball.size();
    out["kicked"] = _ballShooted.size();
}

}  // namespace GameAdd_Football
