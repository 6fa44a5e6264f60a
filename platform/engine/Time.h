#pragma once

#include <cstdint>

namespace tb {

// The clocks of one engine. Times accumulate in double so hour-long sessions keep their precision;
// the float accessors are what game code reads.
struct TimeState {
    double time = 0;             // scaled game time since start
    double unscaledTime = 0;
    double realtime = 0;         // wall clock since start (the frame clock in headless runs)
    double fixedTime = 0;
    float deltaTime = 0;         // scaled, from the frame delta capped at maximumDeltaTime
    float unscaledDeltaTime = 0; // the capped frame delta, before the time scale
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    float fixedAlpha = 0;        // how far between the last two fixed steps this frame lies, 0..1
    int64_t frameCount = 0;
    bool inFixedStep = false;
};

// Game-facing access to the current engine's clocks.
namespace Time {
float time();
double timeAsDouble();
float unscaledTime();
float realtimeSinceStartup();
double realtimeAsDouble();
// Inside FixedUpdate this is the fixed step, as game code expects.
float deltaTime();
float unscaledDeltaTime();
float fixedDeltaTime();
float fixedTime();
float timeScale();
void SetTimeScale(float scale);
void SetFixedDeltaTime(float seconds);
float maximumDeltaTime();
int64_t frameCount();
bool inFixedTimeStep();
}  // namespace Time

}  // namespace tb
