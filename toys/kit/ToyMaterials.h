#pragma once

#include <memory>

#include "platform/math/Color.h"

namespace tb {
class Material;
}

namespace toykit {

// Soft silicone for pop-its and squishies: a broad, gentle sheen instead of a hard plastic glint.
// Two-sided materials draw back faces too (pop-it bubbles, seen from behind through the sheet).
std::shared_ptr<tb::Material> SiliconeMaterial(tb::Color color, bool twoSided = false);

}  // namespace toykit
