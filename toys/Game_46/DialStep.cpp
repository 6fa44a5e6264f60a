/*
 * Turns a finger's path round a centre on screen into signed wheel changes, and runs the loop
 * sound along with it. Begin must come first, as it stores the centre and the first angle that
 * Step measures from.
 */
#include "toys/Game_46/DialStep.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/Transform.h"
#include "platform/math/Vector3.h"
#include "platform/render/Camera.h"
#include "toys/kit/ToyServices.h"

namespace Game_46 {

float DialStep::AngleAt(tb::Vector2 centre, tb::Vector2 pointer) {
    return tb::Vector3::Angle(tb::Vector3::up(),
                              tb::Vector3(pointer.x - centre.x, pointer.y - centre.y, 0.0f));
}

float DialStep::WheelChange(tb::Vector2 centre, tb::Vector2 pointer, float previous) {
    const tb::Vector2 d = pointer - centre;
    if (d.x * d.x + d.y * d.y < kDeadZone * kDeadZone) return 0.0f;
    const float change = AngleAt(centre, pointer) - previous;
    // On the left the angle shrinks as the finger goes clockwise, so 45 to 30 gives -15, flipped
    // to +15.
    return pointer.x > centre.x ? change : -change;
}

void DialStep::Begin(const tb::Camera* camera, const tb::Transform* pivot, tb::Vector2 pointer) {
    if (camera && pivot) {
        const tb::Vector3 c = camera->WorldToScreenPoint(pivot->Position());
        centre_ = {c.x, c.y};
    }
    previous_ = AngleAt(centre_, pointer);
    lastPointer_ = pointer;
    holdOff_ = 0.0f;
}

float DialStep::Step(tb::Vector2 pointer, float deltaTime, tb::AudioSource* loop) {
    const float change = WheelChange(centre_, pointer, previous_);
    const bool sound = toykit::ToyServices::IsSoundOn();
    if (pointer.x != lastPointer_.x || pointer.y != lastPointer_.y) {
        // Any movement refills the wait, so short pauses do not break the sound.
        holdOff_ = kHoldOff;
        if (loop && sound && !loop->IsPlaying()) loop->Play();
    } else {
        holdOff_ -= deltaTime;
        if (loop && sound && holdOff_ <= 0.0f && loop->IsPlaying()) loop->Stop();
    }
    // Updated inside the dead zone too, so leaving it causes no jump.
    previous_ = AngleAt(centre_, pointer);
    lastPointer_ = pointer;
    return change;
}

}  // namespace Game_46
