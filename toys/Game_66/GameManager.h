#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Templates.h"
#include "toys/kit/ClassInstance.h"

namespace tb {
class Material;
class SceneObject;
class Transform;
struct SliceResult;
}  // namespace tb

namespace Game_66 {

// The second, simpler set-up: a block on a stand and a katana over it, each moved by a slider
// of the room. Whatever enters the katana's trigger is cut (Katana); the slice curls as the
// katana goes down through it and drops once the katana reaches the stand (y 0), going 2 s later.
// After a cut `_box` is the rest of the block, so the sliders go on moving what is left; once
// it is sliced down to less than `minWidth` a fresh block comes from `boxTemplate`.
class GameManager : public tb::Component {
public:
    static inline toykit::ClassInstance<GameManager> instance;

    // Set in the scene.
    tb::Ref<tb::Transform> _box;
    tb::Ref<tb::Transform> _katana;
    tb::Prefab boxTemplate;
    tb::Ref<tb::Transform> stand;
    float minWidth = 0.3f;

    bool _inProgress = false;
    tb::Ref<tb::SceneObject> _slice;
    std::vector<std::shared_ptr<tb::Material>> _materials;
    float _pointY = std::numeric_limits<float>::max();

    void Cut(tb::SceneObject* target, int id);
    void MoveBox(float x);
    void MoveKatana(float y);

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void DumpFields(nlohmann::json& out) const override;

private:
    void OnCutResult(const tb::SliceResult& result);
    void ReleaseSlice();
    float boxX_ = 0.0f;
    float noBoxSince_ = -1.0f;
};

// The katana's trigger: what enters it is cut.
class Katana : public tb::Component {
public:
    void OnTriggerEnter(tb::Collider& other) override;
};

}  // namespace Game_66
