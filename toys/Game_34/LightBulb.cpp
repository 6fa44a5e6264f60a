/*
 * Carries a bulb through one flight: switching it on starts a timer, and either that timer or a
 * smash hands it back through `Pool`.
 */
#include "toys/Game_34/LightBulb.h"

#include "platform/engine/SceneObject.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Rigidbody.h"
#include "toys/Game_34/LightBulbController.h"

namespace Game_34 {

void LightBulb::Awake() {
    _rigid = GetComponent<tb::Rigidbody>();
}

void LightBulb::OnEnable() {
    nowIE = StartRoutine(Vanish());
}

tb::Routine LightBulb::Vanish() {
    co_await tb::Seconds(kVanishAfter);
    Pool();
}

bool LightBulb::Smash() {
    // An inactive bulb is already pooled, so a repeated smash changes nothing and scores nothing.
    if (!Owner().ActiveSelf()) return false;
    StopRoutine(nowIE);
    Pool();
    return true;
}

void LightBulb::Pool() {
    // Cleared so the next throw starts from rest.
    if (tb::Rigidbody* body = _rigid.Get()) body->SetVelocity(tb::Vector3::zero());
    if (LightBulbController* controller = LightBulbController::Instance()) {
        controller->PoolBulb(Owner());
    } else {
        Owner().SetActive(false);
    }
}

}  // namespace Game_34
