/*
 * Takes each frame's time off the remainder and deactivates its own object at the first update
 * that finds none left.
 */
#include "shell/boot/UISplash.h"

#include <nlohmann/json.hpp>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

void UISplash::Update() {
    if (!isCout) return;
    if (timecout > 0) {
        timecout -= tb::Time::deltaTime();
    } else {
        Owner().SetActive(false);
    }
}

void UISplash::DumpFields(nlohmann::json& out) const {
    out["timecout"] = timecout;
    out["isCout"] = isCout;
}
