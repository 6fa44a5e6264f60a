/*
 * Turns a memory card face up when clicked, compares it with the card turned before it, and turns
 * both back if they differ. OnClick locks the card and starts TurnRoutine, which may call OnReset
 * on both cards; isComplete and the collider together keep a card from being clicked again until
 * it is face down. Awake must run before a card turns, as OnReset returns to the pose it records.
 */
#include "toys/GameAdd_Memory/Card.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "toys/GameAdd_Memory/MemoryController.h"
#include "toys/kit/Weak.h"

namespace GameAdd_Memory {

void Card::Awake() {
    _collider = GetComponent<tb::Collider>();
    // The template's pose, which is face down.
    _rotationStart = GetTransform().LocalRotation();
}

void Card::SetCollider(bool enabled) {
    if (tb::Collider* c = _collider.Get()) c->SetEnabled(enabled);
}

void Card::Hop() {
    tb::Transform& t = GetTransform();
    tb::Tweens::NewSequence()
        .Append(tb::Tweens::MoveY(t, kHopHeight, kHopHalf))
        .Append(tb::Tweens::MoveY(t, 0.0f, kHopHalf))
        .SetTarget(&t);
}

void Card::OnClick(tb::Transform* previousCard, std::function<void()> callBackComplete) {
    if (isComplete) return;
    isComplete = true;
    SetCollider(false);
    turning_ = true;
    // The earlier card is held through a Ref because the routine looks at it only after a wait.
    StartRoutine(TurnRoutine(tb::Ref<tb::Transform>(previousCard), std::move(callBackComplete)));
}

tb::Routine Card::TurnRoutine(tb::Ref<tb::Transform> previousCard, std::function<void()> callBackComplete) {
    tb::Transform& t = GetTransform();
    tb::Tweens::LocalRotateQuaternion(t, _rotationShow, kTurnSeconds);
    Hop();
    co_await tb::Seconds(kShowSeconds);
    tb::Transform* previous = previousCard.Get();
    // Cards match when their objects have the same name. With no previous card there is nothing to
    // compare, so this one stays face up.
    if (previous && previous->Owner().Name() != Owner().Name()) {
        MemoryController::instance.If([](MemoryController& c) { c.PlayAudioFlipFail(); });
        if (Card* other = previous->GetComponent<Card>()) other->OnReset();
        OnReset();
    }
    co_await tb::Seconds(kSettleSeconds);
    turning_ = false;
    // Runs after a match and a mismatch alike, once the settling time is over.
    if (callBackComplete) callBackComplete();
}

void Card::OnReset() {
    tb::Transform& t = GetTransform();
    // The card unlocks only when the turn back ends, so clicks during it are ignored.
    tb::Tweens::LocalRotateQuaternion(t, _rotationStart, kTurnSeconds)
        .OnComplete(toykit::Weak(this, [](Card& c) {
            c.isComplete = false;
            c.SetCollider(true);
        }));
    Hop();
}

void Card::OnSetupCard(tb::Vector3 pos) {
    tb::Tweens::Move(GetTransform(), pos, kMoveSeconds);
    MarkFaceDown();
}

// Resets only the state and the collider; the card's rotation is left as it is.
void Card::MarkFaceDown() {
    isComplete = false;
    SetCollider(true);
}

void Card::DumpFields(nlohmann::json& out) const {
    out["isComplete"] = isComplete;
    out["turning"] = turning_;
}

}  // namespace GameAdd_Memory
