#include "toys/kit/TipPainter.h"

#include <cmath>

#include "platform/engine/Transform.h"
#include "platform/math/Ray.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"

namespace toykit {

namespace {

// Further than this in UV between two frames is another surface, not a stroke.
constexpr float kMaxStrokeStep = 0.2f;
// Stamps along a line, in brush radii.
constexpr float kSpacing = 0.4f;

}  // namespace

void TipPainter::LateUpdate() {
    if (!canvas) return;
    const tb::Transform& from = tip ? *tip.Get() : GetTransform();
    const tb::Vector3 d = direction.Normalized();
    if (d.SqrMagnitude() < 0.5f) return;
    tb::RaycastHit hit;
    const tb::Ray ray(from.Position() - d * back, d);
    if (!tb::Physics::Raycast(ray, back + reach, hit, layerMask) || !hit.hasTextureCoord ||
        (accepts && !accepts(hit))) {
        painting_ = false;
        return;
    }
    const tb::Vector2 uv = hit.textureCoord;
    const tb::Vector2 step = uv - lastUv_;
    if (painting_ && std::fabs(step.x) < kMaxStrokeStep && std::fabs(step.y) < kMaxStrokeStep) {
        canvas->Stroke(lastUv_, uv, brush, kSpacing);
    } else {
        canvas->Stamp(uv, brush);
    }
    painting_ = true;
    lastUv_ = uv;
}

}  // namespace toykit
