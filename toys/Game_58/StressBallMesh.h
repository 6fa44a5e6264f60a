#pragma once

#include <memory>
#include <vector>

#include "platform/math/Vector3.h"

namespace tb {
class Mesh;
}

namespace Game_58 {

// The ball's skin and its net, in skin units (radius 1): a UV sphere, so skins can be textured,
// whose vertex colours darken along the strings of a net of soft hexagonal cells; the strings
// stand a little proud of the skin. The beads sit at the cells' centres.
struct StressBallSkin {
    std::shared_ptr<tb::Mesh> mesh;
    std::vector<tb::Vector3> cellCentres;
};

StressBallSkin MakeStressBallSkin(int cells = 42, int longitudeSegments = 192, int latitudeSegments = 96);

}  // namespace Game_58
