#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Templates.h"
#include "platform/math/Vector3.h"
#include "toys/kit/ScenePress.h"

namespace tb {
class Animator;
class Transform;
}  // namespace tb

namespace Boxing {

// The punching target's controller. A press on the scene casts a ray from the main camera (any
// length, any layer); what it meets is punched: the thud plays through the class-wide
// AudioManager, the target's animator gets the trigger of the part that was hit (the top or
// bottom half, and the left, centre or right band) and an impact effect is made where the fist
// landed, at a fixed depth in front of the target when `isEffectDisplayInFront`. The effect
// removes itself when its particles are spent.
class Punch : public tb::Component {
public:
    // Depth at which effects show in front of the target.
    static constexpr float kFrontDepth = -2.2f;

    // Set in the scene.
    bool isEffectDisplayInFront = true;
    tb::Ref<tb::Animator> boxAnim;
    tb::Prefab punchEffect;
    tb::Ref<tb::Transform> centerBox;
    float centerArea = 1.0f;

    // "Up" above the centre (its height is "Down"), then "Left", "Center" or "Right" against the
    // central band of `centerArea`, whose edges are "Center".
    static std::string TriggerName(tb::Vector3 hit, tb::Vector3 centre, float centerArea);
    // Where the effect of a hit at `hit` goes.
    tb::Vector3 EffectPoint(tb::Vector3 hit) const;

    void Start() override;
    void Update() override;
    void DumpFields(nlohmann::json& out) const override;

    int Punches() const { return punches_; }

private:
    void Hit(tb::Vector3 point);

    toykit::ScenePress press_;
    int punches_ = 0;
};

}  // namespace Boxing
