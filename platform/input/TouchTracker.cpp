/*
 * Turns touch events into a per-frame finger list. A frame runs BeginFrame, then Begin, Move and
 * End as events arrive, then EndFrame, which computes deltas and copies the result into list_.
 * Queries such as Find and AnyActive read fingers_ directly and see an event at once, while List
 * shows it only after EndFrame. A lifted finger stays in fingers_ until the next BeginFrame, so
 * its final phase can be observed.
 */
#include "platform/input/TouchTracker.h"

#include <algorithm>

namespace tb {
namespace {

// A new touch within this time and distance of the last lift continues its tap count, roughly what
// phones use for double taps.
constexpr double kMultiTapSeconds = 0.3;
constexpr float kMultiTapPixels = 40.0f;

bool IsEndPhase(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

}  // namespace

void TouchTracker::BeginFrame(float unscaledDeltaTime, double now) {
    frameDeltaTime_ = unscaledDeltaTime;
    now_ = now;
    // Must come before the phases are reset below, or a lifted finger would turn Stationary and
    // count as active again.
    std::erase_if(fingers_, [](const Finger& finger) { return IsEndPhase(finger.touch.phase); });
    if (primaryId_ && !Find(*primaryId_)) primaryId_.reset();
    for (Finger& finger : fingers_) {
        // Taken before the frame's events, so the delta covers all its moves: from x 10 via 14 to
        // 20 gives 10.
        finger.previousPosition = finger.touch.position;
        finger.touch.phase = TouchPhase::Stationary;
    }
}

void TouchTracker::EndFrame() {
    // fingers_ is kept in order of first contact: new fingers are appended and removal keeps order.
    list_.clear();
    list_.reserve(fingers_.size());
    for (Finger& finger : fingers_) {
        Touch& touch = finger.touch;
        // Movement between touchdown and the end of that frame enters no delta: the next
        // BeginFrame takes the moved position as its starting point.
        if (touch.phase == TouchPhase::Began) {
            touch.deltaPosition = Vector2{0.0f, 0.0f};
            touch.deltaTime = 0.0f;
        } else {
            touch.deltaPosition = Vector2{touch.position.x - finger.previousPosition.x,
                                          touch.position.y - finger.previousPosition.y};
            touch.deltaTime = frameDeltaTime_;
        }
        list_.push_back(touch);
    }
}

// Ids must be unique among listed fingers, since the first match wins. Don't keep the pointer
// across Begin or BeginFrame, which add to and erase from fingers_.
const TouchTracker::Finger* TouchTracker::Find(int fingerId) const {
    for (const Finger& finger : fingers_) {
        if (finger.touch.fingerId == fingerId) return &finger;
    }
    return nullptr;
}

TouchTracker::Finger* TouchTracker::FindMutable(int fingerId) {
    return const_cast<Finger*>(static_cast<const TouchTracker&>(*this).Find(fingerId));
}

bool TouchTracker::IsListedEnded(int fingerId) const {
    const Finger* finger = Find(fingerId);
    return finger && IsEndPhase(finger->touch.phase);
}

bool TouchTracker::BeganThisFrame(int fingerId) const {
    const Finger* finger = Find(fingerId);
    return finger && finger->touch.phase == TouchPhase::Began;
}

bool TouchTracker::PrimaryEndedThisFrame() const {
    return primaryId_ && IsListedEnded(*primaryId_);
}

bool TouchTracker::AnyActive() const {
    return std::any_of(fingers_.begin(), fingers_.end(),
                       [](const Finger& finger) { return finger.touch.IsActive(); });
}

bool TouchTracker::AnyBeganThisFrame() const {
    return std::any_of(fingers_.begin(), fingers_.end(),
                       [](const Finger& finger) { return finger.touch.phase == TouchPhase::Began; });
}

bool TouchTracker::AnyPinnedBeganThisFrame() const {
    return std::any_of(fingers_.begin(), fingers_.end(), [](const Finger& finger) {
        return finger.pinned && finger.touch.phase == TouchPhase::Began;
    });
}

// Lifted fingers still listed count as taken: with 0 and 2 listed, FreeId(0) gives 1.
int TouchTracker::FreeId(int first) const {
    int id = first;
    while (Find(id)) ++id;
    return id;
}

int TouchTracker::NextTapCount(Vector2 position) const {
    const float dx = position.x - lastTapPosition_.x;
    const float dy = position.y - lastTapPosition_.y;
    // Compares squares, limit included: an offset of 24 by 32 gives 576 + 1024 = 1600, which still
    // counts as near.
    const bool near = dx * dx + dy * dy <= kMultiTapPixels * kMultiTapPixels;
    return (now_ - lastTapTime_ <= kMultiTapSeconds && near) ? lastTapCount_ + 1 : 1;
}

void TouchTracker::Begin(int fingerId, Vector2 position, bool fromMouse, bool pinned) {
    // Decided before the push_back, since the new finger would itself count as active. When the
    // primary lifts, fingers still down aren't promoted.
    if (WouldBePrimary()) primaryId_ = fingerId;
    Finger finger;
    finger.touch.fingerId = fingerId;
    finger.touch.position = position;
    finger.touch.rawPosition = position;
    finger.touch.tapCount = NextTapCount(position);
    finger.touch.phase = TouchPhase::Began;
    finger.previousPosition = position;
    finger.fromMouse = fromMouse;
    finger.pinned = pinned;
    fingers_.push_back(finger);
}

void TouchTracker::Move(int fingerId, Vector2 position, TouchPhase phase) {
    Finger* finger = FindMutable(fingerId);
    if (!finger || !finger->touch.IsActive()) return;
    finger->touch.position = position;
    // Within a frame a phase only moves forward: a finger that touched down stays Began however it
    // moved since, and one that moved stays Moved even if a later sample says it rests.
    const TouchPhase current = finger->touch.phase;
    if (current == TouchPhase::Stationary) finger->touch.phase = phase;
}

void TouchTracker::End(int fingerId, Vector2 position, bool canceled) {
    Finger* finger = FindMutable(fingerId);
    if (!finger || !finger->touch.IsActive()) return;
    finger->touch.position = position;
    finger->touch.phase = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
    // A cancelled touch leaves the previous lift's tap record in place.
    if (!canceled) {
        lastTapPosition_ = position;
        lastTapTime_ = now_;
        lastTapCount_ = finger->touch.tapCount;
    }
}

void TouchTracker::CancelAll() {
    for (Finger& finger : fingers_) {
        if (finger.touch.IsActive()) finger.touch.phase = TouchPhase::Canceled;
    }
}

void TouchTracker::EndPinned() {
    for (Finger& finger : fingers_) {
        // End changes the finger in place without resizing fingers_, so the loop stays valid, and
        // the lift is recorded as a tap.
        if (finger.pinned && finger.touch.IsActive())
            End(finger.touch.fingerId, finger.touch.position, false);
    }
}

}  // namespace tb
