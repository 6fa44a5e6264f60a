/*
 * Turns pointer input into dents, bead swelling and sound. Start gathers the beads and ties each
 * to a skin vertex; Update then handles the press and turns the ball, and LateUpdate puts the
 * beads back on the skin. Bead size has two writers, the direct scaling during a press and the
 * reset tween after it, and `resetting_` tells which one is in charge. The two button handlers
 * only change the spin state and the textures.
 */
#include "toys/Game_58/SquishyBallController.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "core/pattern/Observer.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/mesh/Mesh.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "toys/Game_82/SquishyDeformer.h"
#include "toys/kit/PointerPick.h"
#include "toys/kit/ToyServices.h"

namespace Game_58 {

using tb::Vector3;

// The order counts: the anchor search needs the beads, the skin and its mesh filter found before
// it. It compares every bead with every vertex, about 786,000 distances for 42 beads and the
// default 193 * 97 vertices, so it belongs here and not in a frame.
void SquishyBallController::Start() {
    tb::Transform& ball = GetTransform();
    if (_parentBall) {
        for (tb::Transform* bead : _parentBall->Children()) _tranBalls.emplace_back(bead);
    }
    if (ball.ChildCount() > 0) tranChild = ball.GetChild(0);
    if (tb::Transform* skin = tranChild.Get()) meshFilter = skin->GetComponent<tb::MeshFilter>();
    for (Game_82::SquishyDeformer* d : GetComponentsInChildren<Game_82::SquishyDeformer>())
        deformer.emplace_back(d);

    // Anchors: each bead rides on the skin vertex nearest to it (the first on a tie).
    if (tb::MeshFilter* filter = meshFilter.Get(); filter && filter->SharedMesh() && tranChild) {
        const std::vector<Vector3>& vertices = filter->GetMesh()->Vertices();
        for (const tb::Ref<tb::Transform>& bead : _tranBalls) {
            // Measured in the skin's own space, so the stored offset stays right when the ball
            // turns or is scaled.
            const Vector3 p = tranChild->InverseTransformPoint(bead->Position());
            int nearest = -1;
            float best = std::numeric_limits<float>::infinity();
            for (size_t i = 0; i < vertices.size(); ++i) {
                const float d = (vertices[i] - p).SqrMagnitude();
                if (d < best) {
                    best = d;
                    nearest = static_cast<int>(i);
                }
            }
            // An entry is added even when the mesh has no vertices, with index -1, because
            // _dicBall and _tranBalls are matched by position. LateUpdate skips the negative
            // index.
            _dicBall.emplace_back(
                nearest, nearest >= 0 ? p - vertices[static_cast<size_t>(nearest)] : Vector3::zero());
        }
    }
}

void SquishyBallController::OnDisable() {
    CancelTimedCalls();
}

// The press is read before the turn, so the hit point and the bead positions compared with it
// belong to the same pose.
void SquishyBallController::Update() {
    PressHandling();
    if (isRotate && fixgetTrans) fixgetTrans->Rotate(_directionRotate * speedRotate, tb::Space::Self);
}

Vector3 SquishyBallController::SwellScale(float distance) const {
    const float d = distance <= _distanceClampZero ? 0.0f : distance;
    const float s = tb::Mathf::Clamp(extendChange * d * d, 0.0f, 1.0f);
    return _defaultScale + (_destinationScale - _defaultScale) * s;
}

// Tells three situations apart: held on the ball, held but off it, and released. The last two both
// end in ResetBeads, but only a release clears isCheck.
void SquishyBallController::PressHandling() {
    if (tb::Input::PointerHeld()) {
        tb::RaycastHit hit;
        const tb::Camera* camera = mainCamera.Get();
        if (toykit::PointerPick::UnderPointer(camera, _rangeCheck, _layerCheck, hit)) {
            const Vector3 pointer = tb::Input::PointerPosition();
            tb::AudioSource* loop = audioSource.Get();
            if (loop) {
                // Compared with the pointer's place on the last frame that hit the ball; a zero
                // currentPos means there is none yet and counts as moving. A step of (6, 8) pixels
                // is exactly 10 long, so it still counts as resting.
                const bool moving =
                    currentPos == Vector3::zero() || (pointer - currentPos).Magnitude() > kMovePixels;
                if (moving || isRotate) {
                    if (!loop->IsPlaying()) loop->Play();
                } else if (loop->IsPlaying()) {
                    loop->Pause();
                }
            }
            // Stored only after the comparison above, which would otherwise always measure zero.
            currentPos = pointer;
            // A press that starts, or comes back to the ball, takes the beads from their reset.
            if (!isCheck || resetting_) KillBeadTweens();
            isCheck = true;
            resetting_ = false;
            // Scales are set outright each frame from the bead's present position, so the swelling
            // follows the finger with no tween of its own.
            for (const tb::Ref<tb::Transform>& bead : _tranBalls) {
                if (tb::Transform* t = bead.Get())
                    t->SetLocalScale(SwellScale((hit.point - t->Position()).Magnitude()));
            }
            if (!deformer.empty()) {
                Observer::Instance().Notify(kOnStressOut);
                const Vector3 rayDirection = camera->ScreenPointToRay(pointer).direction.Normalized();
                for (const tb::Ref<Game_82::SquishyDeformer>& d : deformer) {
                    if (Game_82::SquishyDeformer* skin = d.Get()) {
                        // The point of force is lifted 0.1 off the surface along the hit normal,
                        // and the direction passed points from the ball back toward the camera.
                        skin->AddDeformingForce(hit.point + hit.normal * kForceOffset, -rayDirection, _force);
                    }
                }
            }
        } else {
            // Runs on every frame the finger is held off the ball; the latch in ResetBeads keeps
            // the tweens from starting more than once.
            ResetBeads();
        }
    }
    if (tb::Input::PointerUp()) {
        PauseLoop();
        isCheck = false;
        ResetBeads();
    }
}

void SquishyBallController::PauseLoop() {
    tb::AudioSource* loop = audioSource.Get();
    if (loop && loop->IsPlaying()) loop->Pause();
}

// Needed before scales are set directly: a reset tween still running would go on pulling the beads
// back to rest size.
void SquishyBallController::KillBeadTweens() {
    for (const tb::Ref<tb::Transform>& bead : _tranBalls) {
        if (tb::Transform* t = bead.Get()) tb::Tweens::Kill(t);
    }
}

// The loop is paused ahead of the latch, so that happens on every call. The latch starts out true
// and only a press on the ball clears it, so a release elsewhere starts no tweens.
void SquishyBallController::ResetBeads() {
    PauseLoop();
    // Once per press that leaves the ball: starting the tweens again every frame would keep
    // restarting them (and pile them up) while the finger stays off the ball.
    if (resetting_) return;
    resetting_ = true;
    for (const tb::Ref<tb::Transform>& bead : _tranBalls) {
        if (tb::Transform* t = bead.Get()) {
            tb::Tweens::Kill(t);
            tb::Tweens::Scale(*t, _defaultScale, kResetSeconds);
        }
    }
}

// Comes after Update so that the beads land on the ball as already turned this frame.
void SquishyBallController::LateUpdate() {
    tb::MeshFilter* filter = meshFilter.Get();
    tb::Transform* skin = tranChild.Get();
    if (!filter || !skin || !filter->SharedMesh()) return;
    // Read in place: a copy of the whole skin every frame cost more than the beads' own work.
    const std::vector<Vector3>& vertices = filter->GetMesh()->Vertices();
    // Without a skin mesh at Start there are no anchors, so the count is zero and the beads stay
    // where the scene put them.
    const size_t n = std::min(_dicBall.size(), _tranBalls.size());
    for (size_t k = 0; k < n; ++k) {
        const auto& [vertex, offset] = _dicBall[k];
        tb::Transform* bead = _tranBalls[k].Get();
        if (!bead || vertex < 0 || static_cast<size_t>(vertex) >= vertices.size()) continue;
        // The offset is added in skin space before the transform, so it turns and scales along
        // with the vertex.
        bead->SetPosition(skin->TransformPoint(vertices[static_cast<size_t>(vertex)] + offset));
    }
}

// Each start draws a new direction with components from 0 to 1. It is not normalised, so its
// length affects the speed as well as the axis.
void SquishyBallController::OnClick_Rotate(tb::Image* icon) {
    isRotate = !isRotate;
    if (isRotate) {
        const float x = tb::Random::Range(0.0f, 1.0f);
        const float y = tb::Random::Range(0.0f, 1.0f);
        const float z = tb::Random::Range(0.0f, 1.0f);
        _directionRotate = Vector3(x, y, z);
    }
    if (icon) icon->SetColor(isRotate ? tb::Color(0.5f, 0.5f, 0.5f, 1.0f) : tb::Color::white());
}

// A null texture changes nothing and reports nothing. Only main textures are swapped, so the net
// decal and the beads' tiling stay as the scene set them.
void SquishyBallController::ChangeMa(const std::shared_ptr<tb::Texture2D>& texture2D) {
    if (!texture2D) return;
    if (tb::Transform* skin = tranChild.Get()) {
        if (auto* renderer = skin->GetComponent<tb::MeshRenderer>())
            renderer->GetMaterial()->SetMainTexture(texture2D);
    }
    if (materialSquezzyBalls) materialSquezzyBalls->SetMainTexture(texture2D);
    toykit::ToyServices::SendTypePlay(texture2D->Name());
}

void SquishyBallController::DumpFields(nlohmann::json& out) const {
    out["isRotate"] = isRotate;
    out["isCheck"] = isCheck;
    out["currentPos"] = {currentPos.x, currentPos.y};
    out["beads"] = _tranBalls.size();
    const tb::AudioSource* loop = audioSource.Get();
    out["loopPlaying"] = loop && loop->IsPlaying();
}

}  // namespace Game_58
