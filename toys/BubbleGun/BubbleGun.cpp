/*
 * Blows bubbles while the gun is held. Start hands the particles and the sound source to the
 * spray, and the mouse events then drive it: pressing starts the sound, dragging emits, and
 * lifting or disabling stops it.
 */
#include "toys/BubbleGun/BubbleGun.h"

#include "platform/audio/AudioSource.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/ParticleSystem.h"

namespace BubbleGun {

void BubbleGun::Start() {
    soundBubble = GetComponent<tb::AudioSource>();
    spray_.particles = bubbleFx;
    spray_.sound = soundBubble;
    if (tb::ParticleSystem* fx = bubbleFx.Get()) fx->Stop();
    if (!bubbleFx) tb::LogError("BubbleGun: the gun '", Owner().Name(), "' has no bubbles to blow");
    if (!soundBubble) tb::LogError("BubbleGun: the gun '", Owner().Name(), "' has no whirr");
}

void BubbleGun::OnMouseDown() {
    spray_.StartSound();
}

void BubbleGun::OnMouseDrag() {
    spray_.Emit();
    if (tb::Input::TouchCount() == 0) return;
    // Just the first touch tilts the gun, and only in a frame where it moved: 10 pixels up at the
    // default speed turn it by 5 degrees.
    const tb::Touch first = tb::Input::GetTouch(0);
    if (first.phase != tb::TouchPhase::Moved) return;
    GetTransform().Rotate(tb::Vector3(0.0f, 0.0f, 1.0f), first.deltaPosition.y * rotationSpeed);
}

void BubbleGun::OnMouseUp() {
    spray_.Stop();
}

void BubbleGun::OnDisable() {
    spray_.Stop();
}

void BubbleGun::DumpFields(nlohmann::json& out) const {
    out["blowing"] = spray_.Emitting();
}

}  // namespace BubbleGun
