#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "core/pattern/SingletonComponent.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Templates.h"
#include "platform/math/Vector3.h"
#include "toys/kit/shatter/SlicingKnife.h"

namespace tb {
class AudioClip;
class AudioSource;
class Collider;
class Material;
class SceneObject;
class Transform;
struct SliceResult;
}  // namespace tb

namespace Game_66 {

// The slicer: an item glides under the knife; holding pushes the knife down through it, a thin
// slice curls off and drops at the bottom; lifting raises the knife and the item glides on. When
// the item has left the cutting box, a fresh one comes 3 s later. The controller's object carries
// the blade's trigger zone, a thin box just past the blade, so a cut is made when an item's front
// has crossed the blade by a slice's thickness.
//
// After a cut `_currentObjSlice` is the rest of the item (the plane's negative side); `_slice`
// is the part on the positive side, which curls and drops. Released slices leave the item's
// holder (so their fall is not taken for the item leaving the box) and go 2 s after they drop.
class AsmrSlicingController : public SingletonComponent<AsmrSlicingController>, public toykit::SlicingKnife {
public:
    // Set in the scene.
    tb::Ref<tb::AudioSource> audioSource;
    tb::Ref<tb::AudioSource> audioSourceEffect;
    std::shared_ptr<tb::AudioClip> clipEnd;
    tb::Ref<tb::Transform> _knife;
    float speedChange = 0.8f;
    float speedMove = 1.0f;
    std::vector<tb::Prefab> _slicingObject;
    // Where new items go (they glide under it).
    tb::Ref<tb::Transform> items;

    tb::Ref<tb::Transform> _pointSlicing;
    tb::Vector3 _knifePosStart;
    tb::Vector3 _knifePosEnd;
    tb::Ref<tb::SceneObject> _currentObjSlice;
    bool isMove = false;
    bool isSlice = false;
    bool finishSlice = false;
    float timeChange = 0.0f;
    bool _inProgress = false;
    tb::Ref<tb::SceneObject> _slice;
    std::vector<std::shared_ptr<tb::Material>> _materials;
    float _pointY = std::numeric_limits<float>::max();

    void OnSetup();
    void Cut(tb::SceneObject* target, int id);
    void OnSetUpAfterTime() override;
    tb::Routine CallSetUp();

    // The knife, as the mesh shatter asks for it.
    tb::Transform* PointSlicing() const override { return _pointSlicing.Get(); }
    bool FinishSlice() const override { return finishSlice; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter(tb::Collider& other) override;
    void OnTriggerExit(tb::Collider& other) override;
    void DumpFields(nlohmann::json& out) const override;

    static constexpr float kSetUpSeconds = 3.0f;
    static constexpr float kSliceLingers = 2.0f;

private:
    void OnCutResult(const tb::SliceResult& result);
    void RaiseKnife(bool endStroke);
    void ReleaseSlice();

    bool Overlaps(const tb::Collider& other) const;

    tb::RoutineHandle pendingSetUp_;
    bool setUpPending_ = false;
    // Items in the blade's zone, so that the flicker of a deep contact is not a new entry.
    std::vector<tb::Ref<tb::Collider>> inZone_;
    bool pressOnUi_ = false;
};

}  // namespace Game_66
