#pragma once

#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"

namespace Game_82 {

// Pulls one vertex toward the centre of a DeformerSquishy, or pushes it away, by a share that
// falls off with its distance. A plain value scheduled as a parallel-for over the vertex buffer;
// each call reads and writes only its own vertex.
struct SquishyJob {
    // The share t is kept within [kLowestShare, 1]: at 1 a vertex lands on the centre, at
    // kLowestShare it doubles its distance. Near the centre a repelling factor makes t explode
    // (it grows like 1/|p|⁴), which would fling vertices towards infinity; capping it at -1 keeps
    // the surface finite and continuous where the cap sets in, mirroring the attracting side.
    static constexpr float kLowestShare = -1.0f;

    float factor = 0.0f;
    float falloff = 2.0f;
    tb::Matrix4x4 meshToAxis;
    tb::Matrix4x4 axisToMesh;
    tb::Vector3* vertices = nullptr;

    void Execute(int index) const;
    // The share of the way to the centre that a vertex at centre-space position p travels.
    static float Share(float factor, float falloff, tb::Vector3 p);
};

}  // namespace Game_82
