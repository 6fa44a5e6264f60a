#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"

namespace tb {
class AudioClip;
class AudioSource;
class Collider;
class Rigidbody;
class Text;
struct Collision;
}  // namespace tb

namespace GameAdd_PingPong {

// The ball: it hangs at the serve until the player's paddle touches it, flies between the paddles,
// and scores when it comes down on the floor under one half. Who scores depends on where it fell,
// who hit it last and whether it touched anything since that hit.
class GameAdd_PingPongBall : public tb::Component {
public:
    // The side the ball is heading to.
    enum class MoveDirection { Player = 0, AI = 1, Default = 2 };
    // The state of a rally, for the toy's own use: hanging at the serve, in play, or waiting the
    // two seconds between a point and the next serve.
    enum class Phase { Serve, Play, Point };

    static constexpr float kResetDelay = 2.0f;
    // A ball in play that lies still this long is served again, without a point.
    static constexpr float kRestSeconds = 3.0f;
    static constexpr float kRestSpeed = 0.15f;

    // Set in the scene.
    tb::Ref<tb::AudioSource> _audioSource;
    std::shared_ptr<tb::AudioClip> _audioPingPong_Paddle, _audioPingPong_Ground, _audioWin, _audioLose;
    tb::Ref<tb::Text> _txtScore;
    tb::Vector3 _posDefault{0.0f, 4.0f, -10.0f};
    std::string _tagScore = "Score";
    std::string _tagRaccheta = "Racchetta";

    MoveDirection moveDirection = MoveDirection::Default;
    // Touched something other than a scoring zone since the last hit.
    bool isCol = false;
    tb::Ref<tb::Rigidbody> _rigid;
    int _scorePlayer = 0;
    int _scoreAI = 0;

    // Back to the serve: hanging still at the serve position.
    void OnReset();
    void OnPlayAudio(const std::shared_ptr<tb::AudioClip>& clip);
    // The score line as the label shows it.
    std::string ScoreLine() const;
    // A point is being told, else the ball hangs (kinematic) or flies.
    Phase CurrentPhase() const;
    // The ball may be shot: at the serve or in a rally, not while a point is being told.
    bool InPlayOrServe() const { return !pointTold_; }

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(tb::Collider& other) override;
    void OnCollisionEnter(const tb::Collision& collision) override;
    void OnDisable() override;
    void DumpFields(nlohmann::json& out) const override;

private:
    void Score(bool player);
    void WriteScore();

    bool pointTold_ = false;
    float stillFor_ = 0;
};

}  // namespace GameAdd_PingPong
