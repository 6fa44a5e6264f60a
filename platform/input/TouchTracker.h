#pragma once

#include <optional>
#include <vector>

#include "platform/input/Touch.h"
#include "platform/math/Vector2.h"

namespace tb {

// The fingers on the screen across frames: phases, deltas, tap counts and which finger is the
// primary one (the finger that touched down while no other was down, as phones pick it).
class TouchTracker {
public:
    struct Finger {
        Touch touch;
        Vector2 previousPosition{};
        bool fromMouse = false;
        bool pinned = false;
    };

    // Drops fingers that ended last frame and marks the rest Stationary until an event says otherwise.
    void BeginFrame(float unscaledDeltaTime, double now);
    // Fills in deltas and builds this frame's list in order of first contact.
    void EndFrame();

    const Finger* Find(int fingerId) const;
    bool IsListedEnded(int fingerId) const;
    bool BeganThisFrame(int fingerId) const;
    bool AnyActive() const;
    // A new primary finger must wait a frame while the old one is still listed as lifted, or the
    // old one's release would never be seen.
    bool PrimaryEndedThisFrame() const;
    bool AnyBeganThisFrame() const;
    bool AnyPinnedBeganThisFrame() const;
    // The smallest id from `first` up that no listed finger uses.
    int FreeId(int first) const;
    // Whether a finger beginning now would become the primary one.
    bool WouldBePrimary() const { return !AnyActive(); }
    std::optional<int> PrimaryId() const { return primaryId_; }

    void Begin(int fingerId, Vector2 position, bool fromMouse, bool pinned);
    void Move(int fingerId, Vector2 position, TouchPhase phase);
    void End(int fingerId, Vector2 position, bool canceled);
    void CancelAll();
    void EndPinned();

    const std::vector<Touch>& List() const { return list_; }
    // The primary finger as listed this frame, if it is listed.
    const Finger* Primary() const { return primaryId_ ? Find(*primaryId_) : nullptr; }

private:
    Finger* FindMutable(int fingerId);
    int NextTapCount(Vector2 position) const;

    std::vector<Finger> fingers_;
    std::vector<Touch> list_;
    std::optional<int> primaryId_;
    float frameDeltaTime_ = 0.0f;
    double now_ = 0.0;
    // The last finger lifted, for counting quick repeated taps on one spot.
    Vector2 lastTapPosition_{};
    double lastTapTime_ = -1.0e9;
    int lastTapCount_ = 0;
};

}  // namespace tb
