#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tb {
class Rigidbody;
}

namespace Game_34 {

// A thrown bulb. Every time it wakes it books its vanishing 4 s later (`nowIE`): it stops and
// goes back to the controller's pool. A smash stops that routine first, so a bulb smashed early
// is pooled once, and its old routine cannot take it back on its next throw.
class LightBulb : public tb::Component {
public:
    static constexpr float kVanishAfter = 4.0f;

    tb::Ref<tb::Rigidbody> _rigid;
    tb::RoutineHandle nowIE;

    void Awake() override;
    void OnEnable() override;

    // Stops it and pools it (the vanish routine first); false when it was not in flight.
    bool Smash();

private:
    tb::Routine Vanish();
    void Pool();
};

}  // namespace Game_34
