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

class Ball2d;

// Makes the table's ball from its template and puts it into play at one of the spawn points.
class BallGenerator2d : public tb::Component {
public:
    static inline toykit::ClassInstance<BallGenerator2d> Instance;
    // Where a ball waits out of play.
    static constexpr tb::Vector3 kParked{-2000.0f, -2000.0f, 0.0f};

    // Set in the scene.
    std::vector<tb::Ref<tb::Transform>> spawnPoints;
    tb::Prefab ballTemplate;

    std::vector<tb::Ref<Ball2d>> ballFreeList;
    std::vector<tb::Ref<Ball2d>> ballInGameList;

    void SpawnBall();

    void Awake() override;
    void OnDestroy() override;
    void DumpFields(nlohmann::json& out) const override;

private:
    Ball2d* MakeBall();
};

}  // namespace Game_49
