/*
 * Makes one random move on the spinner per call, through the player's hand: a press, some drags or
 * steps, then a release. ScriptedMove looks up the hub's place afresh, draws a case, and either
 * plays it inline or hands it to Flick or to the player's own Stroke and Idle. Flicks and hub
 * drags are counted in the player's tally.
 */
#include "toys/Game_12/ScriptedPlayer.h"

#include <cmath>

#include "platform/math/Vector2.h"
#include "toys/kit/play/ToyPlayer.h"

namespace Game_12 {

namespace {

constexpr float kPi = 3.14159265f;

// Round the hub from an arm's end, `turn` degrees over `frames` frames.
void Flick(toykit::ToyPlayer& p, tb::Vector2 hub, float turn, int frames) {
    const float radius = p.Between(120.0f, 170.0f);
    const float start = p.Between(0.0f, 360.0f);
    auto at = [&](float degrees) {
        const float a = degrees * kPi / 180.0f;
        return hub + tb::Vector2(std::cos(a), std::sin(a)) * radius;
    };
    p.hand.PressAt(at(start));
    // Counts from 1 because the press already sits at the start angle, and ends exactly on start +
    // turn: 90 degrees over 3 frames goes to 30, 60 and 90. The caller passes at least 3 frames.
    for (int i = 1; i <= frames; ++i)
        p.hand.DragTo(at(start + turn * static_cast<float>(i) / static_cast<float>(frames)));
    p.hand.Release();
}

}  // namespace

void ScriptedMove(toykit::ToyPlayer& p) {
    const tb::Vector2 hub = p.PointOf("Spinner/Body");
    switch (p.Below(6)) {
        case 0:
        case 1:
            Flick(p, hub, p.Chance(0.5f) ? p.Between(60.0f, 240.0f) : -p.Between(60.0f, 240.0f),
                  3 + p.Below(12));
            ++p.tally["flicks"];
            p.hand.StepSeconds(p.Between(0.2f, 1.5f));
            break;
        case 2: {
            // Grabbed and held still: the spin stops.
            const float a = p.Between(0.0f, 2.0f * kPi);
            p.hand.PressAt(hub + tb::Vector2(std::cos(a), std::sin(a)) * 150.0f);
            p.hand.Step(5 + p.Below(20));
            p.hand.Release();
            break;
        }
        case 3: {
            // The hub dragged somewhere and back.
            const tb::Vector2 to = p.Near(hub, 180.0f);
            p.hand.PressAt(hub);
            // Twenty even steps out, then back from step 19 to step 0, so the last drag lands
            // exactly on the hub's old place.
            for (int i = 1; i <= 20; ++i) p.hand.DragTo(hub + (to - hub) * (static_cast<float>(i) / 20.0f));
            for (int i = 19; i >= 0; --i) p.hand.DragTo(hub + (to - hub) * (static_cast<float>(i) / 20.0f));
            p.hand.Release();
            ++p.tally["drags"];
            break;
        }
        case 4:
            p.Stroke(p.AnyPoint(), p.AnyPoint());
            break;
        default:
            p.Idle();
    }
}

}  // namespace Game_12
