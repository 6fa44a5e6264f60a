#include "toys/TFan/FanController.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/math/Quaternion.h"
#include "toys/kit/ToyFeedback.h"

namespace TFan {

void FanController::Awake() {
    instance.Set(this);
}

void FanController::OnDestroy() {
    instance.Clear(this);
}

void FanController::Start() {
    z = GetTransform().LocalEulerAngles().z;
    if (!fanSound) tb::LogError("TFan: the fan has no motor hum; it spins silently");
    if (!clickSound) tb::LogError("TFan: the fan's buttons have no click");
}

void FanController::Update() {
    const float dt = tb::Time::deltaTime();
    // Toward the target without passing it: at the target the blades hold their speed (an off fan
    // stands still) and the hum's volume never goes below silence.
    const float step = acceleration * dt;
    speed = destSpeed >= speed ? std::min(speed + step, destSpeed) : std::max(speed - step, destSpeed);
    // Kept in one turn, so an hour of spinning loses no precision in the angle.
    z = std::fmod(z - speed * dt, 360.0f);
    if (z < 0.0f) z += 360.0f;
    if (tb::AudioSource* hum = fanSound.Get()) hum->SetVolume(std::clamp(speed / maxSpeed, 0.0f, 1.0f));
    GetTransform().SetLocalRotation(tb::Quaternion::Euler(0.0f, 0.0f, z));
}

void FanController::FanOn() {
    FanController* fan = instance.Get();
    if (!fan || fan->destSpeed > 100.0f) return;
    fan->destSpeed = fan->maxSpeed;
    fan->Switched();
}

void FanController::FanOff() {
    FanController* fan = instance.Get();
    if (!fan || fan->destSpeed < 100.0f) return;
    fan->destSpeed = 0.0f;
    fan->Switched();
}

void FanController::Switched() {
    toykit::ToyFeedback::Vibrate();
    toykit::ToyFeedback::Replay(clickSound.Get());
}

void FanController::DumpFields(nlohmann::json& out) const {
    out["speed"] = speed;
    out["destSpeed"] = destSpeed;
    out["z"] = z;
}

}  // namespace TFan
