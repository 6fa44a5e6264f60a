#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tb {
class SceneObject;
}

namespace BubbleGun {

// The gun buttons' end: one gun of `Guns` shown at a time.
class Swap : public tb::Component {
public:
    // Set in the scene.
    std::vector<tb::Ref<tb::SceneObject>> Guns;

    // Shows the gun at `index` and hides every other. An index outside `Guns` changes nothing.
    void swapGun(int index);
    void DumpFields(nlohmann::json& out) const override;
};

}  // namespace BubbleGun
