/*
 * Checks the index before touching any gun, then sets every gun's state in one pass, so a swap
 * works from whatever was active before.
 */
#include "toys/BubbleGun/Swap.h"

#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/engine/SceneObject.h"

namespace BubbleGun {

void Swap::swapGun(int index) {
    if (index < 0 || static_cast<size_t>(index) >= Guns.size()) {
        tb::LogError("BubbleGun: there is no gun ", index, " of ", Guns.size(), " to swap to");
        return;
    }
    for (size_t i = 0; i < Guns.size(); ++i) {
        // A destroyed gun leaves an empty entry, skipped here so that later indexes keep their
        // meaning.
        if (tb::SceneObject* gun = Guns[i].Get()) gun->SetActive(i == static_cast<size_t>(index));
    }
}

void Swap::DumpFields(nlohmann::json& out) const {
    int shown = -1;
    for (size_t i = 0; i < Guns.size(); ++i) {
        if (const tb::SceneObject* gun = Guns[i].Get(); gun && gun->ActiveSelf()) shown = static_cast<int>(i);
    }
    out["shown"] = shown;
}

}  // namespace BubbleGun
