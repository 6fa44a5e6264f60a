#include "toys/Game_66/AsmrSlicingController.h"

#include <nlohmann/json.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/base/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/mesh/Mesh.h"
#include "platform/mesh/split/AsyncSliceable.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tweens.h"
#include "toys/kit/ToyFeedback.h"
#include "toys/kit/Weak.h"

namespace Game_66 {

namespace {

// Items are the objects tagged "Item" that are still whole (not on their way out).
bool IsItem(const tb::Collider& c) {
    return c.CompareTag("Item") && !c.Owner().IsDestroyPending();
}

}  // namespace

void AsmrSlicingController::Awake() {
    Register(*this, *this);
}

void AsmrSlicingController::OnDestroy() {
    Unregister(*this);
}

void AsmrSlicingController::Start() {
    tb::Transform* knife = _knife.Get();
    if (knife) {
        _knifePosStart = knife->Position();
        _knifePosEnd = _knifePosStart - tb::Vector3(0, 4, 0);
        if (knife->ChildCount() > 0) _pointSlicing = knife->GetChild(0);
    }
    OnSetup();
}

void AsmrSlicingController::OnSetup() {
    setUpPending_ = false;
    if (tb::SceneObject* item = _currentObjSlice.Get()) tb::Destroy(item);
    _currentObjSlice.Reset();
    // A slice never released (the item went while it curled) would hang in the air for good.
    if (_inProgress) {
        if (tb::SceneObject* slice = _slice.Get()) tb::Destroy(slice);
        _inProgress = false;
    }
    isSlice = false;
    tb::Transform* knife = _knife.Get();
    if (!knife) return;
    tb::Tweens::Kill(knife);
    tb::Tweens::Value(knife->Position().y, _knifePosStart.y, 0.15f,
                      [knife](float y) {
                          tb::Vector3 p = knife->Position();
                          knife->SetPosition({p.x, y, p.z});
                      })
        .SetTarget(knife)
        .OnComplete(toykit::Weak(this, [](AsmrSlicingController& c) {
            c.isMove = true;
            if (c._slicingObject.empty()) return;
            const tb::Prefab& pick = c._slicingObject[static_cast<size_t>(
                tb::Random::Range(0, static_cast<int>(c._slicingObject.size())))];
            c._currentObjSlice = pick.Instantiate(c.items.Get());
        }));
}

void AsmrSlicingController::Update() {
    tb::SceneObject* item = _currentObjSlice.Get();
    if (!isSlice && isMove && item) {
        tb::Transform& t = item->GetTransform();
        t.SetPosition(t.Position() + t.Right() * (speedMove * tb::Time::deltaTime()));
    }
    tb::Transform* knife = _knife.Get();
    if (tb::Input::PointerDown()) {
        pressOnUi_ = tb::Input::IsPointerOverUI();
        if (pressOnUi_) return;
        isMove = false;
        timeChange = 0.0f;
    } else if (tb::Input::PointerHeld()) {
        if (pressOnUi_ || finishSlice || !knife) return;
        timeChange += tb::Time::deltaTime() * speedChange;
        const float t = std::clamp(timeChange, 0.0f, 1.0f);
        knife->SetPosition(_knifePosStart + (_knifePosEnd - _knifePosStart) * t);
        if (tb::Vector3::Distance(knife->Position(), _knifePosEnd) < 0.1f) {
            finishSlice = true;
            if (tb::AudioSource* loop = audioSource.Get()) loop->Pause();
            toykit::ToyFeedback::HapticTap();
            toykit::ToyFeedback::PlayOneShot(audioSourceEffect.Get(), clipEnd);
            if (_inProgress) ReleaseSlice();
        }
        tb::SceneObject* current = _currentObjSlice.Get();
        if (_inProgress && current) {
            const float h = current->GetTransform().InverseTransformPoint(knife->Position()).y;
            if (h < _pointY) {
                _pointY = h;
                const float v =
                    (_knifePosStart.y - knife->Position().y) / (_knifePosStart.y - _knifePosEnd.y);
                const float value = v < 0.0f ? 0.1f : std::min(v, 1.0f) * -0.2f + 0.1f;
                for (const std::shared_ptr<tb::Material>& m : _materials) m->SetFloat("_PointY", value);
            }
        }
    } else if (tb::Input::PointerUp()) {
        if (pressOnUi_) {
            pressOnUi_ = false;
            return;
        }
        isMove = true;
        RaiseKnife(true);
    }
}

void AsmrSlicingController::RaiseKnife(bool endStroke) {
    tb::Transform* knife = _knife.Get();
    if (!knife) return;
    tb::Tweens::Kill(knife);
    tb::Tweens::Value(knife->Position().y, _knifePosStart.y, 0.15f,
                      [knife](float y) {
                          tb::Vector3 p = knife->Position();
                          knife->SetPosition({p.x, y, p.z});
                      })
        .SetTarget(knife)
        .OnComplete(toykit::Weak(this, [endStroke](AsmrSlicingController& c) {
            c.isMove = true;
            if (endStroke && c.finishSlice) {
                c.isSlice = false;
                c.finishSlice = false;
            }
        }));
}

void AsmrSlicingController::ReleaseSlice() {
    _inProgress = false;
    tb::SceneObject* slice = _slice.Get();
    if (!slice) return;
    // No longer an item: off the item's holder (the box takes an Item with a parent leaving it
    // for the item) and out of the blade's reach (tumbling through the zone, it was cut again and
    // its half taken for the item).
    slice->GetTransform().SetParent(nullptr, true);
    slice->SetTag("Untagged");
    if (auto* sliceable = slice->GetComponent<tb::AsyncSliceable>()) tb::Destroy(sliceable);
    if (auto* body = slice->GetComponent<tb::Rigidbody>()) body->SetIsKinematic(false);
    tb::Destroy(slice, kSliceLingers);
}

void AsmrSlicingController::Cut(tb::SceneObject* target, int id) {
    if (!target) return;
    auto* sliceable = target->GetComponent<tb::AsyncSliceable>();
    if (!sliceable) return;
    sliceable->Slice(
        tb::Plane(tb::Vector3::right(), 0.0f), id,
        toykit::Weak(this, [](AsmrSlicingController& c, const tb::SliceResult& r) { c.OnCutResult(r); }));
}

void AsmrSlicingController::OnCutResult(const tb::SliceResult& result) {
    if (!result.sliced) return;
    // The cut comes a frame or two after the call: a slice of an earlier cut still hanging drops
    // now, or it would hang there for good.
    if (_inProgress) ReleaseSlice();
    _inProgress = true;
    _pointY = std::numeric_limits<float>::max();
    _slice = result.outObjectPos;
    _currentObjSlice = result.outObjectNeg;
    _materials.clear();
    if (auto* renderer = result.outObjectPos->GetComponent<tb::MeshRenderer>())
        _materials = renderer->GetMaterials();
    float middle = 0.0f;
    if (auto* filter = result.outObjectPos->GetComponent<tb::MeshFilter>(); filter && filter->SharedMesh())
        middle = filter->SharedMesh()->GetBounds().center.y;
    for (const std::shared_ptr<tb::Material>& m : _materials) m->SetFloat("_PointX", middle);
    // A cut that lands with the knife already at the bottom drops its slice at once.
    if (finishSlice) ReleaseSlice();
}

void AsmrSlicingController::OnSetUpAfterTime() {
    // One fresh item, however many times this is asked for before it comes.
    StopRoutine(pendingSetUp_);
    setUpPending_ = true;
    if (IsActiveAndEnabled()) pendingSetUp_ = StartRoutine(CallSetUp());
}

void AsmrSlicingController::OnEnable() {
    // The routine stops with the board while the katana stand is shown; the item it was to bring
    // must still come, or the toy would have nothing to cut when the board is back.
    if (setUpPending_) pendingSetUp_ = StartRoutine(CallSetUp());
}

tb::Routine AsmrSlicingController::CallSetUp() {
    co_await tb::Seconds(kSetUpSeconds);
    OnSetup();
}

bool AsmrSlicingController::Overlaps(const tb::Collider& other) const {
    const tb::Collider* zone = GetComponent<tb::Collider>();
    return zone && zone->Bounds().Intersects(other.Bounds());
}

void AsmrSlicingController::OnTriggerEnter(tb::Collider& other) {
    if (!IsItem(other)) return;
    // An item deep in the thin zone can flicker out and in again: it entered once.
    std::erase_if(inZone_, [](const tb::Ref<tb::Collider>& c) { return !c; });
    for (const tb::Ref<tb::Collider>& c : inZone_)
        if (c.Get() == &other) return;
    inZone_.push_back(&other);

    Cut(&other.Owner(), 0);
    if (isSlice) {
        tb::AudioSource* loop = audioSource.Get();
        if (loop && !loop->IsPlaying() && !finishSlice) loop->Play();
    } else {
        isSlice = true;
    }
}

void AsmrSlicingController::OnTriggerExit(tb::Collider& other) {
    if (!IsItem(other)) return;
    if (Overlaps(other)) return;
    std::erase_if(inZone_, [&other](const tb::Ref<tb::Collider>& c) { return !c || c.Get() == &other; });
    tb::AudioSource* loop = audioSource.Get();
    if (loop && loop->IsPlaying()) loop->Pause();
}

void AsmrSlicingController::DumpFields(nlohmann::json& out) const {
    out["isMove"] = isMove;
    out["isSlice"] = isSlice;
    out["finishSlice"] = finishSlice;
    out["timeChange"] = timeChange;
    out["_inProgress"] = _inProgress;
}

}  // namespace Game_66
