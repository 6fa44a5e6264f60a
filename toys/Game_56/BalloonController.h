#pragma once

#include <memory>
#include <vector>

#include "core/pattern/SingletonComponent.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Templates.h"
#include "platform/math/Color.h"

namespace tb {
class AudioClip;
class AudioSource;
class Camera;
class ParticleSystem;
class SceneObject;
class Sprite;
class SpriteRenderer;
}  // namespace tb

namespace Game_56 {

// A wall of balloons. Every held frame casts one ray through the finger: the balloon it meets
// pops (a tap, a pop and a burst of its rubber) and leaves the wall, so a balloon behind it can be
// met on the next frame. When every balloon has popped the whole wall is back in the same frame,
// each with a new random picture.
//
// Bursts are reused: one whose 2 s are up goes back on the idle list. A finger sweeping fast
// and long pops a balloon every frame, which would keep making bursts as long as it went on, so
// past kMaxBursts the one longest in the air is taken again instead; its shreds have had a
// good part of their flight by then.
class BalloonController : public SingletonComponent<BalloonController> {
public:
    static constexpr int kMaxBursts = 16;

    // Set in the scene.
    float _rangeCheck = 100.0f;
    int _layerCheck = ~0;
    std::shared_ptr<tb::AudioClip> audioClip;
    tb::Ref<tb::AudioSource> audioSource;
    tb::Ref<tb::Camera> mainCamera;
    // The burst: a particle system at its root (more may sit below it, all played together).
    tb::Prefab _parEffect;
    std::vector<std::shared_ptr<tb::Sprite>> spritesBalloon;
    // The rubber's colour of each picture, which the burst takes (optional).
    std::vector<tb::Color> colors;
    std::vector<tb::Ref<tb::SpriteRenderer>> spriteRenderers;

    std::vector<tb::Ref<tb::SceneObject>> balloonPop;
    std::vector<tb::Ref<tb::ParticleSystem>> _particles;

    void Start() override;
    void Update() override;
    void DumpFields(nlohmann::json& out) const override;

    // Puts an idle burst back on the list; one that is there already is not listed twice.
    void ReturnBurst(tb::ParticleSystem* system);
    // Which picture renderer `index` shows (-1 with none).
    int PictureOf(size_t index) const { return index < pictures_.size() ? pictures_[index] : -1; }
    // Bursts made since the scene opened.
    int BurstsMade() const { return burstsMade_; }

private:
    void Pop(tb::SceneObject& balloon);
    void Burst(tb::Vector3 at, int picture);
    void Refill();
    void NewPicture(size_t index);

    std::vector<int> pictures_;
    // Bursts in the air, the oldest first.
    std::vector<tb::Ref<tb::ParticleSystem>> inFlight_;
    int burstsMade_ = 0;
};

}  // namespace Game_56
