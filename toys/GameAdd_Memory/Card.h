#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace tb {
class Collider;
class Transform;
}  // namespace tb

namespace GameAdd_Memory {

// One card on the table. Cards of one template share their object's name, which is what makes
// two of them a pair. Face up (turned or matched) its collider is off, so a tap goes through it.
class Card : public tb::Component {
public:
    // How far the card hops while it turns, and how long each half of the hop takes.
    static constexpr float kHopHeight = 1.0f;
    static constexpr float kHopHalf = 0.125f;
    static constexpr float kTurnSeconds = 0.25f;
    // From a tap to the mismatch's turn back, and from there to the callback.
    static constexpr float kShowSeconds = 0.75f;
    static constexpr float kSettleSeconds = 0.25f;
    static constexpr float kMoveSeconds = 0.5f;

    bool IsComplete() const { return isComplete; }
    // The turn started by OnClick is still under way (its callback has not run yet).
    bool IsTurning() const { return turning_; }

    // Turns the card face up; after a mismatch with `previousCard` both turn back. The callback
    // comes a second after the tap. A face-up card ignores it.
    void OnClick(tb::Transform* previousCard, std::function<void()> callBackComplete);
    // Turns the card face down; it takes taps again once it is down.
    void OnReset();
    // Slides the card to `pos` and marks it face down.
    void OnSetupCard(tb::Vector3 pos);
    // Marks it face down at once (a deal moves the card itself).
    void MarkFaceDown();

    void Awake() override;
    void DumpFields(nlohmann::json& out) const override;

private:
    tb::Routine TurnRoutine(tb::Ref<tb::Transform> previousCard, std::function<void()> callBackComplete);
    void Hop();
    void SetCollider(bool enabled);

    bool isComplete = false;
    bool turning_ = false;
    tb::Quaternion _rotationStart;
    tb::Quaternion _rotationShow = tb::Quaternion::Euler(-90.0f, 0.0f, 0.0f);
    tb::Ref<tb::Collider> _collider;
};

}  // namespace GameAdd_Memory
