/*
 * Switches a toy between two rooms by activating one and deactivating the other, and keeps no flag
 * of its own: InSecond reads whether `second` is active, so without that object Toggle asks for
 * the second room each time.
 */
#include "toys/kit/RoomToggle.h"

#include <nlohmann/json.hpp>

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"

namespace toykit {

bool RoomToggle::InSecond() const {
    return second && second->ActiveSelf();
}

void RoomToggle::ShowSecond(bool on) {
    if (first) first->SetActive(!on);
    if (second) second->SetActive(on);
    for (const tb::Ref<tb::SceneObject>& o : secondOnly)
        if (o) o->SetActive(on);
    if (tb::Image* picture = buttonPicture.Get()) picture->SetSprite(on ? toFirst : toSecond);
}

void RoomToggle::DumpFields(nlohmann::json& out) const {
    out["second"] = InSecond();
}

}  // namespace toykit
