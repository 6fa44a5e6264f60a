/*
 * Plays one random move per call and carries no state of its own from one move to the next.
 */
#include "toys/GameAdd_Fluid/ScriptedPlayer.h"

#include <string>
#include <vector>

#include "toys/kit/play/ToyPlayer.h"

namespace GameAdd_Fluid {

namespace {

constexpr const char* kMenu = "Canvas/FluidPanel/ButtonMenu";
constexpr const char* kCard = "Canvas/FluidPanel/Card";

}  // namespace

void ScriptedMove(toykit::ToyPlayer& p) {
    static const std::vector<std::string> kRows = {
        "ButtonBloom",   "ButtonShading", "ButtonColorfull", "ButtonPaused", "ButtonTransparent",
        "ButtonAutoHit", "ButtonColor",   "ButtonBurst",     "ButtonStart",  "ButtonMore"};
    // Two of the six cases stroke, one taps, one works the card; 4 and 5 fall to the idle default.
    switch (p.Below(6)) {
        case 0:
        case 1:
            p.Stroke(p.AnyPoint(), p.AnyPoint());
            break;
        case 2:
            p.hand.Tap(p.AnyPoint());
            break;
        case 3:
            // The button also closes the card, so clicking it while the card shows would hide the
            // rows.
            if (!p.Shown(kCard)) p.Click(kMenu);
            p.Click(std::string(kCard) + "/Rows/" + p.OneOf(kRows));
            if (p.Chance(0.5f)) p.Click(kMenu);
            break;
        default:
            p.Idle();
    }
}

}  // namespace GameAdd_Fluid
