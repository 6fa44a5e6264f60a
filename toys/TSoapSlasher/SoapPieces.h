#pragma once

#include <memory>

#include "platform/math/Vector3.h"

namespace tb {
class Material;
class Mesh;
}  // namespace tb

namespace TSoapSlasher {

// The three kinds of block a bar is made of. Each fills one unit cell centred on its origin:
// the cube is plain, the edge is rounded along x where its +y and +z faces meet, the corner where
// its +x, +y and +z faces meet. Turned by the placement table, they round the bar's twelve edges
// and eight corners and leave its faces flat.
enum class PieceKind { Cube, Edge, Corner };

// A piece template as the scene sets it: the block's mesh and the material every piece made from
// it afterwards shares (the generator gives the templates a new one for every bar).
struct SoapPieceTemplate {
    std::shared_ptr<tb::Mesh> mesh;
    std::shared_ptr<tb::Material> material;
};

struct PiecePlacement {
    PieceKind kind = PieceKind::Cube;
    tb::Vector3 euler;  // degrees, applied z, then x, then y
};

// The block and turn of the cell (x, y, z) of a numX × numY × numZ bar: y = 0 is the bottom layer,
// x = 0 the left column, z = 0 the far row. Bars have one middle layer or more.
PiecePlacement PlacementOf(int x, int y, int z, int numX, int numY, int numZ);

// The blocks' meshes, unit cells rounded to `radius` (in cells, at most 0.5).
std::shared_ptr<tb::Mesh> PieceMesh(PieceKind kind, float radius = 0.42f);

}  // namespace TSoapSlasher
