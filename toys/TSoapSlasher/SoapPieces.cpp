/*
 * Chooses, for a cell of the bar, which of the three blocks goes there and how it is turned, and
 * builds the blocks' meshes. The two halves must agree: the turns in the table assume the way
 * PieceMesh rounds an unturned block, so changing a face mask there means working out the turns
 * again.
 */
#include "toys/TSoapSlasher/SoapPieces.h"

#include "platform/mesh/Mesh.h"
#include "platform/mesh/ProceduralMesh.h"

namespace TSoapSlasher {

PiecePlacement PlacementOf(int x, int y, int z, int numX, int numY, int numZ) {
    const int X = numX - 1, Z = numZ - 1;
    // Row 0 is the far one, so far goes with +z and near with -z.
    const bool left = x == 0, right = x == X, far = z == 0, near = z == Z;
    const bool sideX = left || right, sideZ = far || near;
    using K = PieceKind;
    if (y == 0 || y == numY - 1) {
        const bool bottom = y == 0;
        if (sideX && sideZ) {
            if (bottom) {
                if (left)
                    return far ? PiecePlacement{K::Corner, {0, -90, -90}}
                               : PiecePlacement{K::Corner, {0, -180, -90}};
                return far ? PiecePlacement{K::Corner, {0, 90, 180}}
                           : PiecePlacement{K::Corner, {90, -180, 90}};
            }
            if (left)
                return far ? PiecePlacement{K::Corner, {-90, -90, -90}}
                           : PiecePlacement{K::Corner, {-90, 0, 90}};
            return far ? PiecePlacement{K::Corner, {0, 90, 90}} : PiecePlacement{K::Corner, {180, 0, -90}};
        }
        if (sideX) {
            if (bottom)
                return left ? PiecePlacement{K::Edge, {90, 0, 90}} : PiecePlacement{K::Edge, {0, 90, -180}};
            return left ? PiecePlacement{K::Edge, {0, -90, 0}} : PiecePlacement{K::Edge, {-90, -90, 0}};
        }
        if (sideZ) {
            if (bottom)
                return far ? PiecePlacement{K::Edge, {90, 90, 90}} : PiecePlacement{K::Edge, {90, -90, 90}};
            // The unturned edge already rounds +y and +z, which is the far top edge; half a turn
            // about y takes +z to -z for the near one.
            return far ? PiecePlacement{K::Edge, {0, 0, 0}} : PiecePlacement{K::Edge, {0, -180, 0}};
        }
        // Inside the top or bottom face the cell's outer side stays flat.
        return {K::Cube, {0, 0, 0}};
    }
    // Middle layers: only the four upright edges are rounded.
    if (sideX && sideZ) {
        if (left) return far ? PiecePlacement{K::Edge, {0, -90, -90}} : PiecePlacement{K::Edge, {0, -90, 90}};
        return far ? PiecePlacement{K::Edge, {180, -90, -90}} : PiecePlacement{K::Edge, {180, -90, 90}};
    }
    return {K::Cube, {0, 0, 0}};
}

std::shared_ptr<tb::Mesh> PieceMesh(PieceKind kind, float radius) {
    using namespace tb::ProceduralMesh;
    const tb::Vector3 cell = tb::Vector3::one();
    switch (kind) {
        case PieceKind::Cube:
            return Box(cell);
        case PieceKind::Edge:
            return RoundedBox(cell, radius, kPosY | kPosZ, 8);
        case PieceKind::Corner:
            return RoundedBox(cell, radius, kPosX | kPosY | kPosZ, 8);
    }
    // Reached only by a value outside the enumerators, which then gets the plain block.
    return Box(cell);
}

}  // namespace TSoapSlasher
