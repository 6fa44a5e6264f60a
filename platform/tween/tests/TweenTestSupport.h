#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/ScopedLogCapture.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Tween.h"

namespace tb::testing {

// Runs a function in its Update, to make tweens at the point of the frame where game code does.
class UpdateHook : public Component {
public:
    std::function<void()> onUpdate;
    void Update() override {
        if (onUpdate) onUpdate();
    }
};

// A headless engine at 1/60 s per frame, and a log of what callbacks said and when.
class TweenTest : public ::testing::Test {
protected:
    // Declared before the engine, so it outlives the tweens whose callbacks hold it.
    std::vector<std::string> events;
    Engine engine;

    void Frames(int n) { engine.RunFrames(n); }
    int64_t Frame() const { return engine.Clock().frameCount; }
    // A callback that writes `what` to the log.
    std::function<void()> Note(std::string what) {
        return [this, what = std::move(what)] { events.push_back(what); };
    }
    // A callback that writes `what@frame`.
    std::function<void()> NoteFrame(std::string what) {
        return [this, what = std::move(what)] { events.push_back(what + "@" + std::to_string(Frame())); };
    }
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    // A linear float tween from `from` to `to` that writes into `value` and counts its setter calls.
    TweenHandle Linear(float& value, float from, float to, float duration, int* calls = nullptr) {
        return Tweens::Value(from, to, duration,
                             [&value, calls](float v) {
                                 value = v;
                                 if (calls) ++*calls;
                             })
            .SetEase(Ease::Linear);
    }

    TweenSystem& System() { return *TweenSystem::Find(); }
};

using Log = std::vector<std::string>;

inline float Dt() {
    return 1.0f / 60.0f;
}

}  // namespace tb::testing
