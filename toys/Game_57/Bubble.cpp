/*
 * Runs one press of a bubble from finger to finished movement. OnEnter refuses or accepts it; an
 * accepted press on a mesh bubble flips the direction and starts a tween that blends the vertices,
 * and LateUpdate copies the result into the mesh, while an animator bubble fires a trigger
 * instead. IsDone then holds the bubble until OnReset clears it. Presses and colour changes call
 * Setup first, since they may come before Awake.
 */
#include "toys/Game_57/Bubble.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "core/pattern/Observer.h"
#include "platform/base/Log.h"
#include "platform/mesh/Mesh.h"
#include "platform/render/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tweens.h"
#include "toys/Game_57/BubbleController.h"
#include "toys/kit/ToyFeedback.h"
#include "toys/kit/ToyServices.h"
#include "toys/kit/Weak.h"

namespace Game_57 {

namespace {

// Alpha counts too: all four channels together may be off by about 0.00001.
bool IsWhite(tb::Color c) {
    const float dr = c.r - 1.0f, dg = c.g - 1.0f, db = c.b - 1.0f, da = c.a - 1.0f;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

}  // namespace

// typeScale wins when both flags are set. With neither, a vertex at z 0.12 goes to -0.02 and one
// at z 0.03 stays where it is.
tb::Vector3 Bubble::TargetVertex(tb::Vector3 v, bool typeNew, bool typeScale, float range) {
    if (typeScale) return {v.x, v.y, range - v.z};
    if (typeNew) return {v.x, std::fabs(v.y), v.z};
    // Mirrored through the plane z = 0.05: the dome above it goes through, the rest stays.
    return v.z > 0.05f ? tb::Vector3(v.x, v.y, 0.1f - v.z) : v;
}

void Bubble::Awake() {
    Setup();
}

void Bubble::Setup() {
    if (setUp_) return;
    // Set before the work, so a setup that fails is not tried or logged again.
    setUp_ = true;
    // An animator bubble's dome may be a child its clips move; the swatches colour it there.
    _meshRenderer =
        isUseAnimator ? GetComponentInChildren<tb::MeshRenderer>() : GetComponent<tb::MeshRenderer>();
    if (tb::MeshRenderer* renderer = _meshRenderer.Get()) {
        if (renderer->SharedMaterial()) _currentTexture = renderer->SharedMaterial()->MainTexture();
    }
    if (isUseAnimator) {
        _animator = GetComponent<tb::Animator>();
        if (!_animator) tb::LogError("Game_57: animator bubble ", Owner().Path(), " has no animator");
        return;
    }
    meshFilter = GetComponent<tb::MeshFilter>();
    if (!meshFilter || !meshFilter->SharedMesh()) {
        tb::LogError("Game_57: bubble ", Owner().Path(), " has no mesh");
        return;
    }
    mesh = meshFilter->GetMesh();
    const bool typeNew = isTypeNew, typeScale = isTypeScale;
    const float range = addRange;
    shape_.Setup(mesh->Vertices(), [=](tb::Vector3 v) { return TargetVertex(v, typeNew, typeScale, range); });
}

void Bubble::LateUpdate() {
    // After the frame's tweens, so every frame draws that frame's blend, the last one included.
    if (!meshStale_ || !mesh) return;
    meshStale_ = false;
    shape_.ApplyShown(*mesh, false);
}

void Bubble::OnEnter(std::function<void()> callBack) {
    Setup();
    if (isUseAnimator) {
        PressAnimator(callBack);
        return;
    }
    if (isChange || IsDone) return;
    Observer::Instance().Notify(kOnStressOut);
    IsTouched = true;
    // Flipped before the tween starts, because Blend reads it to choose the direction.
    IsInteractive = !IsInteractive;
    isChange = true;
    if (toykit::ToyServices::IsSoundOn()) {
        if (BubbleController* controller = BubbleController::Instance()) controller->PlayAudio();
    }
    toykit::ToyFeedback::HapticTap();
    EffectMesh(std::move(callBack));
}

void Bubble::PressAnimator(std::function<void()>& callBack) {
    if (IsDone) return;
    // Set before the callback, which may end the cycle and clear it through OnReset; setting it
    // afterwards would leave the bubble refusing presses in the new cycle.
    IsDone = true;
    // Touched too, so a finger held on it does not restart the lean every time it settles.
    IsTouched = true;
    // Picked from the state before the flip: a bubble not yet pushed in gets the front trigger.
    const std::string& trigger = IsInteractive ? keyAnimator_back : keyAnimator_front;
    IsInteractive = !IsInteractive;
    if (tb::Animator* animator = _animator.Get()) animator->SetTrigger(trigger);
    if (callBack) callBack();
}

void Bubble::EffectMesh(std::function<void()> callBack) {
    tb::Tweens::Value(0.0f, 1.0f, kPressSeconds,
                      toykit::Weak(this,
                                   [](Bubble& bubble, float v) {
                                       bubble.Blend(v);
                                       bubble.meshStale_ = true;
                                   }))
        .SetTarget(this)
        .OnComplete(toykit::Weak(this, [callBack = std::move(callBack)](Bubble& bubble) {
            // IsDone must be set before the callback, since the controller looks there for bubbles
            // still to be pressed. Until now isChange refused further presses.
            bubble.IsDone = true;
            bubble.isChange = false;
            if (callBack) callBack();
        }));
}

void Bubble::OnSetupColor(tb::Color color) {
    Setup();
    tb::MeshRenderer* renderer = ColourRenderer();
    if (!renderer || !renderer->SharedMaterial()) return;
    const std::shared_ptr<tb::Material>& material = renderer->GetMaterial();
    // White means the bubble's own look, so the texture kept by Setup returns; another colour
    // drops the texture so that it shows plain.
    if (IsWhite(color)) {
        if (_currentTexture) material->SetMainTexture(_currentTexture);
    } else {
        material->SetMainTexture(nullptr);
    }
    material->SetMainColor(color);
}

void Bubble::OnChange(tb::Color color) {
    Setup();
    if (tb::MeshRenderer* renderer = ColourRenderer(); renderer && renderer->SharedMaterial())
        renderer->GetMaterial()->SetMainColor(color);
}

// IsInteractive stays as it is, so the next press moves the bubble the other way.
void Bubble::OnReset() {
    IsDone = false;
    IsTouched = false;
}

void Bubble::OnSetupMa(std::shared_ptr<tb::Material> ma) {
    Setup();
    if (tb::MeshRenderer* renderer = ColourRenderer()) renderer->SetSharedMaterial(std::move(ma));
}

void Bubble::DumpFields(nlohmann::json& out) const {
    out["IsInteractive"] = IsInteractive;
    out["isChange"] = isChange;
    out["IsDone"] = IsDone;
    out["IsTouched"] = IsTouched;
    out["isUseAnimator"] = isUseAnimator;
}

}  // namespace Game_57
