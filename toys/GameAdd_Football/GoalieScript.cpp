/*
 * Walks the goalkeeper between minX and maxX at a speed independent of the frame rate, changing
 * only his x.
 */
#include "toys/GameAdd_Football/GoalieScript.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace GameAdd_Football {

void GoalieScript::Update() {
    tb::Transform& t = GetTransform();
    tb::Vector3 p = t.Position();
    const float step = kSpeed * tb::Time::deltaTime();
    if (moveLeft) {
        // The limit is tested before the step, so he can pass it by up to one step, and the frame
        // that turns him does not move him.
        if (p.x > minX) {
            p.x -= step;
        } else {
            moveLeft = false;
            return;
        }
    } else {
        if (p.x < maxX) {
            p.x += step;
        } else {
            moveLeft = true;
            return;
        }
    }
    t.SetPosition(p);
}

void GoalieScript::DumpFields(nlohmann::json& out) const {
    out["moveLeft"] = moveLeft;
}

}  // namespace GameAdd_Football
