#pragma once

#include <memory>
#include <vector>

#include "core/pattern/SingletonComponent.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Templates.h"
#include "platform/math/Vector3.h"
#include "toys/kit/ScenePress.h"

namespace tb {
class AudioClip;
class AudioSource;
class Camera;
class SceneObject;
class Transform;
}  // namespace tb

namespace Game_59 {

class Fish;

// Sends a fish across the tank at once and then every second, from the left or the right
// entry at a random depth; fish that leave through a hole wait in `poollingFish` (the first in
// goes out first). A tap on a fish startles it, with a water blip and a haptic tap every time.
class AquariumController : public SingletonComponent<AquariumController> {
public:
    static constexpr float kSpawnEvery = 1.0f;

    // Set in the scene.
    float _rangeCheck = 100.0f;
    int _layerCheck = ~0;
    tb::Ref<tb::Transform> posRight;
    tb::Ref<tb::Transform> posLeft;
    tb::Ref<tb::Camera> mainCamera;
    tb::Ref<tb::AudioSource> audioSource;
    std::vector<std::shared_ptr<tb::AudioClip>> audioClip;
    std::vector<tb::Prefab> fishTemplates;
    // Fish made asleep in the pool on the first frame: the most that can be in the tank at once
    // (the slowest crossing lasts 11 s), so play never makes one.
    int prewarm = 0;

    std::vector<tb::Ref<tb::SceneObject>> poollingFish;

    void Start() override;
    void Update() override;
    void DumpFields(nlohmann::json& out) const override;

    void Spawn();
    // Puts a fish that left the tank to sleep in the pool, once.
    void PoolFish(tb::SceneObject& fish);

    int FishMade() const { return made_; }
    int Spawns() const { return spawns_; }

private:
    tb::Routine SpawnRoutine();
    tb::SceneObject* MakeFish(tb::Vector3 at);

    toykit::ScenePress press_;
    int made_ = 0;
    int spawns_ = 0;
};

}  // namespace Game_59
