/*
 * Carries one bubble through a pop. OnEnter takes the press, flips the side and sets the flags at
 * once; EffectMesh then blends the vertices over 0.25 s, and each step only marks the mesh, which
 * LateUpdate writes. isDone comes with the end of the animation, just before the callback that
 * asks whether the shape may turn. Setup runs once, from whichever of Start, OnEnter or OnChange
 * comes first.
 */
#include "toys/Game_64/PopCon.h"

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/mesh/Mesh.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tweens.h"
#include "toys/Game_64/FidgetPopController.h"
#include "toys/kit/ToyFeedback.h"
#include "toys/kit/ToyServices.h"
#include "toys/kit/Weak.h"

namespace Game_64 {

void PopCon::Start() {
    Setup();
}

void PopCon::Setup() {
    if (setUp_) return;
    // Set before the early returns, so a bubble without a mesh filter logs its error once.
    setUp_ = true;
    _meshRenderer = GetComponent<tb::MeshRenderer>();
    meshFilter = GetComponent<tb::MeshFilter>();
    if (!meshFilter) {
        tb::LogError("PopCon on ", Owner().Path(), " has no mesh filter");
        return;
    }
    mesh = meshFilter->GetMesh();
    if (!mesh) return;
    // The whole bubble is mirrored, rim included: a popped bubble is the same bubble on the other side.
    const float mirror = numberMin;
    shape_.Setup(mesh->Vertices(),
                 [mirror](tb::Vector3 v) { return toykit::ShapeBlend::MirrorZ(v, mirror); });
}

void PopCon::LateUpdate() {
    if (!meshStale_ || !mesh) return;
    meshStale_ = false;
    shape_.ApplyShown(*mesh, false);
}

void PopCon::OnEnter(std::function<void()> callBack) {
    Setup();
    if (isChanged) return;
    // The flag names the side to blend towards, so a second round brings the bubble back to its
    // rest shape.
    IsInteractive = !IsInteractive;
    isChanged = true;
    isChange = true;
    if (toykit::ToyServices::IsSoundOn()) {
        // Without a controller the pop goes on, but makes no sound.
        if (FidgetPopController* controller = FidgetPopController::Instance())
            controller->PlayAudio_2(_audioDefault);
    }
    toykit::ToyFeedback::HapticTap();
    EffectMesh(std::move(callBack));
}

void PopCon::EffectMesh(std::function<void()> callBack) {
    tb::Tweens::Value(0.0f, 1.0f, kPressSeconds,
                      toykit::Weak(this,
                                   [](PopCon& bubble, float v) {
                                       bubble.shape_.Blend(v, bubble.IsInteractive);
                                       bubble.meshStale_ = true;
                                   }))
        .SetTarget(this)
        .OnComplete(toykit::Weak(this, [callBack = std::move(callBack)](PopCon& bubble) {
            // Must come before callBack: Func_AutoRotate counts this bubble too and would never
            // see the last one done.
            bubble.isDone = true;
            bubble.isChange = false;
            if (callBack) callBack();
        }));
}

void PopCon::OnChange(tb::Color color) {
    Setup();
    if (tb::MeshRenderer* renderer = _meshRenderer.Get()) renderer->GetMaterial()->SetColor("_Color", color);
}

void PopCon::OnReset() {
    // IsInteractive stays as it is, so the next pop goes the other way.
    isChanged = false;
    isDone = false;
}

void PopCon::DumpFields(nlohmann::json& out) const {
    out["IsInteractive"] = IsInteractive;
    out["isChange"] = isChange;
    out["isChanged"] = isChanged;
    out["isDone"] = isDone;
}

}  // namespace Game_64
