/*
 * Writes the shape's kind of colouring into the given JSON as a number.
 */
#include "toys/Game_57/ColorCustom.h"

#include <nlohmann/json.hpp>

namespace Game_57 {

void ColorCustom::DumpFields(nlohmann::json& out) const {
    out["_popItColor"] = static_cast<int>(_popItColor);
}

}  // namespace Game_57
