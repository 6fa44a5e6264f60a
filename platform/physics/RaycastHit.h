#pragma once

#include "platform/engine/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace tb {

class Collider;
class Rigidbody;
class Transform;

// Where a ray or sweep met a collider. The Refs empty themselves when their targets are destroyed,
// so a hit may be kept across frames. transform is the collider's attached rigidbody's transform
// when it has one, else the collider's own; triangleIndex is set for triangle meshes only.
//
// textureCoord is where the hit falls in the UVs of what the collider stands for: on a triangle
// mesh, the hit triangle's UVs weighted by the barycentric coordinates (corners in the triangle's
// index order); on a box or a sphere, the UVs ProceduralMesh::Box and UvSphere give there, so a
// toy painting a box or a ball drawn with those meshes paints where it was touched. Capsules,
// convex hulls and meshes without UVs report none (hasTextureCoord false, textureCoord zero).
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    int triangleIndex = -1;
    Vector2 textureCoord;
    Vector3 barycentricCoordinate;
    bool hasTextureCoord = false;
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;
    Ref<Transform> transform;
};

}  // namespace tb
