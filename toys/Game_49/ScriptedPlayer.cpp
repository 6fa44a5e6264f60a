/*
 * Plays the table by feeding touches to the toy player's hand and stepping time between them, then
 * waits for a quiet moment. A move picks thumb positions by screen fraction, presses, lets time
 * run and lifts the same fingers. The wait reads the shared MusicManager and StarGenerator2d
 * instances to see what is still going on.
 */
#include "toys/Game_49/ScriptedPlayer.h"

#include "platform/audio/AudioSource.h"
#include "platform/input/Touch.h"
#include "toys/Game_49/MusicManager.h"
#include "toys/Game_49/Star2d.h"
#include "toys/Game_49/StarGenerator2d.h"
#include "toys/kit/play/ToyPlayer.h"

namespace Game_49 {

namespace {

using tb::TouchPhase;
using tb::Vector2;

// A thumb low on one half of the screen, where a player holds a phone.
Vector2 Thumb(toykit::ToyPlayer& p, bool left) {
    const Vector2 size = p.hand.ScreenSize();
    // The ranges stop short of the middle: on a screen 1000 wide the left thumb lands at 80 to
    // 420, the right at 580 to 920.
    const float x = left ? p.Between(0.08f, 0.42f) : p.Between(0.58f, 0.92f);
    return {size.x * x, size.y * p.Between(0.12f, 0.45f)};
}

void Hold(toykit::ToyPlayer& p, bool left, float seconds) {
    // Finger 0 is the left thumb and 1 the right, as in the two-thumb move, so each press is ended
    // under the id that began it.
    const int id = left ? 0 : 1;
    const Vector2 at = Thumb(p, left);
    p.hand.Touch(id, TouchPhase::Began, at);
    p.hand.StepSeconds(seconds);
    p.hand.Touch(id, TouchPhase::Ended, at);
    ++p.tally["flips"];
}

}  // namespace

void ScriptedMove(toykit::ToyPlayer& p) {
    switch (p.Below(7)) {
        case 0:
        case 1:
            Hold(p, p.Chance(0.5f), p.Between(0.05f, 0.3f));
            break;
        case 2:
            // Cradling: the ball comes to rest on the raised flipper.
            Hold(p, p.Chance(0.5f), p.Between(1.0f, 3.5f));
            break;
        case 3: {
            const Vector2 a = Thumb(p, true), b = Thumb(p, false);
            p.hand.Touch({{0, TouchPhase::Began, a}, {1, TouchPhase::Began, b}});
            p.hand.StepSeconds(p.Between(0.1f, 1.2f));
            p.hand.Touch({{0, TouchPhase::Ended, a}, {1, TouchPhase::Ended, b}});
            ++p.tally["both"];
            break;
        }
        case 4:
            // Left, right, left, right; each Hold counts itself, so a rally adds four to "flips".
            for (int i = 0; i < 4; ++i) {
                Hold(p, i % 2 == 0, p.Between(0.05f, 0.15f));
                p.hand.StepSeconds(p.Between(0.05f, 0.2f));
            }
            break;
        default:
            p.Idle();
    }
}

void RestQuietly(toykit::ToyPlayer& p) {
    p.hand.StepSeconds(1.0f);
    // An absent instance or an empty reference counts as quiet.
    const auto busy = [] {
        if (const MusicManager* music = MusicManager::Instance.Get()) {
            for (const tb::AudioSource* source :
                 {music->audioSourceFlipper.Get(), music->audioSourceBall.Get()})
                if (source && source->IsPlaying()) return true;
        }
        // A star just collected: its recycling and the next star's call are still to come.
        if (const StarGenerator2d* stars = StarGenerator2d::Instance.Get()) {
            if (stars->IsTimedCallPending("SpawnAfterAPeriod")) return true;
            for (const tb::Ref<Star2d>& star : stars->starInGameList)
                if (star && star->IsTimedCallPending("Recycle")) return true;
        }
        return false;
    };
    // Busy is tested before each frame, so a quiet table is not stepped further; after 600 frames
    // this returns even if something is still busy.
    for (int frame = 0; frame < 600 && busy(); ++frame) p.hand.Step(1);
}

}  // namespace Game_49
