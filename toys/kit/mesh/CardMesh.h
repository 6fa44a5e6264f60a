#pragma once

#include <memory>

#include "platform/math/Vector2.h"

namespace tb {
class Mesh;
}

namespace toykit {

// A playing card: a rounded rectangle of `size` (x, y), `thickness` along z, its edge softly
// bevelled. Three submeshes: 0 the edge, 1 the -z face, 2 the +z face, each face's UVs fitted to
// it and reading the right way round from its own side, so a card face and a card back
// (ToyPictures) print edge to edge.
std::shared_ptr<tb::Mesh> CardMesh(tb::Vector2 size, float thickness, float cornerRadius);

}  // namespace toykit
