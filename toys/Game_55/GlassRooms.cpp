/*
 * Switches between two scene objects, with the hint and button picture following; the current room
 * is read from cutRoom's active flag, not stored, and unset references are passed over.
 */
#include "toys/Game_55/GlassRooms.h"

#include <nlohmann/json.hpp>

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"

namespace Game_55 {

bool GlassRooms::InCutRoom() const {
    return cutRoom && cutRoom->ActiveSelf();
}

void GlassRooms::ShowCutRoom(bool on) {
    if (pane) pane->SetActive(!on);
    if (cutRoom) cutRoom->SetActive(on);
    if (hint) hint->SetActive(on);
    if (tb::Image* picture = buttonPicture.Get()) picture->SetSprite(on ? toPane : toCutRoom);
}

void GlassRooms::DumpFields(nlohmann::json& out) const {
    out["cutRoom"] = InCutRoom();
}

}  // namespace Game_55
