#pragma once

#include <memory>
#include <vector>

#include "core/pattern/SingletonComponent.h"
#include "platform/engine/Ref.h"
#include "platform/math/Bounds.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "toys/kit/ScenePress.h"

namespace tb {
class AudioClip;
class AudioSource;
class Camera;
class SceneObject;
class Text;
}  // namespace tb

namespace GameAdd_Football {

// The penalty spot: a ball slides in, a flick that leaves the ball kicks it toward the goal with a
// lift chosen by how quickly the finger left, and the next ball comes a second later. Kicked balls
// shrink away and wait off screen for their turn again.
class GameController : public SingletonComponent<GameController> {
public:
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kShrinkSeconds = 0.35f;
    static constexpr float kNextBallSeconds = 1.0f;

    // Set in the scene.
    float rangeRaycast = 100.0f;
    int layerMask = 0;
    tb::Vector3 posStart;
    tb::Vector3 scaleVector{1.5f, 1.5f, 1.5f};
    float _left = -0.3f;
    float _right = 0.3f;
    std::vector<tb::Ref<tb::SceneObject>> _ball;
    std::vector<tb::Ref<tb::SceneObject>> _ballShooted;
    float ballForce = 1.0f;
    float _forceUp_1 = 0.3f, _forceUp_2 = 0.2f, _forceUp_3 = 0.1f;
    float _timeUp_1 = 0.15f, _timeUp_2 = 0.3f;
    tb::Ref<tb::AudioSource> audioSource;
    std::vector<std::shared_ptr<tb::AudioClip>> clipKick;
    std::vector<std::shared_ptr<tb::AudioClip>> clipCollision;
    std::shared_ptr<tb::AudioClip> clipCollisionPillar;
    tb::Ref<tb::Text> scoreText;

    tb::Ref<tb::SceneObject> ballInstance;
    tb::Ref<tb::Camera> mainCamera;
    float timeClick = 0.0f;
    tb::Bounds bounds;
    bool isCanShoot = false;
    bool isDragBall = false;
    // The impulse of the last kick in the ball's own axes, for tests and the scene dump.
    tb::Vector3 lastKick;

    int Score() const { return score; }
    void SetScore(int value);

    void Start() override;
    void Update() override;
    void OnDisable() override;

    void CreateBall();
    void FlickAction();
    void OnPlayAudioEffect(const std::shared_ptr<tb::AudioClip>& audioClip);

    // The kick for a flick of `screenDelta` pixels from the ball after `seconds` on it, in the
    // ball's axes (its forward is +Z).
    tb::Vector3 KickImpulse(tb::Vector2 screenDelta, float seconds) const;

    void DumpFields(nlohmann::json& out) const override;

private:
    void Kick();

    toykit::ScenePress press_;
    int score = 0;
};

}  // namespace GameAdd_Football
