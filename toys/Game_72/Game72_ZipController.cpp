/*
 * Lets a pointer drag the zip's pull up and down, bends both tapes to it and ticks along the way.
 * Start takes the pull's position as the starting state, and Update turns a press on the pull into
 * a drag that lasts until release. Each held frame goes through Drag, which moves the pull, then
 * Bend and Tick, which work from the new height.
 */
#include "toys/Game_72/Game72_ZipController.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Camera.h"
#include "toys/Game_72/LineCuver.h"
#include "toys/kit/FollowPointer.h"
#include "toys/kit/PointerPick.h"
#include "toys/kit/ToyFeedback.h"
#include "toys/kit/ToyServices.h"

namespace Game_72 {

void Game72_ZipController::Start() {
    if (!_tranControl) {
        tb::LogError("Game_72: the zip has no pull; nothing can be dragged");
        return;
    }
    posTranChange = _tranControl->Position();
    lastPosVibrator = posTranChange.y;
    if (audioClips.empty()) tb::LogError("Game_72: the zip has no tick sounds; it ticks in silence");
    // The tapes match the pull from the start.
    Bend();
}

void Game72_ZipController::Update() {
    const float dt = tb::Time::deltaTime();
    // Both sound timers run down on every frame, dragging or not.
    if (timePlaySound > 0.0f) timePlaySound -= dt;
    if (timePlaySoundHigh > 0.0f) timePlaySoundHigh -= dt;
    // The press only begins the drag; the pull first moves on a later frame with the pointer held.
    if (tb::Input::PointerDown() && !isDrag) {
        tb::RaycastHit hit;
        if (_tranControl &&
            toykit::PointerPick::UnderPointer(_mainCamera.Get(), _rangeCheck, _layerCheck, hit))
            isDrag = true;
    } else if (tb::Input::PointerHeld() && isDrag) {
        Drag();
    } else if (tb::Input::PointerUp()) {
        isDrag = false;
    }
}

void Game72_ZipController::Drag() {
    const tb::Camera* camera = _mainCamera ? _mainCamera.Get() : tb::Camera::Main();
    if (!camera || !_tranControl) return;
    const tb::Vector3 pointer = tb::Input::PointerPosition();
    const tb::Vector3 w = toykit::PointerAtDepth(*camera, {pointer.x, pointer.y}, kDragDepth);
    // The tab hangs in the zip's plane, its face toward the camera.
    if (_tranDrag) _tranDrag->LookAt(w, -camera->GetTransform().Forward());
    // Only the height is limited. The tab above looks at the unclamped point, so it still turns
    // after the pointer when the pull is at an end stop.
    const float height = std::clamp(w.y, kLowest, kHighest);
    // x and z keep their values from Start, so the pull slides on a vertical line.
    posTranChange = {posTranChange.x, height, posTranChange.z};
    _tranControl->SetPosition(posTranChange);
    Bend();
    Tick(height);
}

void Game72_ZipController::Bend() {
    if (_leftCurve) _leftCurve->Bend(posTranChange);
    if (_rightCurve) _rightCurve->Bend(posTranChange);
}

// Measures from the height of the last tick, not the last frame, so slow drags add up. With a
// range of 0.1, two moves of 0.06 give no tick and then one at 0.12.
void Game72_ZipController::Tick(float height) {
    const float s = std::fabs(height - lastPosVibrator);
    if (s >= rangeToVibarator) {
        // Sums the travel over consecutive ticking frames; one frame below the range sets it back
        // to zero.
        rangeChange += s;
        toykit::ToyFeedback::HapticTap();
        // A jump of maxSpeedPlayAudio or more still taps and moves the mark, but makes no tick
        // sound.
        if (toykit::ToyServices::IsSoundOn() && s < maxSpeedPlayAudio && timePlaySound <= 0.0f) {
            toykit::ToyFeedback::PlayRandomOneShot(audioSource.Get(), audioClips);
            timePlaySound = _timePlayNextSound;
        }
        lastPosVibrator = height;
        // Once the whizz has played, it stays off until a slower frame clears the flag, so one
        // fast pull sounds it once.
        if (isPlaySoundHigh) return;
    } else {
        rangeChange = 0.0f;
        isPlaySoundHigh = false;
    }
    if (rangeChange > maxSpeedPlayAudioHigh && timePlaySoundHigh <= 0.0f) {
        rangeChange = 0.0f;
        timePlaySoundHigh = _timePlayNextSound;
        isPlaySoundHigh = true;
        // Like the ticks, the whizz is heard only with sound on.
        toykit::ToyFeedback::PlayOneShot(audioSource.Get(), audioChangeHighSpeed);
    }
}

void Game72_ZipController::DumpFields(nlohmann::json& out) const {
    out["isDrag"] = isDrag;
    out["height"] = posTranChange.y;
    out["rangeChange"] = rangeChange;
    out["isPlaySoundHigh"] = isPlaySoundHigh;
}

}  // namespace Game_72
