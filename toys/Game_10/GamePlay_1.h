#pragma once

#include <set>

#include "platform/engine/Ref.h"
#include "toys/Game_10/Action_Raycast.h"

namespace tb {
class SceneObject;
}

namespace Quenlo::GameAdd::Game_10 {

// Tells the prop under each finger that a finger is on it ("Do_Action", each frame it touches
// down or moves) or has left it ("Do_EndAction"), with the finger's id. A finger that came down on
// the UI is the UI's until it lifts.
class GamePlay_1 : public QuenloBase::Base::GamePlay::Action_Raycast {
public:
    // Set in the scene.
    tb::Ref<tb::SceneObject> _currentItemActive;

    // Shows `ItemActive` instead of the object shown so far.
    void OnActiveItem(tb::SceneObject* ItemActive);

    void Update() override;

private:
    std::set<int> onUi_;
};

}  // namespace Quenlo::GameAdd::Game_10
