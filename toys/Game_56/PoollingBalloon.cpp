/*
 * Sends a burst home after its flight: waking or an outside Book starts the timer, and Return
 * hands it to the controller.
 */
#include "toys/Game_56/PoollingBalloon.h"

#include "platform/engine/SceneObject.h"
#include "platform/render/ParticleSystem.h"
#include "toys/Game_56/BalloonController.h"
#include "toys/kit/Weak.h"

namespace Game_56 {

void PoollingBalloon::OnEnable() {
    Book();
}

void PoollingBalloon::Book() {
    CancelTimedCalls("Return");
    CallLater("Return", kReturnAfter, toykit::Weak(this, &PoollingBalloon::Return));
}

void PoollingBalloon::Return() {
    if (BalloonController* controller = BalloonController::Instance()) {
        controller->ReturnBurst(GetComponent<tb::ParticleSystem>());
    }
    // Runs even with no controller left, so the burst still goes to sleep.
    Owner().SetActive(false);
}

}  // namespace Game_56
