/*
 * Carries an icon through its life as one chain. Enabling it starts the rocking and two timed
 * calls; the second calls Burst, and the end of Burst's scaling calls Done, which resets the look
 * and gives the object back. Disabling it cancels the timed calls and kills the transform's
 * tweens.
 */
#include "toys/Game_21/ItemBubble.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/RenderTweens.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "toys/Game_21/BubbleController.h"
#include "toys/kit/ObjectPool.h"
#include "toys/kit/Weak.h"

namespace Game_21 {

namespace {

constexpr float kBurstScale = 5.0f;
constexpr float kRestScale = 2.0f;

}  // namespace

void ItemBubble::OnEnable() {
    tb::Transform& t = GetTransform();
    t.SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    // Eight quarter-second legs rock for 2 s, longer than the longest Delay() set in Scene.cpp
    // (0.35 + 0.5 = 0.85 s), so Burst has to kill the rocking.
    tb::Tweens::LocalRotate(t, {90.0f, 45.0f, 0.0f}, 0.25f).SetLoops(8, tb::LoopType::Yoyo);
    CallLater("sound", _timeDelayPlayAudio, toykit::Weak(this, [](ItemBubble& item) {
                  if (BubbleController* c = BubbleController::Instance()) c->PlayChargeSound(item._audio);
              }));
    CallLater("burst", Delay(), toykit::Weak(this, &ItemBubble::Burst));
}

void ItemBubble::OnDisable() {
    CancelTimedCalls();
    tb::Tweens::Kill(&GetTransform());
}

void ItemBubble::Burst() {
    tb::Transform& t = GetTransform();
    tb::Tweens::Kill(&t);
    if (auto* sprite = GetComponent<tb::SpriteRenderer>()) tb::Tweens::Fade(*sprite, 0.0f, 0.2f);
    tb::Tweens::Scale(t, kBurstScale, 0.25f).OnComplete(toykit::Weak(this, &ItemBubble::Done));
}

void ItemBubble::Done() {
    // The burst leaves the scale at 5; 2 is what IconTemplate in Scene.cpp builds with, so keep
    // the two equal.
    GetTransform().SetLocalScale(tb::Vector3::one() * kRestScale);
    if (auto* sprite = GetComponent<tb::SpriteRenderer>()) sprite->SetColor(tb::Color::white());
    // Back to its pool; an icon made without one simply goes out.
    tb::Transform* parent = GetTransform().Parent();
    toykit::ObjectPool* pool = parent ? parent->Owner().GetComponent<toykit::ObjectPool>() : nullptr;
    if (!pool || !pool->Release(&Owner())) Owner().SetActive(false);
}

}  // namespace Game_21
