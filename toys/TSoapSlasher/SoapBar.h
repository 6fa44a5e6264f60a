#pragma once

#include <memory>
#include <vector>

#include "platform/math/Vector3.h"
#include "toys/TSoapSlasher/SoapPieces.h"

namespace tb {
class Material;
class Transform;
}  // namespace tb

namespace TSoapSlasher {

// One bar's grid: numX × numY × numZ cells of size `cell`, its columns along W and its rows along
// H (both horizontal, unit length), centred on its parent's origin and standing on it.
struct BarSpec {
    int numX = 6;
    int numY = 3;
    int numZ = 8;
    float cell = 0.1f;
    tb::Vector3 W{1, 0, 0};
    tb::Vector3 H{0, 0, 1};
    const SoapPieceTemplate* cube = nullptr;
    const SoapPieceTemplate* edge = nullptr;
    const SoapPieceTemplate* corner = nullptr;
    // When set, column x is drawn with columnMaterials[x % size] instead of the templates' own.
    std::vector<std::shared_ptr<tb::Material>> columnMaterials;
};

// Builds a bar under `parent`: an object "Soap" whose children are the layers ("Layer 1" the top
// one, the last the bottom one) and theirs the pieces, bottom layer first, x then z within each.
// Each piece is a copy of its template turned by the placement table, filling its cell, with a
// box collider and a kinematic body. Templates without a mesh fall back to the cube's (logged).
tb::Transform* BuildBar(tb::Transform& parent, const BarSpec& spec);

// The centre of cell (x, y, z) relative to the bar's parent, as BuildBar places it.
tb::Vector3 CellCentre(const BarSpec& spec, int x, int y, int z);

}  // namespace TSoapSlasher
