#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace tb {
class Mesh;
class Texture2D;
}  // namespace tb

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
    // Set when the face is drawn as a decal at the mesh's UVs (the vertex alpha masks it to the
    // front) rather than in the vertex colours: for a face stretched over too few vertices.
    std::shared_ptr<tb::Texture2D> face;
};

enum class SquishyKind { Cat, Peach, Dumpling, Star };

// `subdivisions` of the sphere (5: 10,242 vertices, drawn toward the front where the face is).
SquishyModel MakeSquishyModel(SquishyKind kind, int subdivisions = 5);

}  // namespace Game_82
