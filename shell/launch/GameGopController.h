#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tb {
class SceneObject;
}

// A tab switcher: shows one object of its group and hides the others.
class GameGopController : public tb::Component {
public:
    // Set in the scene.
    std::vector<tb::Ref<tb::SceneObject>> lstGame;
    tb::Ref<tb::SceneObject> _currentActive;

    void OnActiveObject(tb::SceneObject* objActive);
};
