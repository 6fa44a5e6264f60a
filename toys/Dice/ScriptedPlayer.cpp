/*
 * Plays one random move per call: picks a count while those buttons show, otherwise shakes or
 * presses Roll, then waits, tallying what it did.
 */
#include "toys/Dice/ScriptedPlayer.h"

#include <string>
#include <vector>

#include "toys/Dice/FadeDetector.h"
#include "toys/kit/play/ToyPlayer.h"

namespace Dice {

void ScriptedMove(toykit::ToyPlayer& p) {
    if (toykit::ToyPlayer::Shown("ToyCanvas/Count") && p.Chance(0.5f)) {
        // Three dice are listed twice, so an even draw picks them half the time and the others a
        // quarter each.
        static const std::vector<std::string> kCounts = {"ToyCanvas/Count/One", "ToyCanvas/Count/Two",
                                                         "ToyCanvas/Count/Three", "ToyCanvas/Count/Three"};
        p.Click(p.OneOf(kCounts));
        ++p.tally["counts chosen"];
        return;
    }
    if (FadeDetector::isSelectingNumber && p.Chance(0.2f)) {
        p.hand.Shake(p.Between(0.1f, 0.4f));
        ++p.tally["shakes"];
    } else {
        p.Click("ToyCanvas/Roll");
        ++p.tally["rolls"];
    }
    p.hand.StepSeconds(p.Chance(0.2f) ? p.Between(0.2f, 1.0f) : p.Between(2.5f, 5.0f));
    if (!FadeDetector::isRolling) ++p.tally["reads"];
}

}  // namespace Dice
