#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "toys/Game_21/TypeBubble.h"
#include "toys/kit/ShapeBlend.h"

namespace tb {
class BoxCollider;
class Mesh;
class MeshFilter;
}  // namespace tb

namespace Game_21 {

// One bubble of the wrap. It pops once (a 0.15 s blend into its crumpled shape, a pop, a tap and
// the counter), and its collider goes off so a dragging finger reaches what lies below. A bubble
// popped by hand that hides a charge sets the charge off once its pop has ended.
class Bubble : public tb::Component {
public:
    static constexpr float kPopSeconds = 0.15f;

    // Set in the scene: the popped shape, with the bubble mesh's vertex count and order.
    std::shared_ptr<tb::Mesh> _targetMesh_1;
    tb::Ref<tb::BoxCollider> boxCollider;
    std::shared_ptr<tb::Mesh> mesh;
    tb::Ref<tb::MeshFilter> meshFilter;
    bool isChange = false;
    bool isDone = false;
    TypeBubble _currentType = TypeBubble::normal;

    // Popped and settled.
    bool IsDone() const { return isDone && !isChange; }

    std::vector<tb::Vector3>& originalVertices() { return shape_.rest; }
    std::vector<tb::Vector3>& displacedVertices() { return shape_.shown; }
    std::vector<tb::Vector3>& targetVertices() { return shape_.target; }

    void Awake() override;
    void LateUpdate() override;

    // A pop: by hand (`_default`), or by a charge, which never sets off the bubble's own charge.
    void OnEnter(bool _default);
    // Back to whole at once, its collider on and a new charge drawn.
    void Restore();
    // A charge for this bubble: 4 in 29 bubbles hide one, each kind 1 in 29.
    void DrawCharge();
    static TypeBubble ChargeFor(int k);

    void DumpFields(nlohmann::json& out) const override;

private:
    void Setup();

    toykit::ShapeBlend shape_;
    bool setUp_ = false;
    bool meshStale_ = false;
};

}  // namespace Game_21
