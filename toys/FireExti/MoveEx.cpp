#include "toys/FireExti/MoveEx.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "toys/FireExti/Flame.h"
#include "toys/FireExti/GameController.h"
#include "toys/kit/ui/ToyCounter.h"

namespace FireExti {

void MoveEx::Start() {
    speedModifier = 0.001f;
    if (!ps) ps = GetComponentInChildren<tb::ParticleSystem>();
    if (!soundEx) soundEx = GetComponent<tb::AudioSource>();
    spray_.particles = ps;
    spray_.sound = soundEx;
    const float w = static_cast<float>(tb::Screen::Width());
    const float h = static_cast<float>(tb::Screen::Height());
    const GameController::Area a = GameController::NozzleArea(w > 0.0f && GameController::IsTablet(h / w));
    xMin = a.xMin;
    xMax = a.xMax;
    yMin = a.yMin;
    yMax = a.yMax;
}

void MoveEx::Update() {
    // A finger lifted this frame is no longer on the screen: the spray stops with the lift.
    const tb::Touch* first = nullptr;
    for (const tb::Touch& touch : fingers_.Read()) {
        if (touch.IsActive()) {
            first = &touch;
            break;
        }
    }
    if (first) {
        if (!spray_.Emitting()) spray_.Start();
        if (first->phase == tb::TouchPhase::Moved) {
            tb::Transform& t = GetTransform();
            const tb::Vector3 p = t.Position();
            t.SetPosition({std::clamp(p.x + first->deltaPosition.x * speedModifier, xMin, xMax),
                           std::clamp(p.y + first->deltaPosition.y * speedModifier, yMin, yMax), p.z});
        }
    } else if (spray_.Emitting()) {
        spray_.Stop();
    }
}

void MoveEx::OnTriggerStay(tb::Collider& other) {
    if (!spray_.Emitting()) return;
    tb::SceneObject& fire = other.Owner();
    if (fire.Name().find("Fire") == std::string::npos) return;
    auto* flame = fire.GetComponent<Flame>();
    if (flame && flame->isOut) return;
    auto* particles = fire.GetComponent<tb::ParticleSystem>();
    if (!particles) return;
    particles->startSizeMultiplier -= kShrinkPerSecond * tb::Time::fixedDeltaTime();
    if (particles->startSizeMultiplier <= 0.0f) PutOut(fire);
}

void MoveEx::PutOut(tb::SceneObject& fire) {
    auto* flame = fire.GetComponent<Flame>();
    if (!flame) flame = fire.AddComponent<Flame>();
    flame->isOut = true;
    for (tb::Collider* c : fire.GetComponentsInChildren<tb::Collider>()) c->SetEnabled(false);
    ++CountFlameOff;
    tb::Destroy(&fire);
    if (toykit::ToyCounter* counter = CountFlameOffText.Get()) counter->Set(CountFlameOff);
    GameController::Instance.If([](GameController& c) { c.FlameOff(); });
}

void MoveEx::DumpFields(nlohmann::json& out) const {
    out["CountFlameOff"] = CountFlameOff;
    out["spraying"] = spray_.Emitting();
}

}  // namespace FireExti
