/*
 * Takes one die from its resting place in a player's hand to a number. OnInit parks it kinematic
 * in a random pose, OnRole releases it with a velocity, OnUpdate judges it frame by frame, and
 * OnRoleComplete stores the value of the highest marker. OnInit has to come before each throw: of
 * these methods only it clears _isRoleComplete, and while that is set OnUpdate returns at once.
 */
#include "toys/Game_PopItDice/Dice.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "platform/base/Random.h"
#include "platform/base/StringUtil.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody.h"

namespace Game_PopItDice {

bool Dice::SettleStep(float speed, float deltaTime, float timeCheck, float& timeChecking) {
    if (speed >= kSettleSpeed) {
        // Any fast frame restarts the full wait.
        timeChecking = timeCheck;
        return false;
    }
    // The frame that uses up the wait still returns false, and the next slow one returns true.
    // With timeCheck 1 and deltaTime 0.25, four slow frames bring the wait to 0 and the fifth ends
    // it.
    if (timeChecking > 0.0f) {
        timeChecking -= deltaTime;
        return false;
    }
    return true;
}

int Dice::FaceValue(const std::string& markerName, int childIndex) {
    return tb::ParseInt(tb::Trim(markerName)).value_or(childIndex + 1);
}

int Dice::TopFaceIndex(const tb::Transform& die) {
    int best = -1;
    float bestY = -std::numeric_limits<float>::infinity();
    for (int i = 0; i < die.ChildCount(); ++i) {
        const float y = die.GetChild(i)->Position().y;
        if (best < 0 || y > bestY) {
            best = i;
            bestY = y;
        }
    }
    return best;
}

void Dice::Fetch() {
    if (!_diceTrans) _diceTrans = &GetTransform();
    if (!_rigid) _rigid = GetComponent<tb::Rigidbody>();
}

void Dice::OnInit(tb::Vector3 dicePos) {
    Fetch();
    Owner().SetActive(true);
    if (tb::Rigidbody* body = _rigid.Get()) {
        body->SetVelocity(tb::Vector3::zero());
        body->SetAngularVelocity(tb::Vector3::zero());
        body->SetIsKinematic(true);
    }
    _isRoleComplete = false;
    GetTransform().SetPositionAndRotation(dicePos, tb::Random::RotationUniform());
}

void Dice::OnRole(tb::Vector3 dir) {
    Fetch();
    _timeRoling = 0.0f;
    // A die that reads slow on the frame it leaves the hand must still wait the full settle time.
    _timeChecking = TimeCheckRoleComplete;
    tb::Rigidbody* body = _rigid.Get();
    if (!body) return;
    body->SetIsKinematic(false);
    body->AddRelativeForce({0.0f, 0.0f, dir.z < 0.0f ? -kThrowForce : kThrowForce});
    body->SetVelocity(dir);
}

void Dice::OnUpdate() {
    if (_isRoleComplete) return;
    Fetch();
    const tb::Rigidbody* body = _rigid.Get();
    const float dt = tb::Time::deltaTime();
    _timeRoling += dt;
    // Both limits come before the settle rule, so they end a throw whatever the die's speed.
    if (GetTransform().Position().y < FallLimitY || _timeRoling >= TimeMaxRoleComplete) {
        OnRoleComplete();
        return;
    }
    // Without a body the speed counts as 0, so the die is still read once the wait has run out.
    const float speed = body ? body->Velocity().Magnitude() : 0.0f;
    if (SettleStep(speed, dt, TimeCheckRoleComplete, _timeChecking)) OnRoleComplete();
}

void Dice::OnRoleComplete() {
    const tb::Transform& die = GetTransform();
    const int top = TopFaceIndex(die);
    // A die with no markers reads 0 and so adds nothing to the sum of the pair.
    numberDice = top < 0 ? 0 : FaceValue(die.GetChild(top)->Owner().Name(), top);
    _isRoleComplete = true;
}

void Dice::OnHide() {
    Fetch();
    if (tb::Rigidbody* body = _rigid.Get()) body->SetIsKinematic(true);
    Owner().SetActive(false);
}

void Dice::DumpFields(nlohmann::json& out) const {
    out["numberDice"] = numberDice;
    out["_isRoleComplete"] = _isRoleComplete;
    out["_timeChecking"] = _timeChecking;
}

}  // namespace Game_PopItDice
