/*
 * Runs the toy's two independent flows. A routine started with the scene takes bulbs from the pool
 * and throws them, while each frame's update turns a new press into a ray, finds the bulb it hits
 * and smashes it. The bulb pools itself through `PoolBulb`, both here and when its own timer ends,
 * so this class does not track the bulbs in flight.
 */
#include "toys/Game_34/LightBulbController.h"

#include <nlohmann/json.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "toys/Game_34/LightBulb.h"
#include "toys/kit/ObjectPool.h"
#include "toys/kit/PointerPick.h"
#include "toys/kit/ToyFeedback.h"
#include "toys/kit/ui/ToyCounter.h"

namespace Game_34 {

void LightBulbController::Start() {
    if (!leftSpawn || !rightSpawn)
        tb::LogError("Game_34: a launcher is missing; no bulbs are thrown from it");
    if (!bulbs) tb::LogError("Game_34: no bulbs to throw");
    StartRoutine(LaunchRoutine());
}

tb::Routine LightBulbController::LaunchRoutine() {
    for (;;) {
        // The wait comes first, so the first bulb flies one second after the start.
        co_await tb::Seconds(kLaunchEvery);
        Launch(tb::Random::Range(0, 2) == 0);
    }
}

void LightBulbController::Launch(bool left) {
    const tb::Transform* launcher = left ? leftSpawn.Get() : rightSpawn.Get();
    toykit::ObjectPool* pool = bulbs.Get();
    // A missing launcher skips just its own turns; the routine keeps running and the other side
    // still throws.
    if (!launcher || !pool) return;
    tb::SceneObject* bulb = pool->Get(launcher->Position());
    if (!bulb) return;
    // Counted once the pool has given a bulb, so a turn without one leaves both counters alone.
    ++launches_;
    leftLaunches_ += left ? 1 : 0;
    auto* body = bulb->GetComponent<tb::Rigidbody>();
    if (!body) return;
    // The bulb comes to rest when it is pooled, so this push alone sets the speed of the throw.
    body->AddForce(launcher->Forward() * tb::Random::Range(minSpeed, maxSpeed));
    // A tumble, so the glass catches the light as it flies.
    body->SetAngularVelocity({tb::Random::Range(-3.0f, 3.0f), 0.0f, tb::Random::Range(-6.0f, 6.0f)});
}

void LightBulbController::PoolBulb(tb::SceneObject& bulb) {
    if (toykit::ObjectPool* pool = bulbs.Get()) {
        pool->Release(&bulb);
    } else {
        bulb.SetActive(false);
    }
}

void LightBulbController::Update() {
    press_.Update();
    // Acts on the moment of pressing, so a finger held down or dragged does not smash bulbs
    // passing under it.
    if (!press_.Down()) return;
    tb::RaycastHit hit;
    if (!toykit::PointerPick::At(mainCamera.Get(), press_.Position(), kRange, layerCheck, hit)) return;
    auto* bulb = toykit::PointerPick::Component<LightBulb>(hit);
    // `Smash` returns false for a bulb no longer in flight, which keeps one bulb from scoring
    // twice.
    if (!bulb || !bulb->Smash()) return;
    Smashed(hit.point);
}

void LightBulbController::Smashed(tb::Vector3 at) {
    if (toykit::ObjectPool* pool = bursts.Get()) {
        if (tb::SceneObject* burst = pool->Get(at)) {
            for (tb::ParticleSystem* system : burst->GetComponentsInChildren<tb::ParticleSystem>()) {
                // Stopped before playing, so a burst taken again from the pool starts over.
                system->Stop(true);
                system->Play();
            }
            pool->ReleaseAfter(burst, kBurstSeconds);
        }
    }
    // Outside the burst's checks: a smash still scores, sounds and taps when there is no burst to
    // show.
    ++number;
    if (toykit::ToyCounter* counter = numberText.Get()) counter->Set(number);
    toykit::ToyFeedback::PlayOneShot(audioSource.Get(), audio_Shatter);
    toykit::ToyFeedback::HapticTap();
}

void LightBulbController::DumpFields(nlohmann::json& out) const {
    out["number"] = number;
    out["launches"] = launches_;
}

}  // namespace Game_34
