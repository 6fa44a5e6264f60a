/*
 * Writes a card's open state and pair id to JSON.
 */
#include "toys/Game_38/Card.h"

#include <nlohmann/json.hpp>

namespace Game_38 {

void Card::DumpFields(nlohmann::json& out) const {
    out["isOpen"] = isOpen;
    out["id"] = id;
}

}  // namespace Game_38
