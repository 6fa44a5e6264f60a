/*
 * Keeps fish crossing the tank and answers taps on them. Start fills the pool and launches the
 * routine that calls Spawn, which wakes the longest-waiting pooled fish or makes a new one when
 * none is left. Fish::OnTriggerEnter hands a fish back through PoolFish, which closes the loop.
 * Update works apart from this: it turns a press into a ray and passes the fish it hits to
 * Fish::Startle.
 */
#include "toys/Game_59/AquariumController.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Camera.h"
#include "toys/Game_59/Fish.h"
#include "toys/kit/PointerPick.h"
#include "toys/kit/ToyFeedback.h"

namespace Game_59 {

void AquariumController::Start() {
    if (fishTemplates.empty()) tb::LogError("Game_59: no fish templates; only fish from the pool swim");
    if (!posLeft || !posRight) tb::LogError("Game_59: an entry is missing; no fish come from it");
    for (int i = 0; i < prewarm && !fishTemplates.empty(); ++i) {
        if (tb::SceneObject* fish = MakeFish({})) PoolFish(*fish);
    }
    StartRoutine(SpawnRoutine());
}

tb::SceneObject* AquariumController::MakeFish(tb::Vector3 at) {
    // The list must not be empty here, so callers check it first. The result is null when the
    // drawn template is empty or makes nothing, and made_ counts only real fish.
    const tb::Prefab& kind =
        fishTemplates[static_cast<size_t>(tb::Random::Range(0, static_cast<int>(fishTemplates.size())))];
    tb::SceneObject* fish = kind ? kind.Instantiate(at, tb::Quaternion::identity()) : nullptr;
    if (fish) ++made_;
    return fish;
}

tb::Routine AquariumController::SpawnRoutine() {
    for (;;) {
        Spawn();
        co_await tb::Seconds(kSpawnEvery);
    }
}

void AquariumController::Spawn() {
    const tb::Transform* entry = tb::Random::Range(0, 2) == 1 ? posLeft.Get() : posRight.Get();
    const float y = tb::Random::Range(-4.0f, 0.0f);
    if (!entry) return;
    const tb::Vector3 at(entry->Position().x, y, entry->Position().z);

    tb::SceneObject* fish = nullptr;
    // A fish destroyed behind the list's back is skipped, not revived.
    while (!fish && !poollingFish.empty()) {
        fish = poollingFish.front().Get();
        poollingFish.erase(poollingFish.begin());
    }
    if (fish) {
        // Moved while still asleep, so it does not wake at the hole where it was pooled.
        fish->GetTransform().SetPosition(at);
        fish->SetActive(true);
    } else {
        if (fishTemplates.empty()) return;
        fish = MakeFish(at);
        if (!fish) return;
    }
    Fish* swimmer = fish->GetComponent<Fish>();
    if (!swimmer) {
        tb::LogOnce("Game_59.NoFish", tb::LogLevel::Error,
                    "Game_59: a fish template has no Fish on its root");
        return;
    }
    ++spawns_;
    // A pooled fish still has the speed, flag and heading of its last crossing, so all three are
    // set anew. From x −2.8 the yaw is 180, which swims toward +x.
    swimmer->_speed = tb::Random::Range(0.01f, 0.02f);
    swimmer->isClick = false;
    fish->GetTransform().SetRotation(tb::Quaternion::Euler(0.0f, at.x < 0.0f ? 180.0f : 0.0f, 0.0f));
}

void AquariumController::PoolFish(tb::SceneObject& fish) {
    fish.SetActive(false);
    // Listed twice, a fish would be handed out again while already swimming.
    const bool listed = std::ranges::any_of(poollingFish, [&](const auto& f) { return f.Get() == &fish; });
    if (!listed) poollingFish.emplace_back(&fish);
}

void AquariumController::Update() {
    press_.Update();
    if (!press_.Down()) return;
    tb::RaycastHit hit;
    if (!toykit::PointerPick::At(mainCamera.Get(), press_.Position(), _rangeCheck, _layerCheck, hit)) return;
    const tb::Collider* collider = hit.collider.Get();
    // The collider sits on the child "Body", the Fish on that child's parent.
    const tb::Transform* parent = collider ? collider->GetTransform().Parent() : nullptr;
    Fish* fish = parent ? parent->GetComponent<Fish>() : nullptr;
    if (!fish) return;
    fish->Startle();
    toykit::ToyFeedback::PlayRandomOneShot(audioSource.Get(), audioClip);
    toykit::ToyFeedback::HapticTap();
}

void AquariumController::DumpFields(nlohmann::json& out) const {
    out["pooled"] = poollingFish.size();
    out["made"] = made_;
}

}  // namespace Game_59
