/*
 * The controller lays a set of fires, counts those reported out and lays the next set when the
 * count is full. Awake claims the shared instance, Start picks the area for the screen's shape and
 * lays the first set, and from then on each FlameOff call drives the cycle. The nozzle has to
 * report each fire exactly once, because the end of a set is found by an exact match.
 */
#include "toys/FireExti/GameController.h"

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Quaternion.h"
#include "platform/render/ParticleSystem.h"
#include "toys/FireExti/ScreenShape.h"

namespace FireExti {

void GameController::Awake() {
    if (Instance && Instance.Get() != this) {
        tb::Destroy(&Owner());
        return;
    }
    Instance.Set(this);
}

void GameController::Start() {
    // A duplicate may get here before its destruction takes effect; it must not lay fires of its
    // own.
    if (Instance.Get() != this) return;
    const Area area = FireArea(ScreenShape());
    xMin = area.xMin;
    xMax = area.xMax;
    yMin = area.yMin;
    yMax = area.yMax;
    if (objectPrefabs.empty()) tb::LogError("FireExti: no fire templates; the wall stays bare");
    StartSet();
}

void GameController::OnDestroy() {
    Instance.Clear(this);
}

void GameController::StartSet() {
    fires_.clear();
    // The upper bound is exclusive, so adding 1 makes seven possible.
    currentTotalFlame = tb::Random::Range(kFewestFires, kMostFires + 1);
    if (objectPrefabs.empty()) return;
    int made = 0;
    for (int i = 0; i < currentTotalFlame; ++i) {
        const tb::Prefab& kind =
            objectPrefabs[static_cast<size_t>(tb::Random::Range(0, static_cast<int>(objectPrefabs.size())))];
        const tb::Vector3 at(tb::Random::Range(xMin, xMax), tb::Random::Range(yMin, yMax), kFireDepth);
        tb::SceneObject* fire = kind ? kind.Instantiate(at, tb::Quaternion::identity()) : nullptr;
        // A fire that can never shrink would hold its set open for ever: it is not laid.
        if (fire && !fire->GetComponent<tb::ParticleSystem>()) {
            tb::LogOnce("FireExti.FireWithoutFlames", tb::LogLevel::Error,
                        "FireExti: a fire template has no particle system; it is left out");
            tb::Destroy(fire);
            fire = nullptr;
        }
        if (!fire) continue;
        fires_.emplace_back(fire);
        ++made;
    }
    // Only fires really laid count. If five were drawn and one left out, waiting for five would
    // never end the set.
    currentTotalFlame = made;
}

void GameController::FlameOff() {
    flameOff += 1;
    if (flameOff != currentTotalFlame) return;
    // The total is added before StartSet, which overwrites currentTotalFlame with the new set's
    // size.
    totalFlame += currentTotalFlame;
    flameOff = 0;
    StartSet();
}

std::vector<tb::SceneObject*> GameController::Burning() const {
    std::vector<tb::SceneObject*> out;
    for (const auto& f : fires_) {
        // A fire just put out is inactive but not yet destroyed, so a live reference alone doesn't
        // mean it burns.
        if (tb::SceneObject* fire = f.Get(); fire && fire->ActiveSelf()) out.push_back(fire);
    }
    return out;
}

void GameController::DumpFields(nlohmann::json& out) const {
    out["flameOff"] = flameOff;
    out["currentTotalFlame"] = currentTotalFlame;
    out["totalFlame"] = totalFlame;
    out["burning"] = Burning().size();
}

}  // namespace FireExti
