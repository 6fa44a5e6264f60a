/*
 * Answers clock queries from the current engine's TimeState, or from a shared default state when
 * there is no engine. Game time and its delta switch to the fixed clock while a fixed step runs;
 * the other readers return their field directly. The setters do nothing without an engine.
 */
#include "platform/engine/Time.h"

#include "platform/engine/Engine.h"

namespace tb::Time {

namespace {
// Reads answer zero with no engine, so helpers used from tools and tests never crash.
const TimeState& Clock() {
    // The defaults still carry a time scale of 1 and a fixed step of 0.02.
    static const TimeState none;
    Engine* e = Engine::Current();
    return e ? e->Clock() : none;
}
}  // namespace

float time() { return static_cast<float>(timeAsDouble()); }
double timeAsDouble() {
    const TimeState& t = Clock();
    return t.inFixedStep ? t.fixedTime : t.time;
}
float unscaledTime() { return static_cast<float>(Clock().unscaledTime); }
float realtimeSinceStartup() { return static_cast<float>(Clock().realtime); }
double realtimeAsDouble() { return Clock().realtime; }
float deltaTime() {
    const TimeState& t = Clock();
    return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float unscaledDeltaTime() { return Clock().unscaledDeltaTime; }
float fixedDeltaTime() { return Clock().fixedDeltaTime; }
float fixedTime() { return static_cast<float>(Clock().fixedTime); }
float timeScale() { return Clock().timeScale; }
void SetTimeScale(float scale) {
    // A negative scale is stored as 0, so -2 pauses scaled time.
    if (Engine* e = Engine::Current()) e->Clock().timeScale = scale < 0 ? 0 : scale;
}
void SetFixedDeltaTime(float seconds) {
    // Zero and negative steps are ignored and the old step stays.
    if (Engine* e = Engine::Current(); e && seconds > 0) e->Clock().fixedDeltaTime = seconds;
}
float maximumDeltaTime() { return Clock().maximumDeltaTime; }
int64_t frameCount() { return Clock().frameCount; }
bool inFixedTimeStep() { return Clock().inFixedStep; }

}  // namespace tb::Time
