#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "toys/kit/ClassInstance.h"
#include "toys/kit/ScenePress.h"

namespace tb {
class AudioClip;
class AudioSource;
class Camera;
}  // namespace tb

namespace Game_23 {

class Ball;
class WhiteBall;

// The table seen from above: a press on the white ball starts an aim, pulling back draws the
// line and draws the camera back, and the release shoots the white ball away from the finger.
// Once every coloured ball is down the table is set up again two seconds later.
class SnookerController : public tb::Component {
public:
    static constexpr float kRestSize = 6.0f;
    static constexpr float kZoomRange = 2.0f;
    // Pulls of this many pixels or fewer neither draw nor shoot.
    static constexpr float kDeadPixels = 20.0f;
    static constexpr float kZoomBackSeconds = 0.2f;
    static constexpr float kResetSeconds = 2.0f;

    // Set in the scene.
    float _speed = 5.0f;
    int _layerCheck = 0;
    float _rangeCheck = 100.0f;
    std::vector<std::shared_ptr<tb::AudioClip>> audioBillart;
    std::shared_ptr<tb::AudioClip> audioBallFallHole;
    tb::Ref<tb::AudioSource> _audioSource;
    tb::Ref<tb::Camera> _mainCamera;
    tb::Ref<WhiteBall> _whiteBall;
    std::vector<tb::Ref<Ball>> _balls;

    bool isClickWhiteBall = false;
    // The force of the last shot, for tests and the scene dump.
    tb::Vector3 lastShot;

    static SnookerController* Instance() { return instance.Get(); }

    int NumberTotal() const { return numberTotal; }
    // Setting 0 or less schedules the table's reset.
    void SetNumberTotal(int value);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ResetGame();
    void OnReset();

    // How far the pointer is from the white ball on screen, in pixels: the screen's own plane
    // only, whatever the camera's height above the table.
    float PullPixels(tb::Vector2 pointer) const;
    // The camera's size for a pull of `pixels`.
    float ZoomFor(float pixels) const;
    // Shoots for a release `pixels` from the ball, away from the finger along `away` (screen).
    void Shoot(float pixels, tb::Vector2 away);

    void PlayOneShot(const std::shared_ptr<tb::AudioClip>& clip);
    void PlayRandomClick();

    void DumpFields(nlohmann::json& out) const override;

private:
    static inline toykit::ClassInstance<SnookerController> instance;

    void Press();
    void Hold();
    void Release();
    tb::Vector2 BallOnScreen() const;

    toykit::ScenePress press_;
    int numberTotal = 0;
};

}  // namespace Game_23
