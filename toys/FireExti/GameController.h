#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Templates.h"
#include "toys/kit/ClassInstance.h"

namespace FireExti {

// Lights sets of fires on the wall: each set is 3 to 7 copies of random fire templates at
// random places of the area, at depth −3.93. When every fire of a set is out, the set's count
// goes to the total and a new set starts. The first one made is `Instance`; a later one
// destroys its own object.
class GameController : public tb::Component {
public:
    static inline toykit::ClassInstance<GameController> Instance;
    static constexpr float kWallDepth = -3.93f;

    struct Area {
        float xMin, xMax, yMin, yMax;
    };
    // A tablet's shape (height / width within [1.33, 1.7]) gives the wider areas.
    static bool IsTablet(float heightOverWidth);
    static Area FireArea(bool tablet);
    static Area NozzleArea(bool tablet);

    // Set in the scene.
    std::vector<tb::Prefab> objectPrefabs;

    float xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    int flameOff = 0;
    int currentTotalFlame = 0;
    int totalFlame = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void DumpFields(nlohmann::json& out) const override;

    void StartSet();
    // A fire of the set went out.
    void FlameOff();

    int Sets() const { return sets_; }

private:
    int sets_ = 0;
};

}  // namespace FireExti
