/*
 * Runs the balloon wall: Start gives each renderer a picture, and Update turns a held finger into
 * at most one Pop a frame. Pop hides the balloon, lists it in balloonPop and launches a Burst, and
 * the pop that completes the list calls Refill. Bursts move between inFlight_ and the idle list
 * _particles; PoollingBalloon brings them back through ReturnBurst.
 */
#include "toys/Game_56/BalloonController.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "toys/Game_56/PoollingBalloon.h"
#include "toys/kit/PointerPick.h"
#include "toys/kit/ToyFeedback.h"

namespace Game_56 {

void BalloonController::Start() {
    if (spritesBalloon.empty())
        tb::LogError("Game_56: no balloon pictures; the balloons keep the ones they have");
    if (!_parEffect) tb::LogError("Game_56: no burst; balloons pop without one");
    // Sized before the first NewPicture, which writes by index; -1 stays wherever no picture could
    // be drawn.
    pictures_.assign(spriteRenderers.size(), -1);
    for (size_t i = 0; i < spriteRenderers.size(); ++i) NewPicture(i);
}

void BalloonController::Update() {
    if (!tb::Input::PointerHeld()) return;
    tb::RaycastHit hit;
    if (!toykit::PointerPick::UnderPointer(mainCamera.Get(), _rangeCheck, _layerCheck, hit)) return;
    if (tb::Transform* t = hit.transform.Get()) Pop(t->Owner());
}

void BalloonController::Pop(tb::SceneObject& balloon) {
    toykit::ToyFeedback::HapticTap();
    toykit::ToyFeedback::PlayOneShot(audioSource.Get(), audioClip);
    balloon.SetActive(false);
    balloonPop.emplace_back(&balloon);

    // Looked up before Refill can run, since Refill draws new pictures and the burst must match
    // the balloon as it was seen.
    int picture = -1;
    for (size_t i = 0; i < spriteRenderers.size(); ++i) {
        const tb::SpriteRenderer* r = spriteRenderers[i].Get();
        if (r && &r->Owner() == &balloon) picture = pictures_[i];
    }
    Burst(balloon.GetTransform().Position(), picture);

    // With 48 renderers the 47th pop leaves the wall alone and the 48th refills it.
    if (balloonPop.size() >= spriteRenderers.size()) Refill();
}

// Takes a burst from the idle list if it can, else makes one while under kMaxBursts, else takes
// over the oldest in flight. With none in flight either, it makes one even past the cap.
void BalloonController::Burst(tb::Vector3 at, int picture) {
    tb::ParticleSystem* burst = nullptr;
    // A burst destroyed behind the list's back is skipped, not revived.
    while (!burst && !_particles.empty()) {
        burst = _particles.front().Get();
        _particles.erase(_particles.begin());
    }
    std::erase_if(inFlight_, [](const auto& p) { return !p.Get() || !p.Get()->Owner().ActiveSelf(); });
    if (!burst && burstsMade_ >= kMaxBursts && !inFlight_.empty()) {
        burst = inFlight_.front().Get();
        inFlight_.erase(inFlight_.begin());
        burst->GetTransform().SetPosition(at);
        // This burst is still awake, so OnEnable won't run; without a fresh booking its earlier
        // one would put it to sleep mid-flight.
        if (auto* pooling = burst->GetComponent<PoollingBalloon>()) pooling->Book();
    } else if (burst) {
        burst->GetTransform().SetPosition(at);
        burst->Owner().SetActive(true);
    } else {
        if (!_parEffect) return;
        tb::SceneObject* made = _parEffect.Instantiate(at, tb::Quaternion::identity());
        burst = made ? made->GetComponent<tb::ParticleSystem>() : nullptr;
        if (!burst) {
            tb::LogOnce("Game_56.BurstWithoutParticles", tb::LogLevel::Error,
                        "Game_56: the burst has no particle system at its root");
            if (made) tb::Destroy(made);
            return;
        }
        ++burstsMade_;
    }
    if (!burst->GetComponent<PoollingBalloon>()) burst->Owner().AddComponent<PoollingBalloon>();
    inFlight_.emplace_back(burst);
    // Only the root takes the rubber's colour; systems below it keep their own.
    if (picture >= 0 && picture < static_cast<int>(colors.size())) burst->startColor = colors[picture];
    for (tb::ParticleSystem* system : burst->GetComponentsInChildren<tb::ParticleSystem>()) {
        system->Stop(true);
        system->Play();
    }
}

void BalloonController::Refill() {
    // Pass i redraws renderer i but wakes the balloon at the head of the pop list, which may be
    // another one; as both counts are equal, all are covered when the list runs out.
    for (size_t i = 0; !balloonPop.empty(); ++i) {
        if (i < spriteRenderers.size()) NewPicture(i);
        if (tb::SceneObject* balloon = balloonPop.front().Get()) balloon->SetActive(true);
        balloonPop.erase(balloonPop.begin());
    }
}

void BalloonController::NewPicture(size_t index) {
    if (spritesBalloon.empty()) return;
    const int picture = tb::Random::Range(0, static_cast<int>(spritesBalloon.size()));
    pictures_[index] = picture;
    if (tb::SpriteRenderer* r = spriteRenderers[index].Get()) r->SetSprite(spritesBalloon[picture]);
}

void BalloonController::ReturnBurst(tb::ParticleSystem* system) {
    if (!system) return;
    // Idle entries must be unique, or two pops could be handed the same burst.
    const bool listed = std::ranges::any_of(_particles, [&](const auto& p) { return p.Get() == system; });
    if (!listed) _particles.emplace_back(system);
    std::erase_if(inFlight_, [&](const auto& p) { return p.Get() == system; });
}

void BalloonController::DumpFields(nlohmann::json& out) const {
    out["balloonPop"] = balloonPop.size();
    out["particles"] = _particles.size();
    out["burstsMade"] = burstsMade_;
}

}  // namespace Game_56
