#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"
#include "toys/kit/ClassEvent.h"

namespace Game_PopItDice {

class Dice;

// The pair of dice: places them at a player's point, throws them toward the middle, watches them
// settle and raises OnRoleComplete with the sum of their faces.
class DiceController : public tb::Component {
public:
    // Raised with the sum of the two faces once both dice have been read.
    static toykit::ClassEvent<int> OnRoleComplete;

    tb::Ref<Dice> _dice_1;
    tb::Ref<Dice> _dice_2;
    // Die 1 waits at the point + this, die 2 at the point - this.
    tb::Vector3 m_range_Pos;
    float m_SpeedDice = 10.0f;
    // No throw is being watched.
    bool isRoleComplete = true;

    void Update() override;

    void OnInit(tb::Vector3 posCenter);
    // Throws both dice with velocity dir * m_SpeedDice and asks for the roll sound.
    void OnRole(tb::Vector3 dir);
    void OnHide();
    void RoleComplete();

    void DumpFields(nlohmann::json& out) const override;
};

}  // namespace Game_PopItDice
