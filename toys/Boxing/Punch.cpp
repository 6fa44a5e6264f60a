/*
 * Turns a press on the scene into a punch. Update polls the press and casts the ray, and a ray
 * that meets something goes on to Hit, which counts the blow and sets off thud, recoil and flash.
 * Those three are independent: an absent part drops its own reaction and leaves the count and the
 * others working.
 */
#include "toys/Boxing/Punch.h"

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "toys/Boxing/AudioManager.h"

namespace Boxing {

// The result must match a trigger name registered in AddRecoils. With the centre at (0, 1) and an
// area of 1, a hit at (0.51, 1.8) gives "UpRight".
std::string Punch::TriggerName(tb::Vector3 hit, tb::Vector3 centre, float area) {
    std::string name = hit.y > centre.y ? "Up" : "Down";
    if (hit.x < centre.x - area * 0.5f) {
        name += "Left";
    } else if (hit.x > centre.x + area * 0.5f) {
        name += "Right";
    } else {
        name += "Center";
    }
    return name;
}

tb::Vector3 Punch::EffectPoint(tb::Vector3 hit) const {
    return isEffectDisplayInFront ? tb::Vector3(hit.x, hit.y, kFrontDepth) : hit;
}

void Punch::Start() {
    if (!boxAnim) tb::LogError("Boxing: the target has no animator; punches only sound and flash");
    if (!punchEffect) tb::LogError("Boxing: no impact effect; punches do not flash");
}

void Punch::Update() {
    // Refreshes the press before Down and Position are read.
    press_.Update();
    if (!press_.Down()) return;
    const tb::Camera* camera = tb::Camera::Main();
    tb::RaycastHit hit;
    if (!camera || !tb::Physics::RaycastFromScreen(*camera, press_.Position(), tb::Mathf::Infinity, hit))
        return;
    Hit(hit.point);
}

void Punch::Hit(tb::Vector3 point) {
    ++punches_;
    AudioManager::instance.If([](AudioManager& audio) { audio.Play(audio.punch); });
    // Without a centre box the halves and bands are measured from this object's own position.
    const tb::Transform* centre = centerBox.Get();
    if (tb::Animator* animator = boxAnim.Get()) {
        animator->SetTrigger(
            TriggerName(point, centre ? centre->Position() : GetTransform().Position(), centerArea));
    }
    if (punchEffect) punchEffect.Instantiate(EffectPoint(point), tb::Quaternion::identity());
}

void Punch::DumpFields(nlohmann::json& out) const {
    out["punches"] = punches_;
    out["isEffectDisplayInFront"] = isEffectDisplayInFront;
}

}  // namespace Boxing
