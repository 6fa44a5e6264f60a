#pragma once

#include <span>

#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"

namespace tb {

// One deformable mesh as its deformers see it for one update: the working copy of its vertices,
// which every deformer reads and writes in place (jobs included), and where the mesh stands.
// The buffer belongs to the Deformable and stays put until the update's jobs have completed.
struct MeshData {
    int vertexCount = 0;
    std::span<Vector3> vertices;
    // The mesh object's local-to-world matrix, read on the main thread when the update began.
    Matrix4x4 localToWorld;
};

}  // namespace tb
