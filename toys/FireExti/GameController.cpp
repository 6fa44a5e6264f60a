#include "toys/FireExti/GameController.h"

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace FireExti {

bool GameController::IsTablet(float heightOverWidth) {
    return heightOverWidth >= 1.33f && heightOverWidth <= 1.7f;
}

GameController::Area GameController::FireArea(bool tablet) {
    return tablet ? Area{-1.0f, 1.0f, -0.7f, 1.55f} : Area{-0.5f, 0.6f, -0.7f, 1.5f};
}

GameController::Area GameController::NozzleArea(bool tablet) {
    return tablet ? Area{-0.6f, 0.65f, 0.138f, 1.72f} : Area{-0.35f, 0.4f, 0.215f, 1.72f};
}

void GameController::Awake() {
    if (Instance && Instance.Get() != this) {
        tb::Destroy(&Owner());
        return;
    }
    Instance.Set(this);
}

void GameController::OnDestroy() {
    Instance.Clear(this);
}

void GameController::Start() {
    const float w = static_cast<float>(tb::Screen::Width());
    const float h = static_cast<float>(tb::Screen::Height());
    const Area a = FireArea(w > 0.0f && IsTablet(h / w));
    xMin = a.xMin;
    xMax = a.xMax;
    yMin = a.yMin;
    yMax = a.yMax;
    if (objectPrefabs.empty()) tb::LogError("FireExti: no fire templates; no fires burn");
    StartSet();
}

void GameController::StartSet() {
    flameOff = 0;
    if (objectPrefabs.empty()) {
        currentTotalFlame = 0;
        return;
    }
    ++sets_;
    const int wanted = tb::Random::Range(3, 8);
    // Only the fires made count: a set waiting for one that was never lit would burn for ever.
    currentTotalFlame = 0;
    for (int i = 0; i < wanted; ++i) {
        const tb::Prefab& kind =
            objectPrefabs[static_cast<size_t>(tb::Random::Range(0, static_cast<int>(objectPrefabs.size())))];
        const tb::Vector3 at(tb::Random::Range(xMin, xMax), tb::Random::Range(yMin, yMax), kWallDepth);
        if (kind && kind.Instantiate(at, tb::Quaternion::identity())) {
            ++currentTotalFlame;
        } else {
            tb::LogOnce("FireExti.BadTemplate", tb::LogLevel::Error,
                        "FireExti: a fire template made nothing");
        }
    }
}

void GameController::FlameOff() {
    ++flameOff;
    if (flameOff >= currentTotalFlame) {
        totalFlame += flameOff;
        flameOff = 0;
        StartSet();
    }
}

void GameController::DumpFields(nlohmann::json& out) const {
    out["flameOff"] = flameOff;
    out["currentTotalFlame"] = currentTotalFlame;
    out["totalFlame"] = totalFlame;
}

}  // namespace FireExti
