/*
 * Turns trigger contacts into shreds. Staying in a "Player" trigger sets isMiddle, and a "Tool"
 * trigger entered while it is set sends the owner Shatter with that trigger's position. IsReset on
 * the shared controller then lets one contact a round play the sound and start the reset, while
 * later ones still shatter.
 */
#include "toys/Game_65/ShredObject.h"

#include <nlohmann/json.hpp>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "toys/Game_65/ShreddingController.h"

namespace Game_65 {

void ShredObject::OnTriggerEnter(tb::Collider& other) {
    if (!other.CompareTag("Tool") || !isMiddle) return;
    Owner().SendMessage("Shatter", other.GetTransform().Position(),
                        tb::SendMessageOptions::DontRequireReceiver);
    ShreddingController* controller = ShreddingController::Instance();
    if (!controller || controller->IsReset) return;
    controller->PlaySoundEffect(_clipDemolition);
    controller->IsReset = true;
    controller->OnReset();
}

void ShredObject::OnTriggerStay(tb::Collider& other) {
    if (other.CompareTag("Player")) isMiddle = true;
}

void ShredObject::OnTriggerExit(tb::Collider& other) {
    if (other.CompareTag("Player")) isMiddle = false;
}

void ShredObject::DumpFields(nlohmann::json& out) const {
    out["isMiddle"] = isMiddle;
}

}  // namespace Game_65
