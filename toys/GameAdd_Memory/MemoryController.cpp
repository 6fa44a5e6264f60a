/*
 * Runs the game: Start lays out the slots, makes the cards and deals them, Update turns taps into
 * card turns, and a card's callback decides what comes next. _isGamePlay is the gate for taps. The
 * second card of a pair shuts it, and the last turn to end opens it again or, on a cleared table,
 * starts a new game that leaves it shut until the next deal is down. _previousCard holds the first
 * card of the pair under way.
 */
#include "toys/GameAdd_Memory/MemoryController.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "toys/GameAdd_Memory/Card.h"
#include "toys/kit/Deal.h"
#include "toys/kit/PointerPick.h"
#include "toys/kit/Weak.h"

namespace GameAdd_Memory {

void MemoryController::Start() {
    instance.Set(this);
    if (!_mainCamera) _mainCamera = tb::Camera::Main();
    // The deal needs both the slots and the cards, so it comes last.
    BuildGrid();
    CreateCards();
    StartRoutine(DealRoutine());
}

void MemoryController::OnDestroy() {
    instance.Clear(this);
}

void MemoryController::BuildGrid() {
    _cardPosition.clear();
    const int count = std::max(0, _numberCard) * static_cast<int>(_templates.size());
    // Fills rows of three from the near edge. Slot 7 is column 7 % 3 - 1 = 0 and row 7 / 3 = 2, so
    // it lies at x = 0 and z = -0.5 * _rangeY. The 2.5 centres six rows, which is 18 cards.
    for (int i = 0; i < count; ++i) {
        _cardPosition.emplace_back(static_cast<float>(i % 3 - 1) * _rangeX, 0.0f,
                                   (static_cast<float>(i / 3) - 2.5f) * _rangeY);
    }
}

void MemoryController::CreateCards() {
    if (!_cards.empty()) return;
    if (_templates.empty() || _numberCard <= 0) {
        tb::LogError("MemoryController: no card templates (", _templates.size(), " templates, ", _numberCard,
                     " copies); the table stays empty");
        return;
    }
    tb::Transform* parent = _parentCard.Get();
    for (size_t t = 0; t < _templates.size(); ++t) {
        for (int copy = 0; copy < _numberCard; ++copy) {
            tb::SceneObject* object = _templates[t] ? _templates[t].Instantiate(parent) : nullptr;
            Card* card = object ? object->GetComponent<Card>() : nullptr;
            if (!card) {
                tb::LogError("MemoryController: card template ", t, " makes no Card; it is left out");
                if (object) tb::Destroy(object);
                // Further copies would come from the same template, so the loop goes on to the
                // next one. The deal copes with having fewer cards than slots.
                break;
            }
            // A deck on the table until the first deal spreads it.
            const auto k = static_cast<float>(_cards.size());
            object->GetTransform().SetLocalPosition({0.0f, k * kStackStep, 0.0f});
            _cards.emplace_back(card);
        }
    }
}

// Leaves out cards that have been destroyed. The pointers are good for the moment, so a routine
// should ask again after a wait.
std::vector<Card*> MemoryController::Cards() const {
    std::vector<Card*> cards;
    for (const tb::Ref<Card>& c : _cards) {
        if (Card* card = c.Get()) cards.push_back(card);
    }
    return cards;
}

void MemoryController::Play(const std::shared_ptr<tb::AudioClip>& clip) {
    // The source is muted while sound is off (the toy's sound follower), so it plays regardless.
    if (tb::AudioSource* source = _audioSource.Get(); source && clip) source->PlayOneShot(clip);
}

void MemoryController::PlayAudioFlipFail() {
    Play(_clipFlipHideCard);
}

tb::Routine MemoryController::DealRoutine() {
    const std::vector<Card*> cards = Cards();
    const std::vector<int> order = toykit::Deal::Order(static_cast<int>(cards.size()));
    const size_t slots = std::min(order.size(), _cardPosition.size());
    for (size_t k = 0; k < slots; ++k) {
        // Slot k gets the card numbered order[k]: if the order begins with 4, the fifth card made
        // goes to the first slot.
        cards[static_cast<size_t>(order[k])]->OnSetupCard(_cardPosition[k]);
    }
    // Longer than the card's slide of 0.5 s, so no card can be tapped while it is still moving.
    co_await tb::Seconds(kDealWait);
    _isGamePlay = true;
    _isComplete = false;
}

void MemoryController::Update() {
    if (!_isGamePlay) return;
    if (!tb::Input::PointerDown() || tb::Input::IsPointerOverUI()) return;
    tb::RaycastHit hit;
    if (!toykit::PointerPick::UnderPointer(_mainCamera.Get(), _rangeRaycastCheck, _layerRaycastCheck, hit))
        return;
    Card* card = toykit::PointerPick::Component<Card>(hit);
    if (!card) return;
    tb::Transform* h = &card->GetTransform();
    if (tb::Transform* previous = _previousCard.Get(); previous && previous != h) {
        // Shut before the turn starts, so no third card can be tapped. A first card leaves the
        // table open, and the second may follow while it is still turning.
        _isGamePlay = false;
        Play(h->Owner().Name() == previous->Owner().Name() ? _clipFlipTrueCard : _clipFlipDefaultCard);
    } else if (!previous) {
        Play(_clipFlipDefaultCard);
        _previousCard = h;
    }
    // For a first card _previousCard was set just above, so the card is handed its own transform
    // and not null.
    card->OnClick(_previousCard.Get(), toykit::Weak(this, &MemoryController::OnCompleteShowCard));
}

bool MemoryController::AnyCardTurning() const {
    return std::any_of(_cards.begin(), _cards.end(),
                       [](const tb::Ref<Card>& c) { return c && c->IsTurning(); });
}

void MemoryController::OnCompleteShowCard() {
    // While the table is open this is the end of a first card's turn, and the card must be kept
    // for the second tap. Once it is shut the pair is complete and can be forgotten, even if its
    // second card is still turning.
    if (!_isGamePlay) _previousCard.Reset();
    // A first card's turn may end while the second of its pair is still showing (a quick second
    // tap): only the last turn to end opens the table again, or a third card could be turned
    // while a mismatch still shows.
    if (AnyCardTurning()) return;
    const std::vector<Card*> cards = Cards();
    if (std::any_of(cards.begin(), cards.end(), [](const Card* c) { return !c->IsComplete(); })) {
        _isGamePlay = true;
        return;
    }
    // _isComplete stays set until the next deal is down, so a cleared table is counted once.
    if (_isComplete || cards.empty()) return;
    _isComplete = true;
    ++gamesCompleted_;
    Play(_clipComplete);
    StartRoutine(NewGameRoutine());
}

// Timed from the clearing: cards turn down at 1 s, gather at 1.25 s, are dealt at 2.25 s and can
// be tapped at 3.25 s. The gate needs no change here, since the last pair's second tap shut it.
tb::Routine MemoryController::NewGameRoutine() {
    _previousCard.Reset();
    co_await tb::Seconds(1.0f);
    for (Card* card : Cards()) card->OnReset();
    // Lets the turn finish before the slide begins.
    co_await tb::Seconds(Card::kTurnSeconds);
    const std::vector<Card*> cards = Cards();
    for (size_t k = 0; k < cards.size(); ++k) {
        cards[k]->OnSetupCard({0.0f, static_cast<float>(k) * kStackStep, 0.0f});
    }
    co_await tb::Seconds(1.0f);
    co_await DealRoutine();
}

void MemoryController::DumpFields(nlohmann::json& out) const {
    out["isGamePlay"] = _isGamePlay;
    out["isComplete"] = _isComplete;
    out["cards"] = _cards.size();
    out["games"] = gamesCompleted_;
}

}  // namespace GameAdd_Memory
