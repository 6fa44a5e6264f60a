#pragma once

#include "platform/engine/Component.h"
#include "platform/math/Vector3.h"
#include "toys/Game_74/Game74_ButtonChange.h"

namespace Game_74 {

// A key or a rocker: held, it tilts its parent (the hinge) to eulerEnd; let go, back.
class Game74_ButtonRotateParent : public tb::Component, public IButtonSensory {
public:
    // Set in the scene: the parent's local Euler angles when pressed.
    tb::Vector3 eulerEnd;
    TypeButton _currentType = TypeButton::Change;
    SensoryPress press;

    void Awake() override;
    void Update() override;
    void OnAction(std::function<void()> callback) override { press.OnAction(std::move(callback)); }
    void OnDeAction(std::function<void()> callback) override { press.OnDeAction(std::move(callback)); }

    void DumpFields(nlohmann::json& out) const override;
};

}  // namespace Game_74
