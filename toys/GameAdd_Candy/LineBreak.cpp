/*
 * Turns a line's local points into world positions through its current transform, computed afresh
 * on each call.
 */
#include "toys/GameAdd_Candy/LineBreak.h"

#include "platform/engine/Transform.h"

namespace GameAdd_Candy {

std::vector<tb::Vector3> LineBreak::WorldPoints() const {
    std::vector<tb::Vector3> out;
    out.reserve(_lines.size());
    for (const tb::Vector3& p : _lines) out.push_back(GetTransform().TransformPoint(p));
    return out;
}

}  // namespace GameAdd_Candy
