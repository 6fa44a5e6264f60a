#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tb {
class AudioClip;
class AudioSource;
class Rigidbody;
}  // namespace tb

namespace Dice {

// One die of the tray: a rigid body with six face colliders named "1" to "6" on the face layer.
// A roll throws it up and away in a random direction with a random spin; every contact clicks,
// and a wall kicks it back in with a fresh throw.
class Dice : public tb::Component {
public:
    tb::Ref<tb::Rigidbody> body;
    float maxRandomForceValue = 20.0f;
    float startRollingForce = 180.0f;
    float forceX = 0.0f, forceY = 0.0f, forceZ = 0.0f;
    tb::Ref<tb::AudioSource> rollSound;
    std::vector<std::shared_ptr<tb::AudioClip>> rollSoundArray;

    // The shake that rolls: the device's reading, in g, at least this strong.
    static constexpr float kShakeThreshold = 4.5f;
    // What a wall kick throws with.
    static constexpr float kWallForce = 100.0f;

    void Awake() override;
    void Update() override;
    void OnCollisionEnter(const tb::Collision& collision) override;

    void RollDice();

    void DumpFields(nlohmann::json& out) const override;

private:
    // A throw of `strength` along a random direction about the vertical, lifted 1 to 1.5 of it,
    // with the torque (forceX, forceY, forceZ), for one physics step.
    void Throw(float strength);
};

}  // namespace Dice
