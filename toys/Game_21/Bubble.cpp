/*
 * Takes a bubble from whole to popped and back. Setup gathers the collider, the mesh and the two
 * shapes. OnEnter marks the bubble done, counts the pop and starts a tween that just blends shape_
 * and raises meshStale_, and LateUpdate then writes the mesh once for that frame. When the tween
 * ends the controller is told, and it may answer with Restore, which puts the rest shape back and
 * draws a new charge.
 */
#include "toys/Game_21/Bubble.h"

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/mesh/Mesh.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshFilter.h"
#include "platform/tween/Tweens.h"
#include "toys/Game_21/BubbleController.h"
#include "toys/kit/ToyFeedback.h"
#include "toys/kit/Weak.h"

namespace Game_21 {

// Splits 1 to 29: 1 to 25 hide nothing, and 26, 27, 28 and 29 give one kind each. A value above 29
// would also be a grenade, so widening the draw makes grenades more common.
TypeBubble Bubble::ChargeFor(int k) {
    if (k <= 25) return TypeBubble::normal;
    if (k == 26) return TypeBubble::dynamic;
    if (k == 27) return TypeBubble::bomb;
    if (k == 28) return TypeBubble::mine;
    return TypeBubble::grenade;
}

void Bubble::DrawCharge() {
    _currentType = ChargeFor(tb::Random::Range(1, 30));
}

void Bubble::Awake() {
    Setup();
    DrawCharge();
}

void Bubble::Setup() {
    // Awake, OnEnter and Restore all call this, so a pop or a restore does not depend on Awake
    // having run. The flag goes up before the checks: a bubble with no mesh is logged once, not on
    // every call.
    if (setUp_) return;
    setUp_ = true;
    boxCollider = GetComponent<tb::BoxCollider>();
    meshFilter = GetComponent<tb::MeshFilter>();
    if (!meshFilter || !meshFilter->SharedMesh()) {
        tb::LogError("Game_21: bubble ", Owner().Path(), " has no mesh");
        return;
    }
    mesh = meshFilter->GetMesh();
    const std::vector<tb::Vector3>& rest = mesh->Vertices();
    const tb::Mesh* popped = _targetMesh_1.get();
    if (popped && popped->VertexCount() == mesh->VertexCount()) {
        const std::vector<tb::Vector3>& target = popped->Vertices();
        size_t i = 0;
        // The lambda ignores the vertex it is given and counts through the target, so it needs one
        // call per rest vertex, in order.
        shape_.Setup(rest, [&target, &i](tb::Vector3) { return target[i++]; });
        return;
    }
    // A popped shape that does not fit would tear the bubble: it pops with its rest shape.
    if (popped) {
        tb::LogError("Game_21: the popped shape of ", Owner().Path(), " has ", popped->VertexCount(),
                     " vertices, the bubble ", mesh->VertexCount(), "; it pops without changing shape");
    } else {
        tb::LogError("Game_21: bubble ", Owner().Path(),
                     " has no popped shape; it pops without changing shape");
    }
    shape_.Setup(rest, {});
}

void Bubble::LateUpdate() {
    // After the frame's tweens, so every frame draws that frame's blend, the last one included.
    if (!meshStale_ || !mesh) return;
    meshStale_ = false;
    shape_.ApplyShown(*mesh, false);
}

void Bubble::OnEnter(bool _default) {
    Setup();
    if (isDone) return;
    BubbleController* controller = BubbleController::Instance();
    if (controller) controller->SetNumberAll(controller->NumberAll() + 1);
    if (tb::BoxCollider* collider = boxCollider.Get()) collider->SetEnabled(false);
    // With both flags up IsDone() is still false: the sheet cannot count as finished until the
    // tween's end clears isChange.
    isChange = true;
    isDone = true;
    if (controller) controller->PlayPop();
    toykit::ToyFeedback::HapticTap();
    const bool byHand = _default;
    tb::Tweens::Value(0.0f, 1.0f, kPopSeconds,
                      toykit::Weak(this,
                                   [](Bubble& b, float t) {
                                       b.shape_.Blend(t, true);
                                       b.meshStale_ = true;
                                   }))
        .SetTarget(this)
        .OnComplete(toykit::Weak(this, [byHand](Bubble& b) {
            b.isChange = false;
            if (BubbleController* c = BubbleController::Instance()) c->OnBubblePopped(b, byHand);
        }));
}

void Bubble::Restore() {
    Setup();
    // Killed first, or a pop still running would blend over the rest shape set below.
    tb::Tweens::Kill(this);
    isChange = false;
    isDone = false;
    meshStale_ = false;
    if (mesh) {
        shape_.shown = shape_.rest;
        shape_.ApplyRest(*mesh, false);
    }
    if (tb::BoxCollider* collider = boxCollider.Get()) collider->SetEnabled(true);
    DrawCharge();
}

void Bubble::DumpFields(nlohmann::json& out) const {
    out["isDone"] = isDone;
    out["isChange"] = isChange;
    out["_currentType"] = static_cast<int>(_currentType);
}

}  // namespace Game_21
