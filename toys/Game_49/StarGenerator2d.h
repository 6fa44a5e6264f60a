#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Templates.h"
#include "platform/math/Vector3.h"
#include "toys/kit/ClassInstance.h"

namespace tb {
class Transform;
}

namespace Game_49 {

class Star2d;

// Keeps one star waiting on the table at a time: a second after one is collected the next
// appears at a random spawn point (it may be the same one).
class StarGenerator2d : public tb::Component {
public:
    static inline toykit::ClassInstance<StarGenerator2d> Instance;
    static constexpr int kStartStars = 5;
    static constexpr tb::Vector3 kParked{-3000.0f, -3000.0f, 0.0f};
    static constexpr float kSpawnDelay = 1.0f;

    // Set in the scene.
    std::vector<tb::Ref<tb::Transform>> spawnPoints;
    tb::Prefab starTemplate;

    std::vector<tb::Ref<Star2d>> starFreeList;
    std::vector<tb::Ref<Star2d>> starInGameList;

    // Shows the next star a second from now (a call already waiting is replaced).
    void SpawnStar();
    // Called by name.
    void SpawnAfterAPeriod();
    void RecycleStar(Star2d* star);

    void Awake() override;
    void OnDestroy() override;
    void DumpFields(nlohmann::json& out) const override;

private:
    Star2d* MakeStar();
};

}  // namespace Game_49
