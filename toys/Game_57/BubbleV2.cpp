/*
 * Presses one region of a body mesh shared by the bubbles of a shape. Setup finds the shape root
 * two levels up, gets the mesh through its BubbleBody and collects the vertices near this bubble.
 * During a press the tween blends just those vertices, and WriteShown puts them back at their
 * places in the shared mesh and marks the body, which recalculates the normals in its LateUpdate.
 */
#include "toys/Game_57/BubbleV2.h"

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/mesh/Mesh.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tweens.h"
#include "toys/Game_57/BubbleBody.h"
#include "toys/kit/Weak.h"

namespace Game_57 {

// Y and Z mirror the vertex: with range 0.1 a z of 0.08 becomes 0.02. X shifts it by range
// instead.
tb::Vector3 BubbleV2::TargetVertex(tb::Vector3 v, Axis axis, float range) {
    switch (axis) {
        case Axis::X:
            return {v.x + range, v.y, v.z};
        case Axis::Y:
            return {v.x, range - v.y, v.z};
        case Axis::Z:
            break;
    }
    return {v.x, v.y, range - v.z};
}

void BubbleV2::Setup() {
    if (setUp_) return;
    setUp_ = true;
    tb::Transform* container = GetTransform().Parent();
    tb::Transform* rootTransform = container ? container->Parent() : nullptr;
    if (!rootTransform) {
        tb::LogError("Game_57: body bubble ", Owner().Path(), " has no shape root above its container");
        return;
    }
    tb::SceneObject& root = rootTransform->Owner();
    _meshRenderer = root.GetComponent<tb::MeshRenderer>();
    meshFilter = root.GetComponent<tb::MeshFilter>();
    if (tb::MeshRenderer* renderer = _meshRenderer.Get(); renderer && renderer->SharedMaterial())
        _currentTexture = renderer->SharedMaterial()->MainTexture();
    BubbleBody* body = root.GetComponent<BubbleBody>();
    // The first bubble of a shape to be set up adds the BubbleBody; the others find it and share
    // its mesh.
    if (!body) body = root.AddComponent<BubbleBody>();
    body_ = body;
    mesh = body->Mesh();
    if (!mesh) {
        tb::LogError("Game_57: the shape root of ", Owner().Path(), " has no body mesh");
        return;
    }

    // The container coincides with the mesh's own space, so the local position is in mesh units.
    const tb::Vector3 centre = GetTransform().LocalPosition();
    const std::vector<tb::Vector3>& vertices = mesh->Vertices();
    std::vector<tb::Vector3> own;
    int behind = 0;
    const int axis = static_cast<int>(_axisCalculator);
    for (size_t i = 0; i < vertices.size(); ++i) {
        // Inside means strictly nearer than rangeCheck, measured from the bubble's own position.
        if ((vertices[i] - centre).Magnitude() >= rangeCheck) continue;
        // Both lists grow together, so entry k of popItBubbleV2s is the index in the body of
        // vertex k in shape_. WriteShown relies on this pairing.
        popItBubbleV2s.push_back(static_cast<int>(i));
        own.push_back(vertices[i]);
        // The small margin keeps vertices level with the base from being counted.
        if (vertices[i][axis] < centre[axis] - 1e-4f) ++behind;
    }
    // A vertex behind the dome's base (the back face, the hole's wall) would be mirrored through
    // the dome and tear the body.
    if (behind > 0) {
        tb::LogWarning("Game_57: the region of ", Owner().Path(), " holds ", behind,
                       " vertices behind its base; rangeCheck ", rangeCheck, " reaches past the dome");
    }
    if (own.empty()) tb::LogWarning("Game_57: the region of ", Owner().Path(), " holds no vertices");
    const Axis axisKind = _axisCalculator;
    const float range = addRange;
    shape_.Setup(own, [=](tb::Vector3 v) { return TargetVertex(v, axisKind, range); });
}

void BubbleV2::WriteShown() {
    if (!mesh) return;
    std::vector<tb::Vector3>& vertices = mesh->EditVertices();
    const std::vector<tb::Vector3>& shown = displacedVertices();
    for (size_t k = 0; k < popItBubbleV2s.size(); ++k) {
        const auto i = static_cast<size_t>(popItBubbleV2s[k]);
        // An index past the end is passed over, should the body mesh have become shorter since
        // Setup.
        if (i < vertices.size()) vertices[i] = shown[k];
    }
    if (BubbleBody* body = body_.Get()) body->MarkMoved();
}

void BubbleV2::EffectMesh(std::function<void()> callBack) {
    // The region goes into the body as the tween moves it (after the tween, so every frame shows
    // that frame's blend, the last one included); the body's normals follow once a frame.
    tb::Tweens::Value(0.0f, 1.0f, kPressSeconds,
                      toykit::Weak(this,
                                   [](BubbleV2& bubble, float v) {
                                       // meshStale_ is left alone here: Bubble::LateUpdate applies
                                       // shape_ to the whole mesh, and shape_ holds this region
                                       // only.
                                       bubble.Blend(v);
                                       bubble.WriteShown();
                                   }))
        .SetTarget(this)
        .OnComplete(toykit::Weak(this, [callBack = std::move(callBack)](BubbleV2& bubble) {
            bubble.IsDone = true;
            bubble.isChange = false;
            if (callBack) callBack();
        }));
}

void BubbleV2::DumpFields(nlohmann::json& out) const {
    Bubble::DumpFields(out);
    out["regionVertices"] = popItBubbleV2s.size();
}

}  // namespace Game_57
