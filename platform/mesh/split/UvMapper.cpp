/*
 * Fills in the settings that concrete mappers share before adding their own; the pose is the one
 * at the call, so map again after the object moves.
 */
#include "platform/mesh/split/UvMapper.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Transform.h"

namespace tb {

CapUvMapper UvMapper::Base(CapUvMapper::Kind kind) const {
    CapUvMapper m;
    m.kind = kind;
    m.localToWorld = GetTransform().LocalToWorldMatrix();
    m.capColor = capColor;
    m.subMesh = subMesh;
    return m;
}

void UvMapper::DumpFields(nlohmann::json& out) const {
    out["subMesh"] = subMesh;
}

}  // namespace tb
