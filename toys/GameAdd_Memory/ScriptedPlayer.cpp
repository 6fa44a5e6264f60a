/*
 * Plays one turn of the card game with simulated taps. It draws a first card from those not yet
 * complete, then its partner or some other card, and waits before tallying. With no controller, no
 * game in play or no card left, the player idles instead.
 */
#include "toys/GameAdd_Memory/ScriptedPlayer.h"

#include <vector>

#include "platform/engine/SceneObject.h"
#include "toys/GameAdd_Memory/Card.h"
#include "toys/GameAdd_Memory/MemoryController.h"
#include "toys/kit/play/ToyPlayer.h"

namespace GameAdd_Memory {

namespace {

std::vector<Card*> FaceDown(const MemoryController& c) {
    std::vector<Card*> down;
    for (Card* card : c.Cards()) {
        if (!card->IsComplete()) down.push_back(card);
    }
    return down;
}

Card* PartnerOf(const MemoryController& c, const Card& card) {
    for (Card* other : c.Cards()) {
        if (other != &card && !other->IsComplete() && other->Name() == card.Name()) return other;
    }
    return nullptr;
}

}  // namespace

void ScriptedMove(toykit::ToyPlayer& p) {
    MemoryController* c = MemoryController::Instance();
    if (!c || !c->IsGamePlay()) {
        p.Idle();
        return;
    }
    const std::vector<Card*> down = FaceDown(*c);
    if (down.empty()) {
        p.Idle();
        return;
    }
    Card* first = p.OneOf(down);
    // Read before the first tap, so a rise by the end means this move cleared a table.
    const int before = c->GamesCompleted();
    p.hand.Tap(p.hand.ScreenPointOf(first->Owner()));
    // Mostly a player who remembers: the partner; otherwise any other card, sometimes at once.
    Card* second = nullptr;
    if (p.Chance(0.6f)) {
        second = PartnerOf(*c, *first);
    } else {
        // When the first card is the last one left, this list ends up empty and no second tap is
        // made.
        std::vector<Card*> others = FaceDown(*c);
        std::erase(others, first);
        if (!others.empty()) second = p.OneOf(others);
    }
    // A quick second tap comes after 2 to 21 steps, a calm one after 40 to 79.
    p.hand.Step(p.Chance(0.3f) ? 2 + p.Below(20) : 40 + p.Below(40));
    if (second) p.hand.Tap(p.hand.ScreenPointOf(second->Owner()));
    p.hand.StepSeconds(p.Between(0.6f, 1.4f));
    ++p.tally["cards turned"];
    if (c->GamesCompleted() > before) ++p.tally["tables cleared"];
}

}  // namespace GameAdd_Memory
