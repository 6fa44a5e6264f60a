#include "toys/kit/PaintSurface.h"

#include <algorithm>
#include <cmath>

#include "platform/input/Input.h"
#include "platform/mesh/Mesh.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Camera.h"
#include "toys/kit/PointerPick.h"

namespace toykit {

namespace {

// Further than this between two samples a few pixels apart is a jump (a seam), not a drag.
constexpr float kMaxStrokeStep = 0.25f;
// Screen pixels between the samples of a drag, and the most samples one frame takes.
constexpr float kSampleSpacing = 4.0f;
constexpr int kMaxSamples = 64;

}  // namespace

bool PaintSurface::Accepts(const tb::RaycastHit& hit) const {
    const tb::Collider* collider = hit.collider.Get();
    if (!collider || &collider->Owner() != &Owner() || !hit.hasTextureCoord) return false;
    if (subMesh < 0) return true;
    const auto* meshCollider = dynamic_cast<const tb::MeshCollider*>(collider);
    const tb::Mesh* mesh = meshCollider ? meshCollider->SharedMesh().get() : nullptr;
    if (!mesh || subMesh >= mesh->SubMeshCount() || hit.triangleIndex < 0) return false;
    const tb::SubMeshDescriptor d = mesh->GetSubMesh(subMesh);
    const uint32_t first = static_cast<uint32_t>(hit.triangleIndex) * 3;
    return first >= d.indexStart && first < d.indexStart + d.indexCount;
}

void PaintSurface::PaintAt(const tb::Camera* cam, tb::Vector3 screenPoint) {
    tb::RaycastHit hit;
    if (!PointerPick::At(cam, screenPoint, range, layerMask, hit) || !Accepts(hit)) {
        painting_ = false;
        return;
    }
    const tb::Vector2 uv = hit.textureCoord;
    const tb::Vector2 step = uv - lastUv_;
    if (painting_ && std::fabs(step.x) < kMaxStrokeStep && std::fabs(step.y) < kMaxStrokeStep)
        canvas->Stroke(lastUv_, uv, brush);
    else
        canvas->Stamp(uv, brush);
    painting_ = true;
    lastUv_ = uv;
}

void PaintSurface::Update() {
    if (!tb::Input::PointerHeld() && !tb::Input::PointerDown()) {
        painting_ = false;
        blocked_ = false;
        pressed_ = false;
        return;
    }
    if (tb::Input::PointerDown() && tb::Input::IsPointerOverUI()) blocked_ = true;
    if (blocked_ || !canvas) return;
    const tb::Camera* cam = camera ? camera.Get() : tb::Camera::Main();
    const tb::Vector3 screen = tb::Input::PointerPosition();
    // Samples every few pixels since the last frame (the first frame of a press has one).
    const float distance = pressed_ ? (screen - lastScreen_).Magnitude() : 0.0f;
    const int samples = std::clamp(static_cast<int>(std::ceil(distance / kSampleSpacing)), 1, kMaxSamples);
    for (int k = 1; k <= samples; ++k) {
        PaintAt(cam,
                pressed_ ? tb::Vector3::Lerp(lastScreen_, screen, static_cast<float>(k) / samples) : screen);
    }
    pressed_ = true;
    lastScreen_ = screen;
    if (painting_ && onPaint) onPaint(lastUv_);
}

}  // namespace toykit
