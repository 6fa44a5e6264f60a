/*
 * Turns the frame's touches into messages for the props beneath them. `Update` first settles
 * whether a finger is the UI's, which is decided at touch-down and remembered in `onUi_`, then
 * casts a ray for the others through `Raycast_Check`, whose hit `Send` passes on to the collider's
 * owner.
 */
#include "toys/Game_10/GamePlay_1.h"

#include "platform/engine/SceneObject.h"
#include "platform/physics/Collider.h"

namespace Quenlo::GameAdd::Game_10 {

namespace {

void Send(const char* message, const tb::RaycastHit& hit, int finger) {
    if (!hit.collider) return;
    // Props answer the messages they care for; one that answers neither is not an error.
    hit.collider->Owner().SendMessage(message, finger, tb::SendMessageOptions::DontRequireReceiver);
}

}  // namespace

void GamePlay_1::OnActiveItem(tb::SceneObject* ItemActive) {
    // Showing the same object again returns early, so it isn't hidden and shown anew; null just
    // hides the current one.
    if (ItemActive == _currentItemActive.Get()) return;
    if (tb::SceneObject* shown = _currentItemActive.Get()) shown->SetActive(false);
    _currentItemActive = tb::Ref<tb::SceneObject>(ItemActive);
    if (ItemActive) ItemActive->SetActive(true);
}

void GamePlay_1::Update() {
    for (const tb::Touch& finger : fingers_.Read()) {
        const bool ends = finger.phase == tb::TouchPhase::Ended || finger.phase == tb::TouchPhase::Canceled;
        if (finger.phase == tb::TouchPhase::Began) {
            // Ids can come round again, so a touch-down off the UI clears any mark left by an
            // earlier finger.
            if (fingers_.IsOverUi(finger))
                onUi_.insert(finger.fingerId);
            else
                onUi_.erase(finger.fingerId);
        }
        if (onUi_.contains(finger.fingerId)) {
            // The mark goes only after the lift has been seen, and the lift is swallowed too.
            if (ends) onUi_.erase(finger.fingerId);
            continue;
        }
        const tb::Vector3 at(finger.position.x, finger.position.y, 0.0f);
        if (finger.phase == tb::TouchPhase::Began || finger.phase == tb::TouchPhase::Moved) {
            Raycast_Check([](const tb::RaycastHit& hit, int id) { Send("Do_Action", hit, id); }, at,
                          finger.fingerId);
        } else if (ends) {
            Raycast_Check([](const tb::RaycastHit& hit, int id) { Send("Do_EndAction", hit, id); }, at,
                          finger.fingerId);
        }
    }
}

}  // namespace Quenlo::GameAdd::Game_10
