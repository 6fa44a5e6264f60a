/*
 * Throws one die and plays its contact sounds. RollDice and wall hits first draw a torque into
 * forceX, forceY and forceZ, then call Throw, which reads those fields. Both also call
 * FadeDetector::ClearRead, since the faces switched off by the last read must be back on before
 * the next one.
 */
#include "toys/Dice/Dice.h"

#include <nlohmann/json.hpp>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/base/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "toys/Dice/FadeDetector.h"
#include "toys/kit/ToyFeedback.h"

namespace Dice {

using tb::Vector3;

void Dice::Awake() {
    body = GetComponent<tb::Rigidbody>();
    rollSound = GetComponent<tb::AudioSource>();
    const auto turn = [] { return static_cast<float>(tb::Random::Range(0, 360)); };
    // Separate statements fix the order of the three draws; as function arguments their order
    // would be unspecified.
    const float a = turn(), b = turn(), c = turn();
    GetTransform().SetRotation(tb::Quaternion::Euler(a, b, c));
}

void Dice::Update() {
    // FadeDetector::Update tests the same flag and threshold and marks the roll as under way; the
    // throw itself happens here, in each die.
    if (FadeDetector::isSelectingNumber && tb::Input::Acceleration().Magnitude() >= kShakeThreshold)
        RollDice();
}

void Dice::RollDice() {
    FadeDetector::ClearRead();
    tb::Rigidbody* b = body.Get();
    if (!b) return;
    b->SetIsKinematic(false);
    forceX = tb::Random::Range(0.0f, maxRandomForceValue);
    forceY = tb::Random::Range(0.0f, maxRandomForceValue);
    forceZ = tb::Random::Range(0.0f, maxRandomForceValue);
    Throw(startRollingForce);
}

void Dice::Throw(float strength) {
    tb::Rigidbody* b = body.Get();
    if (!b) return;
    const float heading = static_cast<float>(tb::Random::Range(0, 360));
    const Vector3 v = tb::Quaternion::Euler(0.0f, heading, 0.0f) * Vector3::forward();
    // The heading is a unit vector in the horizontal plane, so v.y is 0 and the lift sets the
    // angle: about 45 to 56 degrees. At strength 180 that is 180 sideways and 180 to 270 upwards.
    const float lift = tb::Random::Range(1.0f, 1.5f);
    b->WakeUp();
    b->AddForce(Vector3(v.x, v.y + lift, v.z) * strength);
    b->AddTorque({forceX, forceY, forceZ});
}

void Dice::OnCollisionEnter(const tb::Collision& collision) {
    toykit::ToyFeedback::PlayRandomOneShot(rollSound.Get(), rollSoundArray);
    const tb::SceneObject* other = collision.gameObject.Get();
    // Any contact has made its sound by now; only objects with "Wall" in their name go on to throw
    // the die back.
    if (!other || other->Name().find("Wall") == std::string::npos) return;
    FadeDetector::ClearRead();
    tb::Rigidbody* b = body.Get();
    if (!b) return;
    b->SetIsKinematic(false);
    forceX = static_cast<float>(tb::Random::Range(0, 50));
    forceY = static_cast<float>(tb::Random::Range(0, 50));
    forceZ = static_cast<float>(tb::Random::Range(0, 50));
    Throw(kWallForce);
}

void Dice::DumpFields(nlohmann::json& out) const {
    out["force"] = {forceX, forceY, forceZ};
}

}  // namespace Dice
