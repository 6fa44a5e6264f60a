/*
 * Each frame, drops the ball's position straight down onto the plane at surfaceY and hides the
 * shadow when that point is outside the table. Width and opacity both follow from the ball's
 * height.
 */
#include "toys/GameAdd_PingPong/BallShadow.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Color.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace GameAdd_PingPong {

void BallShadow::LateUpdate() {
    const tb::Transform* b = ball.Get();
    auto* renderer = GetComponent<tb::MeshRenderer>();
    if (!b || !renderer) return;
    const tb::Vector3 at = b->Position();
    const float height = at.y - surfaceY;
    const bool over = std::fabs(at.x) < halfWidth && std::fabs(at.z) < halfLength && height > -0.05f;
    renderer->SetEnabled(over);
    if (!over) return;
    // Up close it is as wide as the ball and dark; high up, wider and faint.
    const float lift = std::clamp(height / 6.0f, 0.0f, 1.0f);
    // At height 3 with radius 0.25, lift is 0.5, giving size 0.6 * 1.4 = 0.84 and alpha about
    // 0.34.
    const float size = 2.4f * radius * (1.0f + 0.8f * lift);
    GetTransform().SetPosition({at.x, surfaceY + 0.005f, at.z});
    GetTransform().SetLocalScale({size, 1.0f, size});
    renderer->GetMaterial()->SetColor("_Color", tb::Color(1, 1, 1, 0.55f * (1.0f - 0.75f * lift)));
}

}  // namespace GameAdd_PingPong
