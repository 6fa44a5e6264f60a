#pragma once

#include "platform/engine/Component.h"
#include "platform/math/Vector3.h"

namespace Game_50 {

// One of the crocodile's teeth, its forward pointing out of the gum. Pressed, it sinks one unit
// into the gum in a quarter of a second and clicks; the sore one makes the jaw bite as it arrives.
class Tooth : public tb::Component {
public:
    static constexpr float kSinkSeconds = 0.25f;

    // This is the sore tooth of the game.
    bool isfalse = false;
    // World positions up and down, taken when the tooth wakes.
    tb::Vector3 defaultState;
    tb::Vector3 activeState;

    void Awake() override;
    // A new game: the flag, and the tooth up at once, whatever it was doing.
    void OnReset(bool isFalse);
    void OnClick();
    void DumpFields(nlohmann::json& out) const override;

    bool IsDown() const;

private:
    void Sunk();
};

}  // namespace Game_50
