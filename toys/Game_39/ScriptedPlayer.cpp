#include "toys/Game_39/ScriptedPlayer.h"

#include <string>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "toys/Game_39/Domino.h"
#include "toys/Game_39/DominoController.h"
#include "toys/kit/play/ToyPlayer.h"

namespace Game_39 {

namespace {

// The upper part of a domino's face, where a marble that drops on its way still meets it.
tb::Vector2 FaceOf(toykit::ToyPlayer& p, const Domino& domino) {
    const tb::Transform& t = domino.GetTransform();
    return p.hand.ScreenPointOf(t.Position() + t.Up() * 0.3f);
}

}  // namespace

void ScriptedMove(toykit::ToyPlayer& p) {
    DominoController* c = DominoController::Instance();
    const int resetsBefore = c ? c->resets : 0;
    switch (p.Below(6)) {
        case 0:
        case 1: {
            // The first domino of a run, or any other.
            static const std::vector<std::string> kFirsts = {"Dominoes/Curve_1", "Dominoes/LeftRow_1",
                                                             "Dominoes/RightRow_1"};
            const tb::SceneObject* first = p.Chance(0.6f) ? tb::FindObject(p.OneOf(kFirsts)) : nullptr;
            const Domino* domino = first ? first->GetComponent<Domino>() : nullptr;
            if (!domino && c && !c->_dominoList.empty()) domino = p.OneOf(c->_dominoList).Get();
            p.hand.Tap(domino ? FaceOf(p, *domino) : p.AnyPoint());
            ++p.tally["shots"];
            break;
        }
        case 2:
            // A burst of taps anywhere, faster than the marbles come home.
            for (int i = 0, n = 2 + p.Below(4); i < n; ++i) {
                p.hand.Tap(p.AnyPoint());
                ++p.tally["shots"];
            }
            break;
        default:
            p.hand.StepSeconds(p.Between(0.5f, 3.0f));
    }
    c = DominoController::Instance();
    if (c && c->resets > resetsBefore) ++p.tally["resets"];
}

}  // namespace Game_39
