#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "toys/Game_PopItDice/BoardObjectData.h"

namespace Game_PopItDice {

// The board catalogue as a data asset: the game's resources build it under "BoardData", and the
// HUD reads its entries.
class BoardScriptObject : public tb::Component {
public:
    static constexpr const char* kResourcePath = "BoardData";

    std::vector<BoardObjectData> datas;

    // Builds the "BoardData" asset under `parent` and returns it; null, with a log line, when the
    // resource is missing or is not a catalogue.
    static BoardScriptObject* Load(tb::Transform* parent);

    void DumpFields(nlohmann::json& out) const override;
};

}  // namespace Game_PopItDice
