/*
 * Scales beads by their distance to the point under the pointer and plays a loop while the pointer
 * moves. Each held frame that hits the ball sets the scales outright; the release frame pauses the
 * loop and hands the beads to tweens back to the default scale.
 */
#include "toys/Game_58/DiseaseBallToyController.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Material.h"
#include "platform/render/Texture2D.h"
#include "platform/tween/TransformTweens.h"
#include "toys/kit/PointerPick.h"

namespace Game_58 {

using tb::Vector3;

// Up to a distance of about 1.11 the upper clamp holds; 1.5 gives 0.35 / 1.35 = 0.26, and from
// about 39 on it is 0.01.
float DiseaseBallToyController::SwellScale(float distance) {
    return tb::Mathf::Clamp(0.35f / (0.9f * distance), 0.01f, 0.35f);
}

void DiseaseBallToyController::Update() {
    tb::AudioSource* loop = audioSource.Get();
    tb::RaycastHit hit;
    if (tb::Input::PointerHeld() &&
        toykit::PointerPick::UnderPointer(mainCamera.Get(), _rangeCheck, _layerCheck, hit)) {
        const Vector3 pointer = tb::Input::PointerPosition();
        if (loop) {
            // A zero currentPos stands for no press yet, so the first one starts the loop without
            // a move. Later frames compare with the previous hit frame, and exactly 10 pixels
            // counts as resting.
            if (currentPos == Vector3::zero() || (pointer - currentPos).Magnitude() > kMovePixels) {
                if (!loop->IsPlaying()) loop->Play();
            } else if (loop->IsPlaying()) {
                loop->Pause();
            }
        }
        currentPos = pointer;
        for (const tb::Ref<tb::Transform>& bead : _tranBalls) {
            if (tb::Transform* t = bead.Get()) {
                t->SetLocalScale(Vector3::one() * SwellScale((hit.point - t->Position()).Magnitude()));
            }
        }
    }
    if (tb::Input::PointerUp()) {
        if (loop && loop->IsPlaying()) loop->Pause();
        const float jump = tb::Mathf::Clamp01(tb::Time::deltaTime());
        for (const tb::Ref<tb::Transform>& bead : _tranBalls) {
            tb::Transform* t = bead.Get();
            if (!t) continue;
            const Vector3 scale = t->LocalScale();
            // Bigger beads take longer: 0.35 on each axis gives 0.3675 * 0.125, about 0.046
            // seconds.
            tb::Tweens::Scale(*t, _defaultScale, scale.SqrMagnitude() * 0.125f);
            t->SetLocalScale(Vector3::Lerp(scale, _defaultScale, jump));
        }
    }
}

void DiseaseBallToyController::ChangeMa(const std::shared_ptr<tb::Texture2D>& texture2D) {
    if (!texture2D) return;
    if (materialBalls) materialBalls->SetMainTexture(texture2D);
    if (materialSquezzyBalls) materialSquezzyBalls->SetMainTexture(texture2D);
}

}  // namespace Game_58
