/*
 * Plays one random move per call through the player's simulated hand: key taps, a handset drag
 * there and back, a single slide, or nothing. Touches go to points looked up from object names, so
 * the moves take the same input path as a finger. The tally entries written here are the
 * milestones the soak test names.
 */
#include "toys/Telephone/ScriptedPlayer.h"

#include <string>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/TouchPhase.h"
#include "toys/Telephone/HandleTele.h"
#include "toys/Telephone/ScreenTele.h"
#include "toys/kit/play/ToyPlayer.h"

namespace Telephone {

namespace {

// ScriptedMove draws an index below 12 into this list, so its length and that bound must change
// together.
const char* const kKeys[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "star", "0", "hash"};

// The handset is lifted, dragged by `pixels` up the screen over a few frames and let go.
void MoveHandset(toykit::ToyPlayer& p, float pixels) {
    const tb::Vector2 at = p.PointOf("Phone/Handset");
    p.hand.Touch(0, tb::TouchPhase::Began, at);
    p.hand.StepSeconds(HandleTele::kLiftSeconds + 0.05f);
    const int steps = 4 + p.Below(8);
    // The last step has k equal to steps and lands on the full offset, so the release below adds
    // no further slide.
    for (int k = 1; k <= steps; ++k) {
        p.hand.Touch(0, tb::TouchPhase::Moved,
                     at + tb::Vector2(0.0f, pixels * static_cast<float>(k) / steps));
    }
    p.hand.Touch(0, tb::TouchPhase::Ended, at + tb::Vector2(0.0f, pixels));
    p.hand.StepSeconds(HandleTele::kDropSeconds + 0.05f);
}

}  // namespace

void ScriptedMove(toykit::ToyPlayer& p) {
    switch (p.Below(6)) {
        case 0:
        case 1:
        case 2: {
            const std::string key = std::string("Phone/Keypad/Key_") + kKeys[p.Below(12)];
            p.hand.Tap(p.PointOf(key));
            if (p.Chance(0.25f)) p.hand.Tap(p.PointOf(key));  // again while it moves
            p.hand.Step(4 + p.Below(30));
            ++p.tally["keys"];
            break;
        }
        case 3: {
            // Off the cradle and back to it: back by as far as it went.
            const bool typed = ScreenTele::Instance && !ScreenTele::Instance.Get()->TypedLine().empty();
            const float pixels = p.Between(-160.0f, 160.0f);
            MoveHandset(p, pixels);
            // MoveHandset looks the handset up afresh, so the way back starts from where the first
            // drag left it.
            MoveHandset(p, -pixels);
            // Counts a hang-up when the line held text before the drags and is empty after them.
            if (typed && ScreenTele::Instance && ScreenTele::Instance.Get()->TypedLine().empty())
                ++p.tally["hang-ups"];
            break;
        }
        case 4:
            MoveHandset(p, p.Between(-300.0f, 300.0f));
            ++p.tally["slides"];
            break;
        default:
            p.Idle();
    }
}

}  // namespace Telephone
