#pragma once

#include "platform/engine/Component.h"
#include "platform/mesh/split/CapUvMapper.h"

namespace tb {

// The cut-face UV mapper a breakable object carries: what a split of the object writes on its
// cap faces. Which mapper, and its settings, are set in the scene.
class UvMapper : public Component {
public:
    // Where caps go in the texture, their colour and submesh; see CapUvMapper.
    Color capColor = Color::white();
    int subMesh = -1;

    // The mapping for a cut made now (a world mapper reads the object's pose).
    virtual CapUvMapper Mapping() const = 0;

    void DumpFields(nlohmann::json& out) const override;

protected:
    CapUvMapper Base(CapUvMapper::Kind kind) const;
};

}  // namespace tb
