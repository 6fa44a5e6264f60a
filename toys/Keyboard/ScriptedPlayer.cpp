/*
 * Plays the keyboard by itself, one random move per call: a burst of taps, a held key, a slide
 * from one key to another, a click on a switch button or a rest. Key names from a table become
 * scene paths, which the player turns into points for the hand to touch.
 */
#include "toys/Keyboard/ScriptedPlayer.h"

#include <string>
#include <vector>

#include "toys/kit/play/ToyPlayer.h"

namespace Keyboard {

namespace {

const std::vector<std::string> kKeys = {"Key_Q", "Key_W", "Key_E", "Key_A",     "Key_S",     "Key_D",
                                        "Key_J", "Key_K", "Key_L", "Key_Space", "Key_Enter", "Key_5"};
const std::vector<std::string> kSwitches = {
    "ToyCanvas/Switches/Switch_smooth", "ToyCanvas/Switches/Switch_bumpy", "ToyCanvas/Switches/Switch_crisp"};

std::string KeyPath(const std::string& key) {
    return "Board/Keys/" + key;
}

}  // namespace

void ScriptedMove(toykit::ToyPlayer& p) {
    // Typing takes three of the seven cases; a hold, a slide, a switch button and a rest take one
    // each.
    switch (p.Below(7)) {
        case 0:
        case 1:
        case 2:
            // Typing: a burst of quick taps.
            for (int i = 0, n = 1 + p.Below(5); i < n; ++i) {
                p.hand.Tap(p.PointOf(KeyPath(p.OneOf(kKeys))));
                p.hand.Step(2 + p.Below(8));
            }
            // Counts the burst once, however many keys it tapped.
            ++p.tally["keys"];
            break;
        case 3:
            p.hand.PressAt(p.PointOf(KeyPath(p.OneOf(kKeys))));
            p.hand.Step(5 + p.Below(50));
            p.hand.Release();
            break;
        case 4:
            p.Stroke(p.PointOf(KeyPath(p.OneOf(kKeys))), p.PointOf(KeyPath(p.OneOf(kKeys))));
            break;
        case 5:
            p.Click(p.OneOf(kSwitches));
            break;
        default:
            p.Idle();
    }
}

}  // namespace Keyboard
