#pragma once

#include <vector>

#include "platform/engine/Templates.h"

namespace tb {
class Scene;
}

namespace FireExti {

struct SceneOptions {
    // The kinds of fire; empty: the wall's own three.
    std::vector<tb::Prefab> fireKinds;
    bool useOwnKinds = false;
};

// A brick wall seen a little from above ("Wall", z -3.8) where fires burn at z -3.93, and the
// extinguisher's red horn ("Nozzle", z -6.3) in front of it on its black hose, the spray's trigger
// reaching from the horn to the wall. The counter of fires put out sits at the top of the screen
// ("ToyCanvas/Count").
void BuildScene(tb::Scene& scene);
void BuildFireExti(const SceneOptions& options);

}  // namespace FireExti
