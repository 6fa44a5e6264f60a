/*
 * Switches every live object of the group on or off by comparing it with the chosen one.
 */
#include "shell/launch/GameGopController.h"

#include "platform/engine/SceneObject.h"

void GameGopController::OnActiveObject(tb::SceneObject* objActive) {
    if (_currentActive == objActive) return;
    _currentActive = objActive;
    for (const tb::Ref<tb::SceneObject>& object : lstGame) {
        if (tb::SceneObject* o = object.Get()) o->SetActive(o == objActive);
    }
}
