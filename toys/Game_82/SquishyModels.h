#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace tb {
class Mesh;
}

namespace Game_82 {

// The squishies of the scene, each grown from a dense sphere pushed into shape, painted with its
// pastel colours and a face on its front (local +z, which looks at the camera at a yaw of 180°).
// Mesh units: about one unit of radius.
struct SquishyModel {
    std::string name;
    std::shared_ptr<tb::Mesh> mesh;
    // The front silhouette, for the selection button's picture, and the button's colour.
    std::vector<tb::Vector2> outline;
    tb::Color buttonColor;
};

enum class SquishyKind { Cat, Peach, Dumpling, Star };

// `subdivisions` of the sphere (5: 10,242 vertices, drawn toward the front where the face is).
SquishyModel MakeSquishyModel(SquishyKind kind, int subdivisions = 5);

}  // namespace Game_82
