#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Templates.h"
#include "platform/math/Vector3.h"
#include "toys/kit/ScenePress.h"

namespace tb {
class AudioSource;
class Camera;
class ParticleSystem;
class Transform;
}  // namespace tb

namespace Game_13 {

// The fireworks: while the finger is on the sky a sparkler burns under it; where the finger
// lifts, a firework of a kind drawn at random bursts, with a bang and a tap, and is gone five
// seconds later.
class FireWork : public tb::Component {
public:
    static constexpr float kBurstSeconds = 5.0f;

    // Set in the scene.
    tb::Ref<tb::Camera> _mainCamera;
    tb::Ref<tb::Transform> _tran_MiniFirework;
    std::vector<tb::Prefab> _tran_Firework;
    tb::Ref<tb::AudioSource> _audio;

    // The sparkler's sparks, taken on the first frame.
    tb::Ref<tb::ParticleSystem> parMini;

    void Start() override;
    void Update() override;
    void DumpFields(nlohmann::json& out) const override;

private:
    void MoveMini(tb::Vector3 pointer);
    void Burst(tb::Vector3 pointer);

    toykit::ScenePress press_;
};

}  // namespace Game_13
