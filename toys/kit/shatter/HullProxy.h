#pragma once

#include <memory>

#include "platform/engine/Component.h"

namespace tb {
class Mesh;
}

namespace toykit {

// A few points standing for a mesh's convex hull: its furthest vertices along 26 directions
// (the faces, edges and corners of a cube), each once, so a convex collider of a prop or a piece
// is walked over at most 26 points at every contact rather than over the hundreds a turned plate
// or a bottle has. Their hull lies inside the mesh's and touches it in all 26 directions: a
// disc becomes an octagon on its rim, flat where it was flat.
std::shared_ptr<tb::Mesh> HullProxyMesh(const tb::Mesh& mesh);

// On a breakable and its pieces: the object's convex mesh collider takes the proxy of the mesh
// it was given, before the object's first step (a piece's mesh is set before it wakes, a prop's
// may be set after, hence both Awake and Start). A collider that is not convex is left alone.
class HullProxy : public tb::Component {
public:
    void Awake() override;
    void Start() override;

private:
    void Apply();
};

}  // namespace toykit
