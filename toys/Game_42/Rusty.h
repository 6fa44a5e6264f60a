#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"

namespace tb {
class BoxCollider;
}

namespace Game_42 {

// A nail in the board: three hits drive it flush (each 1.5 deeper), and the third turns it from
// rust to bright steel, counts it and lets taps through to the board behind.
class Rusty : public tb::Component {
public:
    static constexpr int kHits = 3;
    static constexpr float kDrive = 1.5f;

    // Set in the scene.
    tb::Ref<tb::BoxCollider> boxCollider;

    bool isDone = false;
    int numberState = 0;
    // The nail body's rest local position (the body is the first child).
    tb::Vector3 posStart;

    void Awake() override;

    void HammerTap();
    // New again, at `pos`.
    void OnReset(tb::Vector3 pos);

    tb::Transform* Body() const;

    void DumpFields(nlohmann::json& out) const override;
};

}  // namespace Game_42
