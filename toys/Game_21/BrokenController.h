#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Templates.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "toys/kit/ClassInstance.h"

namespace tb {
class AudioClip;
class AudioSource;
class Camera;
class ParticleSystem;
class Transform;
}  // namespace tb

namespace Game_21 {

// The crushing room: a random prop on each spawn point; a tap on a prop sends it "Crushing", a
// tap anywhere on the room's layer is felt; once every prop is crushed a new set comes 2 s later.
class BrokenController : public tb::Component {
public:
    static constexpr float kRespawnSeconds = 2.0f;

    static inline toykit::ClassInstance<BrokenController> Instance;

    // Set in the scene.
    int _layerCheck = 0;
    float _rangeCheck = 60.0f;
    tb::Ref<tb::Camera> _mainCamera;
    std::vector<tb::Ref<tb::Transform>> _transPoint;
    std::vector<tb::Prefab> _objCreates;
    // Where the props' crunches play and their debris flies: both outlive the props.
    tb::Ref<tb::AudioSource> audioSource;
    tb::Ref<tb::ParticleSystem> debris;

    bool isPlay = false;

    int Number_Total() const { return number_Total; }
    void SetNumber_Total(int value);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Spawn();
    // For the props: their crunch and their bits, which must not go with them.
    void PlayCrunch(const std::shared_ptr<tb::AudioClip>& clip, float volume = 1.0f);
    void Scatter(tb::Vector3 at, tb::Color color, int count);

    void DumpFields(nlohmann::json& out) const override;

private:
    int number_Total = 0;
};

}  // namespace Game_21
