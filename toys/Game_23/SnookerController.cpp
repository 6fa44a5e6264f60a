/*
 * Turns a press, drag and release on the white ball into a force on its rigidbody, and sets the
 * table up again once the ball count runs out. Update polls the pointer: Press opens an aim by
 * setting isClickWhiteBall, and Hold and Release run only while that flag is set. The pull is
 * measured in screen pixels from the ball's projected position, and that distance drives the line,
 * the zoom and the power. When SetNumberTotal gets 0 or less, a delayed OnReset leads to
 * ResetGame, which restores the balls and the count.
 */
#include "toys/Game_23/SnookerController.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"
#include "toys/Game_23/Ball.h"
#include "toys/Game_23/WhiteBall.h"
#include "toys/kit/ToyFeedback.h"
#include "toys/kit/Weak.h"

namespace Game_23 {

using tb::Vector2;
using tb::Vector3;

void SnookerController::Start() {
    instance.Set(this);
    if (!_mainCamera) _mainCamera = tb::Camera::Main();
    if (!_whiteBall) tb::LogError("SnookerController: the table has no white ball; nothing to shoot");
    // Sends the white ball to the position its Awake stored, so that Awake has to run before this.
    ResetGame();
}

void SnookerController::OnDestroy() {
    instance.Clear(this);
}

void SnookerController::SetNumberTotal(int value) {
    numberTotal = value;
    if (numberTotal <= 0)
        CallLater("OnReset", kResetSeconds, toykit::Weak(this, &SnookerController::OnReset));
}

void SnookerController::OnReset() {
    ResetGame();
}

void SnookerController::ResetGame() {
    // Drops an aim in progress, so a pointer still held down does nothing until the next press on
    // the ball.
    isClickWhiteBall = false;
    if (WhiteBall* white = _whiteBall.Get()) white->OnReset();
    // Written directly, not through SetNumberTotal, so an empty _balls list, which gives 0, does
    // not schedule reset after reset.
    numberTotal = static_cast<int>(_balls.size());
    for (const tb::Ref<Ball>& ball : _balls) {
        if (Ball* b = ball.Get()) b->OnReset();
    }
}

Vector2 SnookerController::BallOnScreen() const {
    const tb::Camera* camera = _mainCamera.Get();
    const WhiteBall* white = _whiteBall.Get();
    // The zero returned here is also a real screen point, so it cannot signal a missing ball. Hold
    // checks camera and ball beforehand, and Shoot checks the ball itself.
    if (!camera || !white) return {};
    const Vector3 s = camera->WorldToScreenPoint(white->GetTransform().Position());
    return {s.x, s.y};
}

float SnookerController::PullPixels(Vector2 pointer) const {
    return (pointer - BallOnScreen()).Magnitude();
}

float SnookerController::ZoomFor(float pixels) const {
    const tb::Camera* camera = _mainCamera.Get();
    const float half = camera ? 0.5f * static_cast<float>(camera->PixelWidth()) : 1.0f;
    // Grows linearly until the pull reaches half the screen's width, then stays put. On a screen
    // 400 pixels wide, a pull of 100 gives 6 + 2 * 0.5 = 7, and 200 or more gives 8. The inner max
    // keeps a zero width from dividing by zero.
    return kRestSize + kZoomRange * std::min(pixels / std::max(half, 1.0f), 1.0f);
}

void SnookerController::Update() {
    press_.Update();
    // Runs before the flag is tested, so an aim opened in this frame can already draw its line in
    // the same frame.
    if (press_.Down()) Press();
    if (!isClickWhiteBall) return;
    if (press_.Up()) {
        Release();
    } else if (press_.Held()) {
        Hold();
    }
}

void SnookerController::Press() {
    const tb::Camera* camera = _mainCamera.Get();
    WhiteBall* white = _whiteBall.Get();
    if (!camera || !white) return;
    tb::RaycastHit hit;
    if (!tb::Physics::RaycastFromScreen(*camera, press_.Position(), _rangeCheck, hit, _layerCheck)) return;
    const tb::Collider* collider = hit.collider.Get();
    // The ray may hit a collider on the ball or on a child of it, hence the search through
    // parents. A ball that still moves cannot be aimed.
    if (!collider || collider->GetComponentInParent<WhiteBall>() != white || white->IsMoving()) return;
    // Records where the ball lies before the shot; WhiteBall returns there after touching a hole.
    white->Owner().SendMessage("SetPreviousPos");
    isClickWhiteBall = true;
    // A zoom still easing back from the last shot would fight this aim's.
    tb::Tweens::Kill(_mainCamera.Get());
}

void SnookerController::Hold() {
    tb::Camera* camera = _mainCamera.Get();
    WhiteBall* white = _whiteBall.Get();
    if (!camera || !white) return;
    const Vector3 p = press_.Position();
    const float d = PullPixels({p.x, p.y});
    if (d <= kDeadPixels) return;
    const Vector3 world = camera->ScreenToWorldPoint({p.x, p.y, 0.0f});
    // Only the pointer's world x and z count. The height comes from the ball, raised by 0.1.
    white->SetLine({world.x, white->GetTransform().Position().y + 0.1f, world.z});
    camera->SetOrthographicSize(ZoomFor(d));
}

void SnookerController::Release() {
    isClickWhiteBall = false;
    tb::Camera* camera = _mainCamera.Get();
    if (WhiteBall* white = _whiteBall.Get()) white->HideLine();
    if (!camera) return;
    const Vector3 p = press_.Position();
    const Vector2 pointer(p.x, p.y);
    const float d = PullPixels(pointer);
    // A pixel covers more of the table when the camera is drawn back, so the pull is scaled by the
    // zoom: 150 pixels at size 7 give 150 * 7 / 6 = 175. The size has to be read before the tween
    // below eases it back.
    const float power = d * (camera->OrthographicSize() / kRestSize);
    if (power > kDeadPixels) Shoot(power, BallOnScreen() - pointer);
    tb::Tweens::To([camera] { return camera->OrthographicSize(); },
                   [camera](float size) { camera->SetOrthographicSize(size); }, kRestSize, kZoomBackSeconds)
        .SetTarget(camera);
}

void SnookerController::Shoot(float power, Vector2 away) {
    WhiteBall* white = _whiteBall.Get();
    tb::Rigidbody* body = white ? white->_rigid.Get() : nullptr;
    if (!body) return;
    // With the pointer exactly on the ball there is no direction to normalize, so the force
    // becomes zero.
    const Vector2 u = away.Magnitude() < 0.00001f ? Vector2::zero() : away.Normalized();
    // Screen right is world x and screen up world z, as the camera looks straight down.
    lastShot = Vector3(u.x, 0.0f, u.y) * (power * _speed);
    body->AddForce(lastShot);
}

void SnookerController::PlayOneShot(const std::shared_ptr<tb::AudioClip>& clip) {
    toykit::ToyFeedback::PlayOneShot(_audioSource.Get(), clip);
}

void SnookerController::PlayRandomClick() {
    toykit::ToyFeedback::PlayRandomOneShot(_audioSource.Get(), audioBillart);
}

void SnookerController::DumpFields(nlohmann::json& out) const {
    out["numberTotal"] = numberTotal;
    out["isClickWhiteBall"] = isClickWhiteBall;
}

}  // namespace Game_23
