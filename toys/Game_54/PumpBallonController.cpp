/*
 * Runs the pump as a chain of tweens that one press starts. Update polls the press and calls
 * Stroke, whose handle tween ends in HandleDown, whose swell ends in Swollen, which calls Burst
 * once the balloon is big enough. isChange is held from the start of a stroke until the handle is
 * up again, so one chain runs at a time. The balloon's size is kept only in its local scale.
 */
#include "toys/Game_54/PumpBallonController.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "toys/kit/ToyFeedback.h"
#include "toys/kit/Weak.h"

namespace Game_54 {

void PumpBallonController::Start() {
    if (!_handPump || !_ballonTrans) {
        tb::LogError("Game_54: the pump has no ", !_handPump ? "handle" : "balloon", "; taps do nothing");
    }
    if (sprites.empty()) tb::LogError("Game_54: no balloon pictures; the balloon keeps the one it has");
    NewPicture();
}

void PumpBallonController::Update() {
    press_.Update();
    if (press_.Down() && !isChange) Stroke();
}

void PumpBallonController::Stroke() {
    tb::Transform* handle = _handPump.Get();
    tb::Transform* balloon = _ballonTrans.Get();
    if (!handle || !balloon) return;
    isChange = true;
    // The squeeze ends at 0.35 s and HandleDown comes at 0.5 s, so the swell starts from a settled
    // scale: 0.15 goes to 0.12, then to 0.27.
    tb::Tweens::Scale(*balloon, balloon->LocalScale() - tb::Vector3::one() * kSqueeze, kSqueezeSeconds);
    tb::Tweens::Move(*handle, posEnd, kHandleSeconds)
        .OnComplete(toykit::Weak(this, &PumpBallonController::HandleDown));
    toykit::ToyFeedback::PlayOneShot(audioSource.Get(), audioClipPump);
}

void PumpBallonController::HandleDown() {
    tb::Transform* handle = _handPump.Get();
    tb::Transform* balloon = _ballonTrans.Get();
    // With the handle or balloon gone mid-stroke the flag must be cleared here, or no later tap
    // would start a stroke.
    if (!handle || !balloon) {
        isChange = false;
        return;
    }
    // The handle takes 0.5 s and the swell 0.45 s, so the size check and any burst come before
    // taps count again.
    tb::Tweens::Move(*handle, posStart, kHandleSeconds)
        .OnComplete(toykit::Weak(this, [](PumpBallonController& c) { c.isChange = false; }));
    tb::Tweens::Scale(*balloon, balloon->LocalScale() + tb::Vector3::one() * kSwell, kSwellSeconds)
        .OnComplete(toykit::Weak(this, &PumpBallonController::Swollen));
}

void PumpBallonController::Swollen() {
    tb::Transform* balloon = _ballonTrans.Get();
    // From 0.15 the strokes give 0.27, 0.39 and 0.51, so the third one bursts.
    if (balloon && balloon->LocalScale().x > kBurstAbove) Burst();
}

void PumpBallonController::Burst() {
    // Read before NewPicture replaces it, as the bits take the colour of the balloon that burst.
    const int burst = picture_;
    _ballonTrans.Get()->SetLocalScale(tb::Vector3::one() * kNewBalloon);
    NewPicture();
    toykit::ToyFeedback::PlayOneShot(audioSource.Get(), audioClipBroken);
    toykit::ToyFeedback::HapticTap();
    if (tb::ParticleSystem* bits = _parEffect.Get()) {
        if (burst >= 0 && burst < static_cast<int>(colors.size())) bits->startColor = colors[burst];
        bits->Play();
    }
}

void PumpBallonController::NewPicture() {
    if (sprites.empty()) return;
    picture_ = tb::Random::Range(0, static_cast<int>(sprites.size()));
    if (tb::SpriteRenderer* renderer = _spriteRenderer.Get()) renderer->SetSprite(sprites[picture_]);
}

void PumpBallonController::DumpFields(nlohmann::json& out) const {
    out["isChange"] = isChange;
    out["picture"] = picture_;
}

}  // namespace Game_54
