/*
 * The nozzle turns touches into spray and movement, and trigger contacts into fires put out.
 * Update starts or stops the shared spray state from the fingers, and OnTriggerStay shrinks a fire
 * only while that state is emitting. A fire that reaches zero goes through PutOut, which updates
 * the nozzle's own count and then tells the controller.
 */
#include "toys/FireExti/MoveEx.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "toys/FireExti/GameController.h"
#include "toys/FireExti/ScreenShape.h"
#include "toys/kit/ToyFeedback.h"

namespace FireExti {

void MoveEx::Start() {
    speedModifier = 0.001f;
    if (!ps) {
        for (tb::ParticleSystem* system : GetComponentsInChildren<tb::ParticleSystem>()) {
            // The nozzle's own object is skipped, so the mist has to sit on a child.
            if (&system->Owner() != &Owner()) {
                ps = system;
                break;
            }
        }
    }
    if (!soundEx) soundEx = GetComponent<tb::AudioSource>();
    if (!ps) tb::LogError("FireExti: the nozzle has no spray; fires in reach still go out");
    spray_.particles = ps;
    spray_.sound = soundEx;
    spray_.Stop();
    const Area area = NozzleArea(ScreenShape());
    xMin = area.xMin;
    xMax = area.xMax;
    yMin = area.yMin;
    yMax = area.yMax;
    ShowCount();
}

void MoveEx::Update() {
    const auto& all = fingers_.Read();
    const auto first = std::ranges::find_if(all, [](const tb::Touch& t) { return t.IsActive(); });
    if (first == all.end()) {
        // The sound is checked too, so a hiss still playing without mist is also silenced.
        if (spray_.Emitting() || (soundEx && soundEx->IsPlaying())) spray_.Stop();
        return;
    }
    touch = *first;
    // Start is called once per press, not again on each frame the finger stays down.
    if (!spray_.Emitting()) spray_.Start();
    if (touch.phase == tb::TouchPhase::Moved) {
        tb::Transform& t = GetTransform();
        const tb::Vector3 p = t.Position();
        t.SetPosition({std::clamp(p.x + touch.deltaPosition.x * speedModifier, xMin, xMax),
                       std::clamp(p.y + touch.deltaPosition.y * speedModifier, yMin, yMax), p.z});
    }
}

void MoveEx::OnDisable() {
    spray_.Stop();
}

void MoveEx::OnTriggerStay(tb::Collider& other) {
    if (!spray_.Emitting()) return;
    tb::SceneObject& fire = other.Owner();
    // A fire already counted sleeps until it is destroyed; its other colliders and later steps of
    // this frame may still report it.
    if (!fire.ActiveInHierarchy() || fire.Name().find("Fire") == std::string::npos) return;
    auto* flames = fire.GetComponent<tb::ParticleSystem>();
    if (!flames) return;
    // At a physics step of 0.02 seconds this takes off 0.006, so a strength of 1 lasts 167 steps.
    flames->startSizeMultiplier -= kShrinkPerSecond * tb::Time::fixedDeltaTime();
    if (flames->startSizeMultiplier <= 0.0f) PutOut(fire);
}

void MoveEx::PutOut(tb::SceneObject& fire) {
    const tb::Vector3 at = fire.GetTransform().Position();
    // Sleeping comes before the report below, so the controller's list of burning fires already
    // leaves this one out.
    fire.SetActive(false);
    tb::Destroy(&fire);
    CountFlameOff += 1;
    ShowCount();
    if (tb::ParticleSystem* puff = steam.Get()) puff->Emit({.position = at}, 14);
    toykit::ToyFeedback::PlayOneShot(sizzleSource.Get(), sizzle);
    // This comes last because the set's final fire makes the controller lay the next set within
    // this call.
    GameController::Instance.If([](GameController& c) { c.FlameOff(); });
}

void MoveEx::ShowCount() {
    if (tb::Text* text = CountFlameOffText.Get()) text->SetText(std::to_string(CountFlameOff));
}

void MoveEx::DumpFields(nlohmann::json& out) const {
    out["CountFlameOff"] = CountFlameOff;
    out["spraying"] = spray_.Emitting();
}

}  // namespace FireExti
