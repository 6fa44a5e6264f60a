#include "toys/GameAdd_Candy/ScriptedPlayer.h"

#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "toys/GameAdd_Candy/CandyChallengeController.h"
#include "toys/GameAdd_Candy/Piece.h"
#include "toys/kit/play/ToyPlayer.h"

namespace GameAdd_Candy {

namespace {

constexpr const char* kNext = "CandyCanvas/Next";
constexpr const char* kReset = "CandyCanvas/Reset";
// Long enough for the needle to have appeared.
constexpr int kShowFrames = 32;

bool Offered(const tb::Button* button) {
    return button && button->IsActiveAndEnabled() && button->IsInteractable();
}

// The needle along the remaining points of one line of a piece still in the candy.
bool Trace(toykit::ToyPlayer& p, const CandyChallengeController& c) {
    const tb::SceneObject* candy = c._currentCandy.Get();
    if (!candy) return false;
    std::vector<Piece*> pieces;
    for (Piece* piece : candy->GetTransform().GetComponentsInChildren<Piece>()) {
        if (!piece->isBreak && !piece->_lines.empty()) pieces.push_back(piece);
    }
    if (pieces.empty()) return false;
    const Piece* piece = p.OneOf(pieces);
    const std::vector<tb::Vector3>& line = piece->_lines.begin()->second;
    if (line.empty()) return false;
    const size_t from = static_cast<size_t>(p.Below(static_cast<int>(line.size())));
    const size_t count = std::min(line.size() - from, static_cast<size_t>(8 + p.Below(30)));
    // A copy of the points, taken before the needle comes down: the line wears away under it
    // from the press on, so the press's own frames can already have shortened it.
    const std::vector<tb::Vector3> points(line.begin() + static_cast<long>(from),
                                          line.begin() + static_cast<long>(from + count));
    p.hand.PressAt(p.hand.ScreenPointOf(points.front()));
    p.hand.Step(kShowFrames);
    for (const tb::Vector3& point : points) p.hand.DragTo(p.hand.ScreenPointOf(point));
    p.hand.Release();
    return true;
}

}  // namespace

void ScriptedMove(toykit::ToyPlayer& p) {
    const CandyChallengeController* c = CandyChallengeController::Current();
    if (!c) {
        p.Idle();
        return;
    }
    if (Offered(c->_btn_Next.Get())) {
        p.Click(kNext);
        ++p.tally["levels freed"];
        return;
    }
    if (Offered(c->_btn_Reset.Get())) {
        p.Click(kReset);
        ++p.tally["levels retried"];
        return;
    }
    const tb::Vector2 middle = p.hand.ScreenPointOf({0.0f, 0.35f, 0.0f});
    switch (p.Below(9)) {
        case 0:
        case 1:
        case 2:
        case 3:
            if (Trace(p, *c)) ++p.tally["traces"];
            break;
        case 4:
            p.hand.PressAt(p.Near(middle, 200.0f));
            p.hand.Step(kShowFrames);
            p.Stroke(p.Near(middle, 200.0f), p.Near(middle, 200.0f));
            break;
        case 5:
            p.Squeeze(p.Near(middle, 60.0f), 40.0f);
            break;
        case 6:
            p.hand.Tap(p.AnyPoint());
            break;
        default:
            p.Idle();
    }
}

}  // namespace GameAdd_Candy
