/*
 * Looks the ads manager up afresh on each call, so no pointer to it is kept.
 */
#include "toys/GameAdd_Fluid/ToyServices.h"

#include "platform/engine/Engine.h"
#include "services/ads/AdsControl.h"

namespace GameAdd_Fluid::ToyServices {

void ShowBanner() {
    if (AdsControl* ads = tb::FindObjectOfType<AdsControl>()) ads->Show_Banner_OnGame();
}

}  // namespace GameAdd_Fluid::ToyServices
