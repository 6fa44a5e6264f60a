#pragma once

#include <vector>

#include "toys/Game_57/Bubble.h"

namespace Game_57 {

class BubbleBody;

enum class Axis { X = 0, Y = 1, Z = 2 };

// A bubble that is a region of its shape's one body mesh (on the shape root, the bubble's
// grandparent): the body's vertices within rangeCheck of the bubble's position are its own, and
// only those move when it is pressed. Several regions of one body may move at once; the body
// recalculates its normals once a frame for all of them (BubbleBody).
class BubbleV2 : public Bubble {
public:
    // Set in the scene.
    Axis _axisCalculator = Axis::Z;
    // Radius of the region, in mesh units; only the dome's vertices should lie within it.
    float rangeCheck = 0.0f;

    // The body's vertices that belong to this bubble; the vertex arrays follow this order.
    std::vector<int> popItBubbleV2s;

    void LateUpdate() override {}
    void EffectMesh(std::function<void()> callBack) override;

    // The pushed position of region vertex `v`.
    static tb::Vector3 TargetVertex(tb::Vector3 v, Axis axis, float addRange);

    void DumpFields(nlohmann::json& out) const override;

protected:
    void Setup() override;

private:
    // Writes the shown shape into the body's vertices.
    void WriteShown();

    tb::Ref<BubbleBody> body_;
};

}  // namespace Game_57
