#include "toys/Game_55/ScriptedPlayer.h"

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "toys/Game_55/GlassRoom.h"
#include "toys/kit/RoomToggle.h"
#include "toys/kit/play/ToyPlayer.h"

namespace Game_55 {

namespace {

constexpr const char* kButton = "ToyCanvas/Corner/ButtonRoom";
const std::vector<std::string> kGlassware = {"Bottle", "Vase", "Block"};

bool InCutRoom() {
    const toykit::RoomToggle* rooms = tb::FindObjectOfType<toykit::RoomToggle>();
    return rooms && rooms->InSecond();
}

// Somewhere on a piece of glassware still standing, or anywhere.
tb::Vector2 OnGlass(toykit::ToyPlayer& p) {
    tb::SceneObject* o = tb::FindObject("Game_55/CutRoom/Props/" + p.OneOf(kGlassware));
    if (!o) return p.AnyPoint();
    return p.hand.ScreenPointOf(o->GetTransform().TransformPoint({0, p.Between(0.1f, 0.7f), 0}));
}

void PlayPane(toykit::ToyPlayer& p) {
    switch (p.Below(6)) {
        case 0:
        case 1:
            p.hand.Tap(p.AnyPoint());
            break;
        case 2:
            // Held long enough for every crack of the pool to be in use at once.
            p.hand.PressAt(p.AnyPoint());
            p.hand.StepSeconds(p.Between(0.5f, 4.5f));
            p.hand.Release();
            break;
        case 3:
            p.Stroke(p.AnyPoint(), p.AnyPoint());
            break;
        case 4:
            p.Click(kButton);
            break;
        default:
            p.Idle();
    }
}

void PlayRoom(toykit::ToyPlayer& p) {
    switch (p.Below(6)) {
        case 0:
        case 1: {
            const tb::Vector2 at = OnGlass(p);
            const tb::Vector2 side(p.Between(60.0f, 140.0f), p.Between(-50.0f, 50.0f));
            p.hand.Drag(at - side, at + side, 4 + p.Below(10));
            ++p.tally["cuts"];
            break;
        }
        case 2:
            p.hand.Tap(OnGlass(p));
            ++p.tally["taps on glass"];
            break;
        case 3:
            p.Click(kButton);
            break;
        default:
            p.Idle();
    }
}

}  // namespace

void ScriptedMove(toykit::ToyPlayer& p) {
    if (InCutRoom())
        PlayRoom(p);
    else
        PlayPane(p);
}

void RestQuietly(toykit::ToyPlayer& p) {
    if (!InCutRoom()) p.Click(kButton);
    p.hand.StepSeconds(0.6f);
    // Every whole piece of glassware shattered (a tap may land on a piece in front of it first).
    for (int round = 0; round < 8; ++round) {
        std::vector<tb::Vector2> whole;
        for (const RoomPiece* piece : tb::FindObjectsOfType<RoomPiece>()) {
            if (piece->original && !piece->Owner().IsDestroyPending())
                whole.push_back(p.hand.ScreenPointOf(piece->GetTransform().TransformPoint({0, 0.3f, 0})));
        }
        if (whole.empty()) break;
        for (const tb::Vector2& at : whole) p.hand.Tap(at);
        p.hand.Step(2);
    }
    // The pieces go after 7 s and the table is laid again.
    p.hand.StepSeconds(8.5f);
    p.Click(kButton);
    // A finger held for as long as a crack fades puts every crack of the pool to use, so the pool
    // is at its largest (twelve) at every count; then they all fade back into it.
    p.hand.PressAt(p.hand.ScreenSize() * 0.5f);
    p.hand.StepSeconds(4.5f);
    p.hand.Release();
    p.hand.StepSeconds(4.5f);
}

}  // namespace Game_55
