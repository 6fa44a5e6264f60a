/*
 * Pops one bubble: a touch is accepted or refused, and an accepted one starts a routine that
 * squashes the dome through its hole over several frames. The owning half decides whose touch
 * counts and is asked to check for completion when the squash ends. OnInit must run first, since a
 * bubble without an owner refuses every touch.
 */
#include "toys/Game_PopItDice/BubbleChess.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "toys/Game_PopItDice/PlayerChess.h"
#include "toys/Game_PopItDice/PopItDiceController.h"

namespace Game_PopItDice {

float BubbleChess::SquashScale(float t) {
    // Runs from 1 at t = 0 through 0 at t = 1/6 to -5 at t = 1, and holds there.
    return 1.0f - 6.0f * std::min(t, 1.0f);
}

void BubbleChess::OnInit(PlayerChess* owner) {
    playerChess = owner;
    thisTrans = &GetTransform();
    col = GetComponent<tb::Collider>();
}

bool BubbleChess::OnBubble(const std::string& playerTurn) {
    PlayerChess* half = playerChess.Get();
    if (isChanged || !half || !half->OnCheckCanTouch(playerTurn)) return false;
    if (PopItDiceController* controller = PopItDiceController::Instance()) {
        controller->OnChangeNumberDice(GetTransform().Position());
    }
    // Marked at once, not when the squash ends, so a second touch during the animation is refused.
    isChanged = true;
    if (tb::Collider* collider = col.Get()) collider->SetEnabled(false);
    StartRoutine(Squash());
    return true;
}

void BubbleChess::OnCompleteChange() {
    if (PlayerChess* half = playerChess.Get()) half->OnCheckComplete();
}

tb::Routine BubbleChess::Squash() {
    float t = 0.0f;
    while (t <= 1.0f) {
        // Never exactly flat: a zero scale has no inverse, and the lit shader's normals would go
        // black for that frame. A hundredth either way looks just as flat.
        float z = SquashScale(t);
        if (std::fabs(z) < kFlattest) z = z < 0.0f ? -kFlattest : kFlattest;
        GetTransform().SetLocalScale({1.0f, 1.0f, z});
        co_await tb::NextFrame();
        t += kSquashRate * tb::Time::deltaTime();
    }
    // Reached only once t has passed 1, so the half checks after the animation.
    OnCompleteChange();
}

void BubbleChess::DumpFields(nlohmann::json& out) const {
    out["isChanged"] = isChanged;
}

}  // namespace Game_PopItDice
