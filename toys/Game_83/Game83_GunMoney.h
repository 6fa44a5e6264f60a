#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"
#include "toys/kit/ScenePress.h"
#include "toys/kit/Spray.h"

namespace tb {
class AudioSource;
class Camera;
class Material;
class ParticleSystem;
class Texture;
class Transform;
}  // namespace tb

namespace Game_83 {

// A toy gun that sprays bank notes while a finger is on the screen. The press starts the spray and
// its whirr from the beginning; on every later frame the gun turns to look at the finger's world
// point `_depth` in front of the camera, unless the finger is over a button (the spray runs on
// until it lifts). The note buttons change the notes' picture, the skin button the gun's paint.
class Game83_GunMoney : public tb::Component {
public:
    // Set in the scene.
    tb::Ref<tb::ParticleSystem> _parMoney;
    // Turns to aim; its first child holds the painted meshes.
    tb::Ref<tb::Transform> _tranControl;
    tb::Ref<tb::Camera> _mainCamera;
    tb::Ref<tb::AudioSource> _audioSource;
    float _depth = 10.0f;
    // The way the gun's top faces while it turns: a gun seen side on stays side on.
    tb::Vector3 aimUp = tb::Vector3::up();
    // The notes' material, shared by every particle.
    std::shared_ptr<tb::Material> _maPar;
    int _currentGunTexture = 0;
    std::vector<std::shared_ptr<tb::Texture>> _gunTexture;

    void Start() override;
    void Update() override;
    void DumpFields(nlohmann::json& out) const override;

    void OnChangeCash(std::shared_ptr<tb::Texture> texture);
    void OnChangeGunTexture();

private:
    // Paints every mesh under the gun's first child with the current skin, each renderer its own
    // material; an index outside the skins is logged and the paint left as it is.
    void ApplySkin();
    void Aim();

    toykit::ScenePress press_;
    toykit::Spray spray_;
};

}  // namespace Game_83
