#pragma once

namespace tb {
struct RaycastHit;
}

namespace tb::detail {

// Fills the hit's texture coordinate (and barycentric coordinate on meshes) from its collider.
void FillTextureCoord(RaycastHit& hit);

}  // namespace tb::detail
