/*
 * Filters contacts by name, speed and time since the last accepted tick, then counts the tick and
 * plays it.
 */
#include "toys/TSoapSlasher/SoapTable.h"

#include <algorithm>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collision.h"
#include "toys/kit/ToyFeedback.h"

namespace TSoapSlasher {

void SoapTable::OnCollisionEnter(const tb::Collision& collision) {
    const tb::SceneObject* other = collision.gameObject.Get();
    if (!other || other->Name().rfind("SoapPiece", 0) != 0) return;
    const float speed = collision.relativeVelocity.Magnitude();
    const double now = tb::Time::timeAsDouble();
    // lastTick_ starts at -1, so the first landing is not held back by the interval.
    if (speed < minSpeed || (lastTick_ >= 0.0 && now - lastTick_ < minInterval)) return;
    lastTick_ = now;
    ++ticks_;
    // A landing at 0.75 plays at half volume.
    toykit::ToyFeedback::PlayOneShot(source.Get(), tick, std::clamp(speed / 1.5f, 0.25f, 1.0f));
}

}  // namespace TSoapSlasher
