#include <gtest/gtest.h>

#include "platform/engine/Engine.h"

namespace tb {
namespace {

struct FixedCounter : Component {
    int fixed = 0;
    int updates = 0;
    float fixedDelta = 0;
    void FixedUpdate() override {
        ++fixed;
        // Inside a fixed step the delta time reads as the step length, not the frame length.
        fixedDelta = Time::deltaTime();
    }
    void Update() override { ++updates; }
};

TEST(TimeTest, HeadlessFramesAreFixedAndDeterministic) {
    Engine engine;
    engine.RunFrames(60);
    EXPECT_EQ(Time::frameCount(), 60);
    EXPECT_NEAR(Time::timeAsDouble(), 1.0, 1e-9);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 60.0f);
    // Real time also advances by the set frame length here, so results do not depend on the
    // machine's speed.
    EXPECT_NEAR(Time::realtimeAsDouble(), 1.0, 1e-9);
}

// A window that records keeps the headless clock, whatever the wall clock does.
TEST(TimeTest, AWindowedRunOnFixedFramesAdvancesByTheFrameDeltaAlone) {
    Engine engine({.headless = false, .fixedFrames = true});
    engine.RunFrames(30);
    EXPECT_NEAR(Time::timeAsDouble(), 0.5, 1e-9);
    EXPECT_NEAR(Time::realtimeAsDouble(), 0.5, 1e-9);
}

TEST(TimeTest, FixedStepsCatchUpWithGameTime) {
    Engine engine;
    auto* c = SceneObject::Create("c")->AddComponent<FixedCounter>();
    engine.RunFrames(61);  // the first frame only starts it
    // One second of 1/60 frames holds exactly fifty 0.02 s steps.
    EXPECT_EQ(c->fixed, 50);
    EXPECT_FLOAT_EQ(c->fixedDelta, 0.02f);
    EXPECT_EQ(c->updates, 61);
}

TEST(TimeTest, TimeScaleSlowsGameTimeButNotRealTime) {
    Engine engine;
    auto* c = SceneObject::Create("c")->AddComponent<FixedCounter>();
    engine.Frame();
    Time::SetTimeScale(0);
    const double t0 = Time::timeAsDouble();
    engine.RunFrames(30);
    EXPECT_DOUBLE_EQ(Time::timeAsDouble(), t0);
    EXPECT_EQ(c->fixed, 0);
    // The unscaled clock counted all 31 frames, including the 30 during which game time stood
    // still.
    EXPECT_NEAR(Time::unscaledTime(), 31.0f / 60.0f, 1e-5f);
    Time::SetTimeScale(0.5f);
    engine.Frame();
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.5f / 60.0f);
}

TEST(TimeTest, LongFramesAreCappedAtAThirdOfASecond) {
    EngineOptions o;
    o.frameDelta = 2.0;
    Engine engine(o);
    auto* c = SceneObject::Create("c")->AddComponent<FixedCounter>();
    engine.Frame();
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 3.0f);
    engine.Frame();
    // A capped frame still runs every fixed step it holds (16 or 17 by rounding), never a spiral.
    EXPECT_GE(c->fixed, 16);
    EXPECT_LE(c->fixed, 17);
}

}  // namespace
}  // namespace tb
