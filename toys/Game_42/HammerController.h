#pragma once

#include <memory>
#include <vector>

#include "core/pattern/SingletonComponent.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Templates.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace tb {
class AudioClip;
class AudioSource;
class Camera;
class ParticleSystem;
class SceneObject;
class Text;
class Transform;
}  // namespace tb

namespace toykit {
class ObjectPool;
}

namespace Game_42 {

class Rusty;

// The hammer: a tap on a nail swings the hammer onto it (three blows drive it flush), a tap on the
// bare board swings onto the board; when every nail is in, the board slides away and a fresh one
// slides in with the nails at new places, never within 1.2 of each other.
class HammerController : public SingletonComponent<HammerController> {
public:
    static constexpr float kSwapSeconds = 0.35f;
    static constexpr float kNailSpacing = 1.2f;
    static constexpr int kPlaceTries = 200;
    // Where the rig stands below what it strikes, and how its arm winds up.
    static constexpr float kRigBelow = 13.8f;
    static constexpr float kBoardZ = 17.82f;
    static constexpr float kNailZ = 17.0f;

    // Set in the scene.
    tb::Prefab _nailTops;
    tb::Color _colorDone = tb::Color::white();
    tb::Ref<tb::Camera> mainCamera;
    tb::Ref<tb::Transform> _hammer;
    tb::Ref<tb::ParticleSystem> _parEffectNail;
    tb::Ref<tb::ParticleSystem> _parEffectSmoke;
    tb::Ref<tb::AudioSource> audioSource;
    std::shared_ptr<tb::AudioClip> audio_Default;
    std::vector<std::shared_ptr<tb::AudioClip>> audioNails;
    tb::Ref<tb::Text> numberText;
    tb::Ref<tb::Transform> _currentBG;
    tb::Ref<tb::Transform> _nextBG;
    std::vector<tb::Ref<Rusty>> _rusties;
    float yAxis = -2.17f;
    float rangeCheck = 80.0f;
    int layerCheck = 0;

    bool isTab = false;
    // The nail tops handed out, which go back to the pool when their board is off-screen.
    tb::Ref<toykit::ObjectPool> nailsPools;

    int Number() const { return number; }
    void SetNumber(int value);

    void Start() override;
    void Update() override;

    // The board swap, then the nails placed on the new board.
    void OnReset();
    void UserInput();
    void Effect_Hammer_Rotate(tb::Vector3 posTab, bool isRusty, tb::Transform* _rusty);
    void CheckComplete();
    // Whether `pos` is within 1.2 of a nail placed before nail `index` in this swap.
    bool IsNearPoint(int index, tb::Vector3 pos) const;
    // New places for every nail; a nail that found no free place in 200 tries takes the one of
    // those farthest from the others, with a log line. How many took that fallback.
    int PlaceNails();

    bool Swapping() const { return swapping_; }

    void DumpFields(nlohmann::json& out) const override;

private:
    void SwapDone();
    void Strike(bool isRusty, tb::Ref<Rusty> nail);

    int number = 0;
    bool swapping_ = false;
    std::vector<tb::Vector3> placed_;
    // The tops left on the board sliding away.
    std::vector<tb::Ref<tb::SceneObject>> tops_;
};

}  // namespace Game_42
