/*
 * Runs a single bubble: decides whether a press counts, flips its state and blends its mesh to the
 * other shape. OnEnter judges the press by the camera's side, then EffectMesh starts a tween that
 * updates the blend and marks the mesh stale. LateUpdate copies the blend to the mesh, at most
 * once a frame. While isChange is set further presses are refused, and the caller's callback runs
 * when the tween completes.
 */
#include "toys/Game_63/Poppop.h"

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/mesh/Mesh.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tweens.h"
#include "toys/Game_63/PoppopController.h"
#include "toys/kit/ToyFeedback.h"
#include "toys/kit/ToyServices.h"
#include "toys/kit/Weak.h"

namespace Game_63 {

// With the default plane at -0.9, a dome vertex at z = 0.4 goes to 2 * -0.9 - 0.4 = -2.2. One
// exactly at the threshold stays put, which keeps the rim fixed.
tb::Vector3 Poppop::TargetVertex(tb::Vector3 v, float check, float mirror) {
    return v.z > check ? toykit::ShapeBlend::MirrorZ(v, mirror) : v;
}

std::optional<bool> Poppop::PressResult(float angle, bool isInteractive, bool changing) {
    if (changing) return std::nullopt;
    // An unpushed bubble seen from behind cannot be pressed, nor a pushed one from the front.
    if (angle > 90.0f && !isInteractive) return std::nullopt;
    if (angle < 90.0f) {
        if (isInteractive) return std::nullopt;
        return true;
    }
    // From behind a pushed bubble comes back out; exactly side-on, the state flips either way.
    return !isInteractive;
}

void Poppop::Start() {
    Setup();
}

void Poppop::Setup() {
    if (setUp_) return;
    // Set before the lookups, so a missing filter is logged once and not looked up again.
    setUp_ = true;
    _meshRenderer = GetComponent<tb::MeshRenderer>();
    meshFilter = GetComponent<tb::MeshFilter>();
    if (!meshFilter) {
        tb::LogError("Poppop on ", Owner().Path(), " has no mesh filter");
        return;
    }
    mesh = meshFilter->GetMesh();
    if (!mesh) return;
    // Read only on this one run, so scene overrides have to be in place before the first Setup.
    const float check = numberCheck, mirror = numberMin;
    shape_.Setup(mesh->Vertices(), [check, mirror](tb::Vector3 v) { return TargetVertex(v, check, mirror); });
}

void Poppop::LateUpdate() {
    // After the frame's tweens, so every frame draws the blend of that frame, the last one included.
    if (!meshStale_ || !mesh) return;
    meshStale_ = false;
    shape_.ApplyShown(*mesh, true);
}

float Poppop::AngleToCamera() const {
    const PoppopController* controller = PoppopController::Instance();
    const tb::Camera* camera = controller ? controller->_mainCamera.Get() : nullptr;
    // Without a controller or camera the angle counts as a front view: an unpushed bubble can go
    // in, but a pushed one can't come out.
    if (!camera) return 0.0f;
    const tb::Transform& self = GetTransform();
    return tb::Vector3::Angle(camera->GetTransform().Position() - self.Position(), self.Forward());
}

void Poppop::OnEnter(std::function<void()> callBack) {
    Setup();
    const std::optional<bool> next = PressResult(AngleToCamera(), IsInteractive, isChange);
    if (!next) return;
    // The new state is stored before the animation starts, because the blend takes its direction
    // from it.
    IsInteractive = *next;
    isChange = true;
    if (toykit::ToyServices::IsSoundOn()) {
        if (PoppopController* controller = PoppopController::Instance()) controller->PlayAudio();
    }
    toykit::ToyFeedback::HapticTap();
    EffectMesh(std::move(callBack));
}

void Poppop::EffectMesh(std::function<void()> callBack) {
    tb::Tweens::Value(0.0f, 1.0f, kPressSeconds,
                      toykit::Weak(this,
                                   [](Poppop& bubble, float v) {
                                       bubble.shape_.Blend(v, bubble.IsInteractive);
                                       bubble.meshStale_ = true;
                                   }))
        .SetTarget(this)
        .OnComplete(toykit::Weak(this, [callBack = std::move(callBack)](Poppop& bubble) {
            // Cleared before the callback, so the bubble already accepts presses when the callback
            // runs.
            bubble.isChange = false;
            if (callBack) callBack();
        }));
}

void Poppop::OnReset() {
    Setup();
    IsInteractive = false;
    if (mesh) shape_.ApplyRest(*mesh, false);
}

void Poppop::OnChange(tb::Color color) {
    Setup();
    // GetMaterial, not the shared one: the bubbles of a row start out with the same material, and
    // only this bubble may change colour.
    if (tb::MeshRenderer* renderer = _meshRenderer.Get()) renderer->GetMaterial()->SetColor("_Color", color);
}

void Poppop::OnSetupMa(std::shared_ptr<tb::Material> ma) {
    // Fetches just the renderer, so a material can be assigned without building the shapes.
    if (!_meshRenderer) _meshRenderer = GetComponent<tb::MeshRenderer>();
    if (tb::MeshRenderer* renderer = _meshRenderer.Get()) renderer->SetSharedMaterial(std::move(ma));
}

void Poppop::DumpFields(nlohmann::json& out) const {
    out["IsInteractive"] = IsInteractive;
    out["isChange"] = isChange;
    out["numberCheck"] = numberCheck;
    out["numberMin"] = numberMin;
}

}  // namespace Game_63
