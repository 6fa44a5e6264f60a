#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/math/Vector3.h"

namespace tb {
class Mesh;
}

namespace Game_72 {

// One tape of the zip: a mesh whose vertices above the pull are pushed sideways, so the tape
// stands open above it and closed below. The opening runs along the tape's local z. The mesh is
// the tape's own copy (the other tape may start from the same one) and its rest shape is taken
// when the component is made.
class LineCuver : public tb::Component {
public:
    // Set in the scene: the side the tape opens to (−1 or 1), how far, and how far above the pull
    // the opening starts.
    int Direction = 1;
    float rangePosX = 0.3f;
    float distanceUp = 0.0f;

    std::vector<tb::Vector3> vertices;
    std::vector<tb::Vector3> displacedVertices;

    void Awake() override;
    void DumpFields(nlohmann::json& out) const override;

    // Bends the tape open above the world point `pull`.
    void Bend(tb::Vector3 pull);

private:
    std::shared_ptr<tb::Mesh> mesh_;
};

}  // namespace Game_72
