#pragma once

#include "platform/engine/Component.h"

namespace Game_38 {

// One card on the table. Cards of equal `id` are a pair.
class Card : public tb::Component {
public:
    // Face up, or turning up.
    bool isOpen = false;
    int id = 1;

    void DumpFields(nlohmann::json& out) const override;
};

}  // namespace Game_38
