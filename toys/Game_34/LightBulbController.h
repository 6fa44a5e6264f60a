#pragma once

#include <memory>

#include "core/pattern/SingletonComponent.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"
#include "toys/kit/ScenePress.h"

namespace tb {
class AudioClip;
class AudioSource;
class Camera;
class SceneObject;
class Transform;
}  // namespace tb

namespace toykit {
class ObjectPool;
class ToyCounter;
}  // namespace toykit

namespace Game_34 {

// Throws a light bulb every second from the left or the right launcher, pushed along the
// launcher's forward by a force of U[minSpeed, maxSpeed] for one physics step. A tap on a bulb
// smashes it: it is pooled, a burst of glass plays at the tap for 3 s, the counter goes up, and
// a shatter and a haptic tap follow the switches. The idle lists are the pools, which hand out
// the longest idle first.
class LightBulbController : public SingletonComponent<LightBulbController> {
public:
    static constexpr float kLaunchEvery = 1.0f;
    static constexpr float kRange = 100.0f;
    static constexpr float kBurstSeconds = 3.0f;

    // Set in the scene.
    tb::Ref<tb::Transform> leftSpawn;
    tb::Ref<tb::Transform> rightSpawn;
    tb::Ref<tb::Camera> mainCamera;
    tb::Ref<toykit::ToyCounter> numberText;
    tb::Ref<tb::AudioSource> audioSource;
    float minSpeed = 500.0f;
    float maxSpeed = 560.0f;
    std::shared_ptr<tb::AudioClip> audio_Shatter;
    // The bulbs (pf_lightBulb, poolObjs) and the glass bursts (pf_parShatter, poolPar).
    tb::Ref<toykit::ObjectPool> bulbs;
    tb::Ref<toykit::ObjectPool> bursts;
    int layerCheck = ~0;

    int number = 0;

    void Start() override;
    void Update() override;
    void DumpFields(nlohmann::json& out) const override;

    // A bulb from `launcher` (the left one when `left`).
    void Launch(bool left);
    // A bulb that is done flying goes back (once: a second give-back is refused by the pool).
    void PoolBulb(tb::SceneObject& bulb);

    int Launches() const { return launches_; }
    int LeftLaunches() const { return leftLaunches_; }

private:
    tb::Routine LaunchRoutine();
    void Smashed(tb::Vector3 at);

    toykit::ScenePress press_;
    int launches_ = 0;
    int leftLaunches_ = 0;
};

}  // namespace Game_34
