/*
 * Slides the button's own transform between where the scene put it and posEnd, leaving the timing
 * of presses and releases to a SensoryPress that drives a PressTween.
 */
#include "toys/Game_74/Game74_ButtonChange.h"

#include <nlohmann/json.hpp>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "toys/kit/PressTween.h"

namespace Game_74 {

void Game74_ButtonChange::Awake() {
    posStart = GetTransform().LocalPosition();
    auto* motion = GetComponent<toykit::PressTween>();
    if (!motion) motion = Owner().AddComponent<toykit::PressTween>();
    // An offset from the start, not a position: from z -0.14 to a posEnd at z 0.06 it is 0.2 along
    // z.
    motion->pressOffset = posEnd - posStart;
    motion->pressSeconds = 0.1f;
    motion->returnSeconds = 0.1f;
    motion->SetRest();
    press.Bind(motion);
}

void Game74_ButtonChange::Update() {
    press.Update();
}

void Game74_ButtonChange::DumpFields(nlohmann::json& out) const {
    out["isChange"] = press.isChange;
    out["isComplete"] = press.isComplete;
    out["isEnd"] = press.isEnd;
}

}  // namespace Game_74
