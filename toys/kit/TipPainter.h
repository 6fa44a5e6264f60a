#pragma once

#include <functional>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/PaintableTexture.h"

namespace tb {
struct RaycastHit;
class Transform;
}  // namespace tb

namespace toykit {

// Paints where a ray from a point of a tool (a needle's tip, a brush's bristles) meets what it
// touches, at the hit's texture coordinate, while the component is enabled: each frame's hit is
// joined to the last one, so a moving tip draws a line. A jump in UV (a seam, another piece) or a
// frame without a hit starts a new line. It follows the tool, not the pointer, and runs in
// LateUpdate, after the tool has moved.
class TipPainter : public tb::Component {
public:
    // Set in the scene.
    // Where the ray starts: `back` before this transform's position along `direction`, reaching
    // `back + reach` (null: the painter's own transform).
    tb::Ref<tb::Transform> tip;
    tb::Vector3 direction{0.0f, 0.0f, 1.0f};
    float back = 0.1f;
    float reach = 0.3f;
    int layerMask = ~0;
    tb::Brush brush;
    std::shared_ptr<tb::PaintableTexture> canvas;
    // Which hits may be painted (none: any with a texture coordinate).
    std::function<bool(const tb::RaycastHit&)> accepts;

    bool Painting() const { return painting_; }
    tb::Vector2 LastUv() const { return lastUv_; }
    // Starts a new line at the next hit (the canvas changed, the tool was lifted).
    void Break() { painting_ = false; }

    void LateUpdate() override;
    void OnDisable() override { painting_ = false; }

private:
    bool painting_ = false;
    tb::Vector2 lastUv_;
};

}  // namespace toykit
