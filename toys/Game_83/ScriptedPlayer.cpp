/*
 * Plays one random move on the toy per call. A single draw picks the branch, and the hold gets two
 * of its six values, so it comes up twice as often as the tap, the note button, the skin button or
 * the rest. The hold and the two button moves also count themselves in the tally.
 */
#include "toys/Game_83/ScriptedPlayer.h"

#include <string>

#include "toys/kit/play/ToyPlayer.h"

namespace Game_83 {

void ScriptedMove(toykit::ToyPlayer& p) {
    const tb::Vector2 screen = p.hand.ScreenSize();
    switch (p.Below(6)) {
        case 0:
        case 1: {
            // Held above the tray, swinging the aim about.
            tb::Vector2 at{screen.x * p.Between(0.1f, 0.9f), screen.y * p.Between(0.35f, 0.9f)};
            p.hand.PressAt(at);
            const int legs = 1 + p.Below(4);
            for (int i = 0; i < legs; ++i) {
                const tb::Vector2 to{screen.x * p.Between(0.05f, 0.95f), screen.y * p.Between(0.3f, 0.95f)};
                const int frames = 10 + p.Below(40);
                // Counting from 1 up to frames makes the last drag land exactly on the leg's end,
                // where the next leg begins.
                for (int f = 1; f <= frames; ++f)
                    p.hand.DragTo(at + (to - at) * (static_cast<float>(f) / static_cast<float>(frames)));
                at = to;
            }
            p.hand.Release();
            ++p.tally["sprays"];
            break;
        }
        case 2:
            p.hand.Tap(p.AnyPoint());
            break;
        case 3:
            p.Click("ToyCanvas/Tray/Note_" + std::to_string(p.Below(3)));
            ++p.tally["notes"];
            break;
        case 4:
            p.Click("ToyCanvas/Tray/Skin");
            ++p.tally["skins"];
            break;
        default:
            p.Idle();
    }
}

}  // namespace Game_83
