/*
 * Lets the player pull the ball's mesh toward the pointer and flings the ball when let go. Start
 * gathers the ball's parts and keeps its rest vertices; Update then turns a press on a still ball
 * into a pull, calls Stretch while the pointer is held and Release once it isn't. Stretch computes
 * the shape afresh from the rest vertices, and Release blends it back with a tween while the body
 * flies. isStretch marks a pull in progress, and the blend must be killed before a new pull, since
 * both write displacedVertex.
 */
#include "toys/GameAdd_StretchBall/GameAdd_StretchBall.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/mesh/Mesh.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tweens.h"
#include "toys/GameAdd_StretchBall/StretchBall.h"
#include "toys/kit/PointerPick.h"
#include "toys/kit/ToyFeedback.h"
#include "toys/kit/Weak.h"

namespace GameAdd_StretchBall {

using tb::Vector3;

void GameAdd_StretchBall::Start() {
    if (!_camera) _camera = tb::Camera::Main();
    audio_ = GetComponent<tb::AudioSource>();
    tb::Transform* target = _target.Get();
    tb::MeshFilter* filter = target ? target->GetComponent<tb::MeshFilter>() : nullptr;
    tb::MeshRenderer* renderer = target ? target->GetComponent<tb::MeshRenderer>() : nullptr;
    // Leaving here keeps mesh_ null, which is what Update checks before doing anything. A missing
    // body is milder: the ball can still be pulled.
    if (!filter || !filter->SharedMesh() || !renderer) {
        tb::LogError(
            "GameAdd_StretchBall: the ball (with its mesh and renderer) is missing; nothing to pull");
        return;
    }
    body_ = target->GetComponent<tb::Rigidbody>();
    ball_ = target->GetComponent<StretchBall>();
    if (!body_) tb::LogError("GameAdd_StretchBall: the ball has no rigid body; it stretches but never flies");
    mesh_ = filter->GetMesh();
    mesh_->MarkDynamic();
    material_ = renderer->GetMaterial();
    // The rest shape that both the stretch and the blend start from or return to; this code
    // doesn't write it again, so errors can't build up in it.
    originalVertex = mesh_->Vertices();
    displacedVertex = originalVertex;
    PlaceWalls();
}

void GameAdd_StretchBall::PlaceWalls() {
    const tb::Camera* camera = _camera.Get();
    if (!camera) return;
    const Vector3 a = camera->ScreenToWorldPoint({0.0f, 0.0f, 0.0f});
    const Vector3 b = camera->ScreenToWorldPoint(
        {static_cast<float>(camera->PixelWidth()), static_cast<float>(camera->PixelHeight()), 0.0f});
    const float midX = 0.5f * (a.x + b.x), midZ = 0.5f * (a.z + b.z);
    auto place = [](tb::Transform* wall, float x, float z) {
        if (wall) wall->SetPosition({x, wall->Position().y, z});
    };
    // `_left` takes the x of the corner at full pixel width and `_right` that of pixel 0. Heights
    // are kept, so the rails move only in the table's plane.
    place(_left.Get(), b.x, midZ);
    place(_right.Get(), a.x, midZ);
    place(_top.Get(), midX, b.z);
    place(_down.Get(), midX, a.z);
}

// A glide in progress (isChange) refuses the pull whatever the velocity says. A ball without a
// body counts as still, so it can be stretched.
bool GameAdd_StretchBall::BallStill() const {
    const tb::Rigidbody* body = body_.Get();
    if (ball_ && ball_->isChange) return false;
    return !body || body->Velocity().Magnitude() < kStillSpeed;
}

bool GameAdd_StretchBall::Blending() const {
    return blend_.IsActive();
}

Vector3 GameAdd_StretchBall::PointerWorld() const {
    const tb::Camera* camera = _camera.Get();
    const Vector3 p = tb::Input::PointerPosition();
    return camera ? camera->ScreenToWorldPoint({p.x, p.y, 0.0f}) : Vector3::zero();
}

void GameAdd_StretchBall::Update() {
    if (!mesh_) return;
    if (!isStretch) {
        // The overlay's switches and buttons sit over the table: a press there is theirs alone.
        if (!tb::Input::PointerDown() || tb::Input::IsPointerOverUI() || !BallStill()) return;
        tb::RaycastHit hit;
        if (!toykit::PointerPick::UnderPointer(_camera.Get(), kPickRange, tb::Physics::DefaultRaycastLayers,
                                               hit))
            return;
        isStretch = true;
        // A blend still running would drag the vertices back under the new pull, and its end would
        // reset the look and silence the creak in mid-pull.
        blend_.Kill();
    }
    // The frame that starts a pull also stretches. Testing for held rather than for a release
    // event ends the pull whenever the pointer is no longer down.
    if (tb::Input::PointerHeld()) {
        Stretch(PointerWorld());
    } else {
        Release(PointerWorld());
    }
}

// The height of q is ignored. With c at the origin and q at x 3, z 4, the pull is (3, 1, 4), about
// 5.1 long.
Vector3 GameAdd_StretchBall::PullVector(Vector3 q, Vector3 c) {
    return {q.x - c.x, 1.0f - c.y, q.z - c.z};
}

Vector3 GameAdd_StretchBall::WorldOffset(Vector3 o, Vector3 w, Vector3 c, Vector3 P, float L,
                                         Vector3 u) const {
    // The sign tells on which side of a plane the vertex lies, the plane crossing the pull
    // extraNumberBack behind the centre. With the default numbers and L = 2, a vertex 0.5 ahead of
    // the centre has s = 2 * 0.8 = 1.6 and moves 2 * 1.6 * 0.12 = 0.384.
    const float s = Vector3::Dot(P, w - (c - u * extraNumberBack));
    if (s > 0.0f || o == Vector3::zero()) return u * (L * s * extraNumberPositive);
    // Behind the plane the shift fades with distance: 0.5 behind the centre s is -0.4, giving 2 *
    // 0.15 / 1.4, about 0.21. The added 1 keeps the divisor from reaching zero.
    return u * (L * extraNumberMinus) / (std::fabs(s) + 1.0f);
}

void GameAdd_StretchBall::Stretch(Vector3 q) {
    tb::Transform* target = _target.Get();
    if (!target || !mesh_) return;
    const Vector3 c = target->Position();
    const Vector3 P = PullVector(q, c);
    const float L = P.Magnitude();
    // A pull of almost no length has no direction; a zero vector then gives zero offsets instead
    // of a division by zero.
    const Vector3 u = L > 1e-5f ? P / L : Vector3::zero();
    // Release compares with the same threshold, so the strained look and the creak announce a pull
    // that will fling.
    const bool longPull = L >= _manitudeChangeTexture;
    ShowTexture(longPull ? _Texture_Stretch : _Texture_Default);
    SetLoop(longPull);

    // The offsets are worked out in the world and applied in the ball's own space, so a turned or
    // scaled ball still stretches toward the finger.
    const tb::Matrix4x4& toWorld = target->LocalToWorldMatrix();
    const tb::Matrix4x4 toLocal = target->WorldToLocalMatrix();
    const size_t n = std::min(originalVertex.size(), displacedVertex.size());
    for (size_t i = 0; i < n; ++i) {
        const Vector3 o = originalVertex[i];
        const Vector3 offset = WorldOffset(o, toWorld.MultiplyPoint3x4(o), c, P, L, u);
        // The offset is added to the rest vertex, not to the last shown one, so holding still
        // doesn't stretch the ball further. It is converted as a direction, without the ball's
        // position.
        displacedVertex[i] = o + toLocal.MultiplyVector(offset);
    }
    mesh_->EditVertices() = displacedVertex;
}

void GameAdd_StretchBall::Release(Vector3 q) {
    isStretch = false;
    blend_.Kill();
    blend_ = tb::Tweens::Value(0.0f, 1.0f, kReleaseSeconds,
                               toykit::Weak(this,
                                            [](GameAdd_StretchBall& self, float v) {
                                                const float t = tb::Mathf::Clamp01(v);
                                                const size_t n = std::min(self.originalVertex.size(),
                                                                          self.displacedVertex.size());
                                                for (size_t i = 0; i < n; ++i) {
                                                    // Each step blends from where the last one left off,
                                                    // so the return speeds up: values 0.25 then 0.5
                                                    // leave 0.75 * 0.5 = 0.375 of the stretch. The final
                                                    // value of 1 lands on the rest shape.
                                                    self.displacedVertex[i] = Vector3::Lerp(
                                                        self.displacedVertex[i], self.originalVertex[i], t);
                                                }
                                                if (self.mesh_)
                                                    self.mesh_->EditVertices() = self.displacedVertex;
                                            }))
                 .SetTarget(this)
                 .OnComplete(toykit::Weak(this, [](GameAdd_StretchBall& self) {
                     // The strained look and the creak last until the blend is over, not just
                     // until the finger lifts.
                     self.ShowTexture(self._Texture_Default);
                     self.SetLoop(false);
                 }));

    tb::Transform* target = _target.Get();
    if (!target) return;
    const Vector3 P = PullVector(q, target->Position());
    const float L = P.Magnitude();
    // A short pull ends here with only the blend, and the second test guards the division below
    // should the threshold be set to zero.
    if (L < _manitudeChangeTexture || L <= 1e-5f) return;
    const Vector3 u = P / L;
    if (tb::Rigidbody* body = body_.Get()) {
        // Speed grows with the pull: a length of 2 at the default _speedForce of 4 adds 8 against
        // it.
        body->AddForce(-u * (L * _speedForce), tb::ForceMode::VelocityChange);
        toykit::ToyFeedback::HapticTap();
    }
}

void GameAdd_StretchBall::ShowTexture(const std::shared_ptr<tb::Texture>& texture) {
    if (!material_ || !texture) return;
    // Stretch calls this on each held frame, so the material is touched only when the picture
    // changes. A null texture leaves the current one.
    if (material_->GetTexture("_MainTex") != texture) material_->SetMainTexture(texture);
}

void GameAdd_StretchBall::SetLoop(bool creaking) {
    tb::AudioSource* source = audio_.Get();
    if (!source || !source->Clip()) return;
    // Also called on each held frame: a loop already playing is left alone, as starting it anew
    // each time would break up the creak.
    if (creaking && !source->IsPlaying()) {
        source->Play();
    } else if (!creaking && source->IsPlaying()) {
        source->Pause();
    }
}

void GameAdd_StretchBall::DumpFields(nlohmann::json& out) const {
    out["isStretch"] = isStretch;
    out["blending"] = Blending();
}

}  // namespace GameAdd_StretchBall
