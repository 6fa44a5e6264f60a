/*
 * Narrows trigger exits to live, parented items and passes them to the slicer as set-up requests,
 * so a slice unparented for its fall asks for nothing.
 */
#include "toys/Game_66/BoxChecking.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "toys/Game_66/AsmrSlicingController.h"

namespace Game_66 {

void BoxChecking::OnTriggerExit(tb::Collider& other) {
    if (!other.CompareTag("Item") || other.Owner().IsDestroyPending() || !other.GetTransform().Parent())
        return;
    if (AsmrSlicingController* controller = AsmrSlicingController::Instance()) controller->OnSetUpAfterTime();
}

}  // namespace Game_66
