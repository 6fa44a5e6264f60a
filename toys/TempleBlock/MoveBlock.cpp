/*
 * Polls the first touch each frame, turning the block on a drag and swinging its mallet on a
 * press. Update refreshes press_ first because Turn and the strike check both read it. The
 * isTypeing flag shuts out new strikes until the swing's tween completes.
 */
#include "toys/TempleBlock/MoveBlock.h"

#include "platform/audio/AudioSource.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "toys/kit/ToyFeedback.h"
#include "toys/kit/Weak.h"

namespace TempleBlock {

void MoveBlock::Start() {
    sound = GetComponent<tb::AudioSource>();
    if (!sound) tb::LogError("TempleBlock: the block has no sound source; it strikes in silence");
    if (GetTransform().ChildCount() == 0)
        tb::LogError("TempleBlock: the block has no mallet; taps only knock");
}

void MoveBlock::Update() {
    press_.Update();
    Turn();
    if (press_.Down() && !isTypeing) Strike();
}

float MoveBlock::TurnedYaw(float yaw, float dx) {
    // Yaw 350 with a drag of -50 pixels gives 380, which wraps to 20.
    float y = yaw + dx * kTurnPerPixel;
    if (y > 180.0f) y -= 360.0f;
    return y;
}

void MoveBlock::Turn() {
    if (tb::Input::TouchCount() == 0) return;
    touch = tb::Input::GetTouch(0);
    // A drag that began on the overlay belongs to the overlay.
    if (touch.phase != tb::TouchPhase::Moved || !press_.Held()) return;
    tb::Transform& t = GetTransform();
    const tb::Vector3 euler = t.EulerAngles();
    const float y = TurnedYaw(euler.y, touch.deltaPosition.x);
    // A step past the limit is dropped whole, not clamped: from 110, a drag of -20 asks for 122
    // and the block stays at 110.
    if (y < -kTurnLimit || y > kTurnLimit) return;
    t.SetEulerAngles({0.0f, y, euler.z});
}

void MoveBlock::Strike() {
    toykit::ToyFeedback::Replay(sound.Get());
    tb::Transform& t = GetTransform();
    // Returns before the flag is set, since without a mallet no tween would ever reset it.
    if (t.ChildCount() == 0) return;
    isTypeing = true;
    tb::Tweens::LocalRotate(*t.GetChild(0), kStrikeEuler, kStrikeSeconds)
        .SetLoops(2, tb::LoopType::Yoyo)
        .OnComplete(toykit::Weak(this, [](MoveBlock& block) { block.isTypeing = false; }));
}

void MoveBlock::DumpFields(nlohmann::json& out) const {
    out["isTypeing"] = isTypeing;
}

}  // namespace TempleBlock
