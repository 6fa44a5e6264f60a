/*
 * Plays one turn as a person might: it picks two closed cards, taps them with uneven timing, and
 * compares the controller's count before and after to tally pairs and deals. When no turn is
 * possible it idles instead.
 */
#include "toys/Game_38/ScriptedPlayer.h"

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "toys/Game_38/Card.h"
#include "toys/Game_38/CardController.h"
#include "toys/kit/play/ToyPlayer.h"

namespace Game_38 {

namespace {

std::vector<Card*> FaceDown(const CardController& c) {
    std::vector<Card*> down;
    for (const tb::Ref<Card>& ref : c.cards) {
        if (Card* card = ref.Get(); card && !card->isOpen) down.push_back(card);
    }
    return down;
}

}  // namespace

void ScriptedMove(toykit::ToyPlayer& p) {
    CardController* c = tb::FindObjectOfType<CardController>();
    const std::vector<Card*> down = c ? FaceDown(*c) : std::vector<Card*>{};
    // Without a controller the list is empty, so the size test also keeps c from being read when
    // null.
    if (down.size() < 2 || c->isChange) {
        p.Idle();
        return;
    }
    Card* first = p.OneOf(down);
    Card* second = nullptr;
    for (Card* other : down) {
        // Each other card gets its own roll: the mate passes when it comes up true, a stranger
        // when it comes up false. The last to pass stands; if none does, only the first card is
        // tapped.
        if (other != first && (other->id == first->id) == p.Chance(0.6f)) second = other;
    }
    const int before = c->number;
    p.hand.Tap(p.hand.ScreenPointOf(first->Owner()));
    if (p.Chance(0.2f)) p.hand.Tap(p.hand.ScreenPointOf(first->Owner()));
    p.hand.Step(p.Chance(0.2f) ? p.Below(12) : 16 + p.Below(30));
    if (second) p.hand.Tap(p.hand.ScreenPointOf(second->Owner()));
    p.hand.StepSeconds(p.Between(0.3f, 1.0f));
    ++p.tally["cards turned"];
    if (c->number > before) ++p.tally["pairs"];
    // The count must have risen as well, or an unchanged multiple would tally the same deal again.
    if (c->number > before && c->number % CardController::kPairsPerDeal == 0) ++p.tally["deals"];
}

}  // namespace Game_38
