#pragma once

#include <string>
#include <vector>

#include "platform/input/KeyCode.h"
#include "platform/input/TouchPhase.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace tb {
class SceneObject;
}

namespace toykit {

// What a toy's scripted player (ToyPlayer) does with a running toy: the gestures of the
// automation driver, each run through the frames its step takes, so the play is what a script
// would do. The toy test harness (ToySceneHarness) is the hand of the tests, the soak and the
// benchmarks; the interface lives in the kit because the toys' players are part of their
// manifests, which the game links.
class ToyHand {
public:
    struct Finger {
        int id = 0;
        tb::TouchPhase phase = tb::TouchPhase::Began;
        tb::Vector2 point{};
    };

    virtual ~ToyHand() = default;

    virtual void Step(int frames = 1) = 0;
    // Frames until this much game time has passed.
    virtual void StepSeconds(float seconds) = 0;

    // The primary pointer (mouse button 0), one frame each; Tap takes two.
    virtual void PressAt(tb::Vector2 screenPoint) = 0;
    virtual void DragTo(tb::Vector2 screenPoint) = 0;
    virtual void Release() = 0;
    virtual void Tap(tb::Vector2 screenPoint) = 0;
    // A press, a drag through `steps` points evenly spaced up to `to`, and a release.
    virtual void Drag(tb::Vector2 from, tb::Vector2 to, int steps) = 0;
    // A UI button by its path of object names (one frame); false when it cannot be clicked.
    virtual bool Click(const std::string& path) = 0;
    // Fingers: one in a frame, or several in the same frame.
    virtual bool Touch(int fingerId, tb::TouchPhase phase, tb::Vector2 screenPoint) = 0;
    virtual bool Touch(const std::vector<Finger>& fingers) = 0;
    virtual bool Swipe(tb::Vector2 from, tb::Vector2 to, float seconds, int fingerId = 0) = 0;
    virtual bool Key(tb::KeyCode key, bool down) = 0;
    virtual bool Tilt(tb::Vector3 acceleration) = 0;
    virtual bool Shake(float seconds) = 0;

    // Where a world point, or an object, shows on screen (pixels from the bottom-left).
    virtual tb::Vector2 ScreenPointOf(tb::Vector3 worldPoint) const = 0;
    virtual tb::Vector2 ScreenPointOf(const tb::SceneObject& object) const = 0;
    virtual tb::Vector2 ScreenSize() const = 0;
    // The driver refused a step and runs nothing more: every later gesture would take no time.
    virtual bool Stopped() const = 0;
    virtual std::string StopReason() const = 0;
};

}  // namespace toykit
