#pragma once

#include <memory>
#include <vector>

#include "platform/math/Vector3.h"

namespace tb {
class Mesh;
class Texture2D;
}  // namespace tb

namespace Game_58 {

// The ball's skin and its net, in skin units (radius 1): a UV sphere, so skins can be textured,
// whose strings of a net of soft hexagonal cells stand a little proud of the skin and are drawn
// by `net`, a decal at the skin's UVs (colour of the strings, alpha their cover). The beads sit
// at the cells' centres.
struct StressBallSkin {
    std::shared_ptr<tb::Mesh> mesh;
    std::shared_ptr<tb::Texture2D> net;
    std::vector<tb::Vector3> cellCentres;
};

StressBallSkin MakeStressBallSkin(int cells = 42, int longitudeSegments = 192, int latitudeSegments = 96,
                                  int netWidth = 1024);

}  // namespace Game_58
