#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "core/pattern/SingletonComponent.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/math/Vector3.h"
#include "toys/kit/ScenePress.h"

namespace tb {
class AudioClip;
class AudioSource;
class Camera;
class SceneObject;
}  // namespace tb

namespace toykit {
class ObjectPool;
}

namespace Game_39 {

class Domino;

// The table of dominoes: each tap fires a marble from the camera along the tap's ray; a domino
// counts once, the first time an "Item" (a marble or another domino) meets it, and once every
// domino has counted they all stand up again. Marbles come back to the pool 4.25 s after their
// shot: four seconds of play, then a glide to the table's middle. The pool holds twelve marbles,
// made with the table; a tap when all twelve are out calls back the one longest in flight.
class DominoController : public SingletonComponent<DominoController> {
public:
    static constexpr float kFlightSeconds = 4.0f;
    static constexpr float kGlideSeconds = 0.25f;
    // Marbles on the table at once at most; a tap beyond takes back the one longest in flight.
    static constexpr int kMostMarbles = 12;

    // Set in the scene.
    tb::Ref<tb::Camera> mainCamera;
    std::vector<tb::Ref<Domino>> _dominoList;
    tb::Ref<tb::AudioSource> audioSource;
    std::shared_ptr<tb::AudioClip> audioClip;
    float speed = 60.0f;
    // The marbles' pool; its prefab is the marble template.
    tb::Ref<toykit::ObjectPool> poolBullet;

    int NumberDomino = 0;
    // How many counts the last run took to end, and how many runs have ended, for tests, the
    // scripted player and the scene dump.
    int lastRunCounts = 0;
    int resets = 0;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void UserInput();
    tb::SceneObject* GetPool();
    void AddPool(tb::SceneObject* obj);
    tb::Routine CallStopObj(tb::Ref<tb::SceneObject> objInteractive);
    void OnReset();

    // A domino met an "Item" for the first time since the last reset.
    void CountDomino();
    // Contacts found in the step that set the run up again describe poses from before it; they
    // are not hits on the dominoes standing now.
    bool ContactsAreStale() const { return step_ == resetStep_; }

    void DumpFields(nlohmann::json& out) const override;

private:
    struct Flight {
        tb::Ref<tb::SceneObject> marble;
        tb::RoutineHandle routine;
    };

    void Fire(tb::Vector3 direction);

    toykit::ScenePress press_;
    // Marbles out, the longest in flight first.
    std::deque<Flight> flights_;
    uint64_t step_ = 0;
    uint64_t resetStep_ = ~uint64_t(0);
    int counts_ = 0;
    bool missingLogged_ = false;
};

}  // namespace Game_39
