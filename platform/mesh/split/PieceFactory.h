#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/engine/Component.h"

namespace tb {

class Mesh;
class SceneObject;

// How a breakable object is copied into pieces. The engine has no general copy of a live object
// (each component would have to know how to copy itself, and one that did not would silently
// vanish from the pieces), so the object's builder, which knows what the object is made of,
// provides it: `build` makes a fresh object with the original's components and children, as the
// builder made them, and copies from the original whatever the toy changes at run time and the
// pieces must keep (a flag, a layer set since).
//
// MakePiece does the rest of a copy every piece needs: the original's name, tag, layer and world
// pose and scale (so a piece stands exactly where its part of the original stood, whatever the
// parents' scale), no parent, the piece's mesh on its mesh filter and mesh collider, its rigid
// body at rest with the original's mass, drag, gravity and kinematic settings and its centre of
// mass at the middle of its own solid, and this factory, so that the piece can break again.
class PieceFactory : public Component {
public:
    std::function<SceneObject*(const SceneObject& original)> build;

    // Null (with a log line) when `build` is missing or makes nothing. `configure` runs before the
    // piece's components wake, so it may set what their Awake reads.
    SceneObject* MakePiece(const SceneObject& original, std::shared_ptr<Mesh> mesh,
                           const std::function<void(SceneObject&)>& configure = {}) const;

    // Pieces made in this process so far, so a benchmark can tell the frames in which something
    // broke from the rest.
    static uint64_t PiecesMade();
};

}  // namespace tb
