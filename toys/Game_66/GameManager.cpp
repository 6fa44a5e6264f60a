/*
 * Runs the katana's cut from contact to clean-up. The trigger hands the object to `Cut`, whose
 * result comes back through `OnCutResult`: the negative half becomes `_box`, the positive half
 * `_slice`. While `_inProgress` is set, `MoveKatana` drives the curl through the slice's
 * materials, and `ReleaseSlice` ends that phase. `Update` then judges whether the rest is still
 * wide enough, and brings a new block after a second without one.
 */
#include "toys/Game_66/GameManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/mesh/Mesh.h"
#include "platform/mesh/split/AsyncSliceable.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "toys/Game_66/AsmrSlicingController.h"
#include "toys/kit/Weak.h"

namespace Game_66 {

void GameManager::Awake() {
    instance.Set(this);
    // Kept so that a fresh block lands at the starting x even if `MoveBox` was never called.
    if (_box) boxX_ = _box->Position().x;
}

void GameManager::OnDestroy() {
    instance.Clear(this);
}

void GameManager::Cut(tb::SceneObject* target, int id) {
    if (!target || target->IsDestroyPending()) return;
    // Dropped slices end here too, since `ReleaseSlice` destroys this component on them.
    auto* sliceable = target->GetComponent<tb::AsyncSliceable>();
    if (!sliceable) return;
    sliceable->Slice(tb::Plane(tb::Vector3::right(), 0.0f), id,
                     toykit::Weak(this, [](GameManager& m, const tb::SliceResult& r) { m.OnCutResult(r); }));
}

void GameManager::OnCutResult(const tb::SliceResult& result) {
    if (!result.sliced) return;
    // A slice still hanging from the last cut drops now, or it would hang there for good.
    if (_inProgress) ReleaseSlice();
    _inProgress = true;
    // The old slice's lowest point must not carry over, or the new one would start out curled.
    _pointY = std::numeric_limits<float>::max();
    _slice = result.outObjectPos;
    _box = &result.outObjectNeg->GetTransform();
    _materials.clear();
    if (auto* renderer = result.outObjectPos->GetComponent<tb::MeshRenderer>())
        _materials = renderer->GetMaterials();
    float middle = 0.0f;
    if (auto* filter = result.outObjectPos->GetComponent<tb::MeshFilter>(); filter && filter->SharedMesh())
        middle = filter->SharedMesh()->GetBounds().center.x;
    for (const std::shared_ptr<tb::Material>& m : _materials) m->SetFloat("_PointX", middle);
    // The katana may have reached the stand before the cut landed.
    if (_katana && _katana->Position().y <= 0.0f) ReleaseSlice();
}

void GameManager::MoveBox(float x) {
    boxX_ = x;
    if (tb::Transform* box = _box.Get()) {
        const tb::Vector3 p = box->Position();
        box->SetPosition({x, p.y, p.z});
    }
}

void GameManager::MoveKatana(float y) {
    tb::Transform* katana = _katana.Get();
    if (!katana) return;
    const tb::Vector3 p = katana->Position();
    katana->SetPosition({p.x, y, p.z});
    tb::SceneObject* slice = _slice.Get();
    if (!_inProgress || !slice) return;
    const float h = slice->GetTransform().InverseTransformPoint(katana->Position()).y;
    // The minimum keeps the curl from unrolling when the katana is raised: heights 1.2, 0.8, 1.0
    // give 1.2, 0.8, 0.8.
    _pointY = std::min(_pointY, h);
    for (const std::shared_ptr<tb::Material>& m : _materials) m->SetFloat("_PointY", _pointY);
    if (y <= 0.0f) ReleaseSlice();
}

void GameManager::ReleaseSlice() {
    // Cleared before the null check, because `Update` would otherwise never clear a narrow rest if
    // the slice had already gone.
    _inProgress = false;
    tb::SceneObject* slice = _slice.Get();
    if (!slice) return;
    // Dropped, it is no longer something the katana cuts.
    slice->GetTransform().SetParent(nullptr, true);
    slice->SetTag("Untagged");
    if (auto* sliceable = slice->GetComponent<tb::AsyncSliceable>()) tb::Destroy(sliceable);
    if (auto* body = slice->GetComponent<tb::Rigidbody>()) body->SetIsKinematic(false);
    tb::Destroy(slice, AsmrSlicingController::kSliceLingers);
}

void GameManager::Update() {
    // What is left once it is narrower than a slice is cleared away for a fresh block.
    if (tb::Transform* box = _box.Get(); box && !_inProgress) {
        const auto* filter = box->GetComponent<tb::MeshFilter>();
        const float width = filter && filter->SharedMesh()
                                ? filter->SharedMesh()->GetBounds().Size().x * box->LossyScale().x
                                : 0.0f;
        // Mesh width 0.5 at scale 0.5 gives 0.25, under the default 0.3, so the rest goes. A box
        // without a mesh counts as width 0.
        if (width < minWidth) {
            tb::Destroy(&box->Owner());
            // Emptied at once so that the wait for a fresh block starts in this same frame.
            _box.Reset();
        }
    }
    if (_box) {
        // A negative value means no wait is running.
        noBoxSince_ = -1.0f;
        return;
    }
    // All of it sliced away: a fresh block, where the slider last put the old one.
    if (noBoxSince_ < 0.0f) noBoxSince_ = tb::Time::time();
    if (tb::Time::time() - noBoxSince_ < 1.0f || !boxTemplate) return;
    if (tb::SceneObject* box = boxTemplate.Instantiate(stand.Get())) {
        _box = &box->GetTransform();
        MoveBox(boxX_);
    }
}

void GameManager::DumpFields(nlohmann::json& out) const {
    out["_inProgress"] = _inProgress;
    out["box"] = static_cast<bool>(_box);
}

void Katana::OnTriggerEnter(tb::Collider& other) {
    GameManager::instance.If([&other](GameManager& m) { m.Cut(&other.Owner(), 0); });
}

}  // namespace Game_66
