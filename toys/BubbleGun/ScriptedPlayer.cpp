/*
 * Makes one random move per call: two chances in six to spray, and one each to tilt, tap, swap or
 * rest. Gestures aim at whichever gun is shown, and sprays, tilts and swaps are tallied.
 */
#include "toys/BubbleGun/ScriptedPlayer.h"

#include <string>

#include "platform/input/TouchPhase.h"
#include "toys/kit/play/ToyPlayer.h"

namespace BubbleGun {

namespace {

const char* const kButtons[] = {"ToyCanvas/Guns/Gun_Blaster", "ToyCanvas/Guns/Gun_Fish",
                                "ToyCanvas/Guns/Gun_Rocket"};

// The gun shown now.
tb::Vector2 Gun(toykit::ToyPlayer& p) {
    for (const char* path : {"Guns/Blaster", "Guns/Fish", "Guns/Rocket"}) {
        if (toykit::ToyPlayer::Shown(path)) return p.PointOf(path);
    }
    // With no gun shown the move still needs somewhere to land.
    return p.AnyPoint();
}

}  // namespace

void ScriptedMove(toykit::ToyPlayer& p) {
    switch (p.Below(6)) {
        case 0:
        case 1:
            p.Squeeze(Gun(p), 20.0f);
            ++p.tally["sprays"];
            break;
        case 2: {
            // A finger sliding up and down over the gun as it blows, tilting it back and forth.
            const tb::Vector2 at = Gun(p);
            p.hand.Touch(0, tb::TouchPhase::Began, at);
            tb::Vector2 now = at;
            for (int i = 0, n = 10 + p.Below(30); i < n; ++i) {
                // Climbs from 0 to 54 pixels in ten moves, drops back to 0, then goes down to -54
                // over the next ten. Measured from the start point, so errors don't add up.
                now.y = at.y + 60.0f * (i % 20 < 10 ? 1.0f : -1.0f) * static_cast<float>(i % 10) / 10.0f;
                p.hand.Touch(0, tb::TouchPhase::Moved, now);
            }
            p.hand.Touch(0, tb::TouchPhase::Ended, now);
            ++p.tally["tilts"];
            break;
        }
        case 3:
            p.hand.Tap(Gun(p));
            break;
        case 4:
            p.Click(kButtons[p.Below(3)]);
            ++p.tally["swaps"];
            break;
        default:
            p.Idle();
    }
}

}  // namespace BubbleGun
