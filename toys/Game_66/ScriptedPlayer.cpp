#include "toys/Game_66/ScriptedPlayer.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "toys/Game_66/AsmrSlicingController.h"
#include "toys/kit/RoomToggle.h"
#include "toys/kit/play/ToyPlayer.h"

namespace Game_66 {

namespace {

constexpr const char* kButton = "ToyCanvas/Corner/ButtonRoom";

bool AtKatana() {
    const toykit::RoomToggle* rooms = tb::FindObjectOfType<toykit::RoomToggle>();
    return rooms && rooms->InSecond();
}

// A point on a slider's track at `t` (0 at its start, 1 at its end).
tb::Vector2 OnSlider(toykit::ToyPlayer& p, const char* name, bool vertical, float t) {
    const tb::Vector2 size = p.hand.ScreenSize();
    const float s = size.x / 1080.0f;
    // The sliders' places in the 1080-wide canvas, from the middle of the screen.
    const tb::Vector2 centre = vertical ? tb::Vector2(430, 80) : tb::Vector2(-90, -600);
    const float length = (vertical ? 900.0f : 720.0f) - 96.0f;
    const tb::Vector2 along = vertical ? tb::Vector2(0, 1) : tb::Vector2(1, 0);
    (void)name;
    return size * 0.5f + (centre + along * ((t - 0.5f) * length)) * s;
}

void PlayBoard(toykit::ToyPlayer& p) {
    switch (p.Below(7)) {
        case 0:
        case 1:
        case 2:
            // A whole stroke: held until the knife is down.
            p.hand.PressAt(p.AnyPoint());
            p.hand.StepSeconds(p.Between(1.5f, 2.2f));
            p.hand.Release();
            ++p.tally["strokes"];
            break;
        case 3:
            p.hand.PressAt(p.AnyPoint());
            p.hand.StepSeconds(p.Between(0.1f, 0.8f));
            p.hand.Release();
            break;
        case 4:
            p.Click(kButton);
            break;
        default:
            p.hand.StepSeconds(p.Between(0.3f, 1.5f));
    }
}

void PlayKatana(toykit::ToyPlayer& p) {
    switch (p.Below(5)) {
        case 0:
        case 1: {
            const bool vertical = p.Chance(0.5f);
            const char* name = vertical ? "KatanaSlider" : "BoxSlider";
            p.hand.Drag(OnSlider(p, name, vertical, p.Between(0.0f, 1.0f)),
                        OnSlider(p, name, vertical, p.Between(0.0f, 1.0f)), 6 + p.Below(20));
            ++p.tally["slider moves"];
            break;
        }
        case 2:
            p.Click(kButton);
            break;
        default:
            p.Idle();
    }
}

}  // namespace

void ScriptedMove(toykit::ToyPlayer& p) {
    if (AtKatana())
        PlayKatana(p);
    else
        PlayBoard(p);
}

void RestQuietly(toykit::ToyPlayer& p) {
    // At the stand, the block clear of the katana, then the katana all the way down (a slice left
    // hanging drops) and up again.
    if (!AtKatana()) p.Click(kButton);
    p.hand.Drag(OnSlider(p, "BoxSlider", false, 0.6f), OnSlider(p, "BoxSlider", false, 0.0f), 12);
    p.hand.Drag(OnSlider(p, "KatanaSlider", true, 0.98f), OnSlider(p, "KatanaSlider", true, 0.0f), 20);
    p.hand.StepSeconds(2.5f);
    p.hand.Drag(OnSlider(p, "KatanaSlider", true, 0.0f), OnSlider(p, "KatanaSlider", true, 1.0f), 10);
    p.Click(kButton);
    // At the board, strokes until a fresh slice has been cut and waits under the raised knife (the
    // last of an item may first have to glide out and a new one come).
    const float deadline = tb::Time::time() + 60.0f;
    while (tb::Time::time() < deadline) {
        const AsmrSlicingController* c = tb::FindObjectOfType<AsmrSlicingController>();
        if (!c) break;
        const bool knifeUp = c->_knife && std::fabs(c->_knife->Position().y - c->_knifePosStart.y) < 1e-3f;
        if (c->_inProgress && !c->finishSlice && knifeUp) break;
        if (c->isSlice && !c->_inProgress && knifeUp) {
            // The cut lands a frame or two after the item enters; only an item that was not cut
            // (the last of it, too thin to leave a piece behind) needs a stroke to move on.
            p.hand.StepSeconds(0.3f);
            if (c->_inProgress) continue;
            p.hand.PressAt(p.hand.ScreenSize() * 0.4f);
            p.hand.StepSeconds(2.0f);
            p.hand.Release();
        }
        p.hand.StepSeconds(0.25f);
    }
    // Dropped slices go 2 s after they fall.
    p.hand.StepSeconds(2.5f);
}

}  // namespace Game_66
