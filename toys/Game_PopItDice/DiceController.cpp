#include "toys/Game_PopItDice/DiceController.h"

#include <nlohmann/json.hpp>

#include "toys/Game_PopItDice/Dice.h"
#include "toys/Game_PopItDice/PopItDiceController.h"

namespace Game_PopItDice {

toykit::ClassEvent<int> DiceController::OnRoleComplete;

void DiceController::Update() {
    if (isRoleComplete) return;
    Dice* one = _dice_1.Get();
    Dice* two = _dice_2.Get();
    if (one) one->OnUpdate();
    if (two) two->OnUpdate();
    // A missing die reads as read, so a broken scene still hands the turn on.
    if ((one && !one->IsRoleComplete()) || (two && !two->IsRoleComplete())) return;
    isRoleComplete = true;
    const int sum = (one ? one->NumberDice() : 0) + (two ? two->NumberDice() : 0);
    RoleComplete();
    OnRoleComplete.Invoke(sum);
}

void DiceController::OnInit(tb::Vector3 posCenter) {
    if (Dice* one = _dice_1.Get()) one->OnInit(posCenter + m_range_Pos);
    if (Dice* two = _dice_2.Get()) two->OnInit(posCenter - m_range_Pos);
}

void DiceController::OnRole(tb::Vector3 dir) {
    isRoleComplete = false;
    if (Dice* one = _dice_1.Get()) one->OnRole(dir * m_SpeedDice);
    if (Dice* two = _dice_2.Get()) two->OnRole(dir * m_SpeedDice);
    if (PopItDiceController* controller = PopItDiceController::Instance()) controller->OnPlaySoundDice();
}

void DiceController::OnHide() {
    // Hidden dice are not being watched, so a throw in flight cannot report after a game ends.
    isRoleComplete = true;
    if (Dice* one = _dice_1.Get()) one->OnHide();
    if (Dice* two = _dice_2.Get()) two->OnHide();
}

void DiceController::RoleComplete() {
    if (Dice* one = _dice_1.Get()) one->OnHide();
    if (Dice* two = _dice_2.Get()) two->OnHide();
}

void DiceController::DumpFields(nlohmann::json& out) const {
    out["isRoleComplete"] = isRoleComplete;
    out["m_SpeedDice"] = m_SpeedDice;
}

}  // namespace Game_PopItDice
