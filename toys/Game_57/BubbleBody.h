#pragma once

#include <memory>

#include "platform/engine/Component.h"

namespace tb {
class Mesh;
}

namespace Game_57 {

// The body mesh of a shape whose bubbles are regions of it (BubbleV2), on the shape root. The
// regions write their own vertices as they move; the body recalculates the normals once a
// frame after the tweens, however many regions moved, and the renderer uploads it once.
class BubbleBody : public tb::Component {
public:
    // The root's own mesh instance, which every region of the shape writes into.
    std::shared_ptr<tb::Mesh> Mesh();
    void MarkMoved() { moved_ = true; }

    void LateUpdate() override;

    // Normal recalculations so far (tests).
    int Recalculations() const { return recalculations_; }

private:
    std::shared_ptr<tb::Mesh> mesh_;
    bool moved_ = false;
    int recalculations_ = 0;
};

}  // namespace Game_57
