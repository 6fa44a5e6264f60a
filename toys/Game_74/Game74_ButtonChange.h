#pragma once

#include "platform/engine/Component.h"
#include "platform/math/Vector3.h"
#include "toys/Game_74/IButtonSensory.h"
#include "toys/Game_74/SensoryPress.h"

namespace Game_74 {

enum class TypeButton { Change = 0, ChangeAndReset = 1, ChangeAndRotate = 2 };

// A button that slides down to posEnd while held and back up when let go.
class Game74_ButtonChange : public tb::Component, public IButtonSensory {
public:
    // Set in the scene.
    tb::Vector3 posEnd;
    // Stored with the scene; the board treats all three alike.
    TypeButton _currentType = TypeButton::Change;
    SensoryPress press;

    // Up, as the first frame found it.
    tb::Vector3 posStart;

    void Awake() override;
    void Update() override;
    void OnAction(std::function<void()> callback) override { press.OnAction(std::move(callback)); }
    void OnDeAction(std::function<void()> callback) override { press.OnDeAction(std::move(callback)); }

    void DumpFields(nlohmann::json& out) const override;
};

}  // namespace Game_74
