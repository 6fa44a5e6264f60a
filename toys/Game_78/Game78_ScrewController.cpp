/*
 * Turns the sideways motion of a touch into a screw's rotation and height. Start takes the screw's
 * position from the scene, Update follows the touch from press to lift, and Turn works on the step
 * from previousInput, which the press must therefore set first. The direction of a step counts,
 * not its length, so slow and fast swipes turn the screw at the same speed.
 */
#include "toys/Game_78/Game78_ScrewController.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"

namespace Game_78 {

void Game78_ScrewController::Start() {
    if (!_skrewTran) {
        tb::LogError("Game_78: the screw controller has no screw; swipes turn nothing");
        return;
    }
    posScrew = _skrewTran->Position();
}

void Game78_ScrewController::Update() {
    if (tb::Input::TouchCount() == 0) return;
    const tb::Touch touch = tb::Input::GetTouch(0);
    const tb::Vector3 p(touch.position.x, touch.position.y, 0.0f);
    switch (touch.phase) {
        case tb::TouchPhase::Began:
            // Leaving here keeps isInteractive false, so the moves of a press begun on the UI are
            // ignored.
            if (tb::Input::IsPointerOverUI(touch.fingerId)) break;
            previousInput = p;
            isInteractive = true;
            break;
        case tb::TouchPhase::Moved:
            if (isInteractive) Turn(p);
            break;
        case tb::TouchPhase::Stationary:
            break;
        case tb::TouchPhase::Ended:
        case tb::TouchPhase::Canceled:
            isInteractive = false;
            PauseSqueak();
            break;
    }
}

void Game78_ScrewController::Turn(tb::Vector3 position) {
    const tb::Vector3 d = position - previousInput;
    const float length = d.Magnitude();
    // The sideways share of the step, from -1 to 1, with tiny steps taken as 0 to avoid dividing
    // by zero. A step of (-6, 8) has length 10 and gives -0.6.
    const float n = length > 1e-5f ? d.x / length : 0.0f;
    previousInput = position;
    if (n == 0.0f) {
        PauseSqueak();
        return;
    }
    if (audioSource && !audioSource->IsPlaying()) audioSource->Play();
    if (!_skrewTran) return;
    // At 60 frames a second a step straight to the left gives -360 / 60 = -6 degrees and a rise of
    // 6 * 0.005 = 0.03.
    const float degrees = n * speedRotate * tb::Time::deltaTime();
    const float s = speedMove * std::fabs(degrees);
    // A missing stop is replaced by the present height, so the screw cannot move in that
    // direction.
    float low = posScrew.y, high = posScrew.y;
    if (_pointDown) low = _pointDown->Position().y;
    if (_pointUp) high = _pointUp->Position().y;
    // The height is kept in posScrew, so the next frame starts from it rather than from the first.
    posScrew.y = std::clamp(posScrew.y + (n < 0.0f ? s : -s), std::min(low, high), std::max(low, high));
    _skrewTran->Rotate({0.0f, 0.0f, degrees});
    _skrewTran->SetPosition(posScrew);
}

void Game78_ScrewController::PauseSqueak() {
    if (audioSource && audioSource->IsPlaying()) audioSource->Pause();
}

void Game78_ScrewController::DumpFields(nlohmann::json& out) const {
    out["isInteractive"] = isInteractive;
    out["height"] = posScrew.y;
}

}  // namespace Game_78
