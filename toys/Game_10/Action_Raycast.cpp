/*
 * Turns a finger's screen point into a physics ray and passes the hit on with the finger's index.
 * A touch over the UI, a missing main camera or a miss ends the check without a call.
 */
#include "toys/Game_10/Action_Raycast.h"

#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace QuenloBase::Base::GamePlay {

bool Action_Raycast::OverUi(int index) {
    for (const tb::Touch& finger : fingers_.Read()) {
        if (finger.fingerId == index) return fingers_.IsOverUi(finger);
    }
    // No current finger has this index, so the general pointer answers instead.
    return tb::Input::IsPointerOverUI();
}

void Action_Raycast::Raycast_Check(const ActionCallback& actionCallback, tb::Vector3 posInput, int index) {
    if (OverUi(index)) return;
    const tb::Camera* camera = tb::Camera::Main();
    if (!camera) return;
    _ray = camera->ScreenPointToRay(posInput);
    // The ray is stored before the cast, so `LastRay()` changes even on a miss.
    if (!tb::Physics::Raycast(_ray, m_Distance_Check, _raycasthit, m_layerCheck)) return;
    if (actionCallback) actionCallback(_raycasthit, index);
}

}  // namespace QuenloBase::Base::GamePlay
