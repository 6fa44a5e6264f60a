/*
 * Tilts the part's parent to a set angle on a press and back on release. A PressTween on this
 * object is aimed at the parent and bound to the SensoryPress, which decides when each movement
 * starts.
 */
#include "toys/Game_74/Game74_ButtonRotateParent.h"

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Quaternion.h"
#include "toys/kit/PressTween.h"

namespace Game_74 {

void Game74_ButtonRotateParent::Awake() {
    tb::Transform* hinge = GetTransform().Parent();
    if (!hinge) {
        tb::LogError("Game_74: the key ", Owner().Path(), " has no parent to tilt");
        // With nothing bound, a press still sets isChange but moves nothing and plays no click.
        return;
    }
    // On this object, moving the parent, so the motion and its callbacks go with the button.
    auto* motion = Owner().AddComponent<toykit::PressTween>();
    motion->target = hinge;
    const tb::Quaternion up = hinge->LocalRotation();
    // The turn measured from the resting pose; a hinge resting unrotated leaves just the rotation
    // of eulerEnd.
    motion->pressEuler = (tb::Quaternion::Inverse(up) * tb::Quaternion::Euler(eulerEnd)).EulerAngles();
    motion->pressSeconds = 0.1f;
    motion->returnSeconds = 0.1f;
    motion->SetRest();
    press.Bind(motion);
}

void Game74_ButtonRotateParent::Update() {
    press.Update();
}

void Game74_ButtonRotateParent::DumpFields(nlohmann::json& out) const {
    out["isChange"] = press.isChange;
    out["isComplete"] = press.isComplete;
    out["isEnd"] = press.isEnd;
}

}  // namespace Game_74
