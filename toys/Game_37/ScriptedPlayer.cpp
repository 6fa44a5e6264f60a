/*
 * Makes one random move, a tap one time in five and otherwise a wait, then tallies the label on
 * show. The tally keys, such as "seen Breath In", are the soak test's milestones.
 */
#include "toys/Game_37/ScriptedPlayer.h"

#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"
#include "toys/Game_37/BreathController.h"
#include "toys/kit/play/ToyPlayer.h"

namespace Game_37 {

void ScriptedMove(toykit::ToyPlayer& p) {
    if (p.Chance(0.2f)) {
        p.hand.Tap(p.AnyPoint());
    } else {
        p.hand.StepSeconds(p.Between(0.5f, 3.0f));
    }
    const auto* guide = tb::FindObjectOfType<BreathController>();
    // With no guide or no label, nothing is tallied.
    if (const tb::Text* text = guide ? guide->textBreath.Get() : nullptr)
        ++p.tally["seen " + text->GetText()];
}

}  // namespace Game_37
