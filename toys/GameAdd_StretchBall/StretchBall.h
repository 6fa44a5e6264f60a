#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"

namespace tb {
class AudioClip;
class AudioSource;
class Rigidbody;
}  // namespace tb

namespace GameAdd_StretchBall {

// The ball itself: after a slow enough bump it glides back to where it started. A fast hit lets
// it bounce on; the glide starts at its next slow one.
class StretchBall : public tb::Component {
public:
    // However slow the bump, the way home takes at least the first and at most the second, so a
    // crawling ball never holds up the next pull for minutes.
    static constexpr float kMinGlideSeconds = 0.15f;
    static constexpr float kMaxGlideSeconds = 1.2f;

    // Set in the scene.
    float _magnitudeVelocity = 2.5f;
    // Soft bumps on the rails, louder for harder hits (may be empty).
    std::vector<std::shared_ptr<tb::AudioClip>> bumpClips;
    tb::Ref<tb::AudioSource> bumpSource;

    tb::Vector3 posDefault;
    // Gliding home: the body is kinematic meanwhile, and the next glide waits for this one.
    bool isChange = false;

    void Awake() override;
    void OnCollisionEnter(const tb::Collision& collision) override;

    // The time a glide over `distance` takes when it starts at `speed`.
    static float GlideSeconds(float distance, float speed);
    void GlideHome(float speed);

    void DumpFields(nlohmann::json& out) const override;

private:
    tb::Ref<tb::Rigidbody> body_;
};

}  // namespace GameAdd_StretchBall
