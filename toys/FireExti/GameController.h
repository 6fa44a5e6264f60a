#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Templates.h"
#include "toys/kit/ClassInstance.h"

namespace tb {
class SceneObject;
}

namespace FireExti {

// Lays sets of fires on the wall: three to seven copies of its templates at random places in the
// fire area, and a fresh set as soon as the last fire of one is out. The first controller of a
// scene is the class-wide instance; a later one removes its own object.
class GameController : public tb::Component {
public:
    static inline toykit::ClassInstance<GameController> Instance;

    static constexpr float kFireDepth = -3.93f;
    static constexpr int kFewestFires = 3;
    static constexpr int kMostFires = 7;

    // Set in the scene: the kinds of fire. Each copy's name holds "Fire"; it carries a particle
    // system (the flames, whose start-size multiplier is its strength) and a collider.
    std::vector<tb::Prefab> objectPrefabs;

    float xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    int flameOff = 0;
    int currentTotalFlame = 0;
    int totalFlame = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void DumpFields(nlohmann::json& out) const override;

    // A fire of the current set has gone out; the last one starts the next set.
    void FlameOff();
    // The fires of the current set still burning (tests, the soak's counts).
    std::vector<tb::SceneObject*> Burning() const;

private:
    void StartSet();

    std::vector<tb::Ref<tb::SceneObject>> fires_;
};

}  // namespace FireExti
