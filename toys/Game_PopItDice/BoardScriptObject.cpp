/*
 * Loads the board catalogue in two checked steps: the resource must exist before it is
 * instantiated, and the object built from it must carry the catalogue component itself.
 */
#include "toys/Game_PopItDice/BoardScriptObject.h"

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"

namespace Game_PopItDice {

BoardScriptObject* BoardScriptObject::Load(tb::Transform* parent) {
    if (!tb::Resources::Has(kResourcePath)) {
        tb::LogError("Game_PopItDice: no \"", kResourcePath, "\" resource; the board catalogue is empty");
        return nullptr;
    }
    tb::SceneObject* asset = tb::Resources::Instantiate(kResourcePath, parent);
    BoardScriptObject* catalogue = asset ? asset->GetComponent<BoardScriptObject>() : nullptr;
    if (!catalogue) {
        tb::LogError("Game_PopItDice: \"", kResourcePath, "\" holds no BoardScriptObject");
        // Otherwise the useless object would stay under the parent. The catalogue is null here,
        // and that is what gets returned.
        if (asset) tb::Destroy(asset);
    }
    return catalogue;
}

void BoardScriptObject::DumpFields(nlohmann::json& out) const {
    nlohmann::json names = nlohmann::json::array();
    // Lists names only; templates and icons are left out.
    for (const BoardObjectData& data : datas) names.push_back(data._name);
    out["datas"] = names;
}

}  // namespace Game_PopItDice
