/*
 * Turns taps into card turns and scores the pairs. Update picks a card and asks the matcher what
 * the pick means; Turn animates it, and for a second card SecondTurned settles the result once it
 * is up. isChange is the lock across these steps: it is set on an accepted tap and cleared when
 * the last turn it led to has ended. OnReset deals the cards at the start and again after every
 * sixth pair.
 */
#include "toys/Game_38/CardController.h"

#include <nlohmann/json.hpp>
#include <string>

#include "platform/base/Log.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"
#include "toys/Game_38/Card.h"
#include "toys/kit/Deal.h"
#include "toys/kit/PointerPick.h"
#include "toys/kit/Weak.h"

namespace Game_38 {

void CardController::Start() {
    if (!mainCamera) mainCamera = tb::Camera::Main();
    ShowNumber();
    OnReset();
}

void CardController::OnReset() {
    // Empty refs are dropped first, so the shuffled order indexes only places that exist.
    std::vector<tb::Transform*> places;
    for (const tb::Ref<tb::Transform>& p : points) {
        if (tb::Transform* place = p.Get()) places.push_back(place);
    }
    const std::vector<int> order = toykit::Deal::Order(static_cast<int>(places.size()));
    size_t drawn = 0, left = 0;
    for (const tb::Ref<Card>& c : cards) {
        Card* card = c.Get();
        if (!card) continue;
        tb::Transform& t = card->GetTransform();
        // A turn cut off by the deal ends face down, not wherever it had got to.
        tb::Tweens::Kill(&t);
        if (drawn < order.size()) {
            t.SetPosition(places[static_cast<size_t>(order[drawn++])]->Position());
        } else {
            ++left;
        }
        t.SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
        card->isOpen = false;
    }
    // With 12 cards and 10 places, ten are dealt and two are left; those two are still turned face
    // down and closed above.
    if (left > 0) {
        tb::LogError("CardController: ", places.size(), " places for ", drawn + left, " cards; ", left,
                     " stay where they are");
    }
    // A first card picked before the deal must not be matched with one picked after it.
    nowCardCheck.Reset();
    matcher_.Reset();
}

// Gives -1 for a card not in the list. A null card can match an empty ref there, so Update tests
// the card as well as the index.
int CardController::IndexOf(const Card* card) const {
    for (size_t i = 0; i < cards.size(); ++i) {
        if (cards[i].Get() == card) return static_cast<int>(i);
    }
    return -1;
}

void CardController::Update() {
    // Comes before the early returns, so the press is still followed while a card turns.
    press_.Update();
    if (!press_.Down() || isChange) return;
    tb::RaycastHit hit;
    if (!toykit::PointerPick::At(mainCamera.Get(), press_.Position(), tb::Mathf::Infinity,
                                 tb::Physics::DefaultRaycastLayers, hit))
        return;
    Card* card = toykit::PointerPick::Component<Card>(hit);
    const int index = IndexOf(card);
    if (!card || index < 0) return;
    // The first card again or a card already up: nothing.
    if (card->isOpen) return;
    // The two cards of a pair share an id, so the index is what tells them apart.
    const auto pick = matcher_.Choose(index, card->id);
    if (pick == toykit::PairMatcher<int>::Pick::Ignored) return;
    isChange = true;
    card->isOpen = true;
    if (pick == toykit::PairMatcher<int>::Pick::First) {
        nowCardCheck = card;
        Turn(*card, true, toykit::Weak(this, [](CardController& c) { c.isChange = false; }));
        return;
    }
    // The outcome is known at the tap but carried to the end of the turn, so the player sees the
    // second card before anything is scored or turned back.
    const bool match = pick == toykit::PairMatcher<int>::Pick::Match;
    Turn(*card, true,
         toykit::Weak(this, [first = nowCardCheck, second = tb::Ref<Card>(card), match](CardController& c) {
             c.SecondTurned(first, second, match);
         }));
}

// The angles are absolute, not added to the present one. An empty `done` is allowed, as for the
// second card of a mismatch.
void CardController::Turn(Card& card, bool faceUp, std::function<void()> done) {
    tb::Tweens::Rotate(card.GetTransform(), {0.0f, faceUp ? 180.0f : 0.0f, 0.0f}, kTurnSeconds)
        .OnComplete(std::move(done));
}

void CardController::SecondTurned(tb::Ref<Card> first, tb::Ref<Card> second, bool match) {
    nowCardCheck.Reset();
    if (match) {
        isChange = false;
        matcher_.Resolve();
        ++number;
        ShowNumber();
        // The count runs on across deals, so this is true at 6, 12, 18 and so on; it has just been
        // raised, so it is never 0 here.
        if (number % kPairsPerDeal == 0) OnReset();
        return;
    }
    Card* a = first.Get();
    Card* b = second.Get();
    if (b) {
        b->isOpen = false;
        Turn(*b, false, {});
    }
    // Hung on the first card's turn alone, so the lock opens once; both cards turn back over the
    // same 0.25 s.
    auto reopen = toykit::Weak(this, [](CardController& c) {
        c.isChange = false;
        c.matcher_.Resolve();
    });
    // With no first card there is no turn to wait for, and without this call the lock would stay
    // shut.
    if (!a) {
        reopen();
        return;
    }
    a->isOpen = false;
    Turn(*a, false, reopen);
}

void CardController::ShowNumber() {
    if (tb::Text* text = numberText.Get()) text->SetText(std::to_string(number));
}

void CardController::DumpFields(nlohmann::json& out) const {
    out["isChange"] = isChange;
    out["number"] = number;
    out["nowCardCheck"] = IndexOf(nowCardCheck.Get());
}

}  // namespace Game_38
