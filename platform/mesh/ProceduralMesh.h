#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/mesh/Mesh.h"

namespace tb {

// Meshes built from numbers, since the game ships no model files. Every mesh is centred on the
// origin (unless said otherwise), has normals, tangents and UVs, and is wound like every mesh
// (clockwise from the front). Solids are closed: welded by position, every edge is shared by
// exactly two triangles. Segment counts below their minimum are raised to it.
namespace ProceduralMesh {

// 24 vertices, flat faces; each face's UVs span [0, 1]².
std::shared_ptr<Mesh> Box(Vector3 size = Vector3::one());
// A box whose edges and corners are quarter circles of `radius` (clamped to half the smallest
// side), `segments` steps per quarter.
std::shared_ptr<Mesh> RoundedBox(Vector3 size, float radius, int segments = 6);
// The sides of a box, as flags.
enum BoxSide : unsigned {
    kPosX = 1u << 0,
    kNegX = 1u << 1,
    kPosY = 1u << 2,
    kNegY = 1u << 3,
    kPosZ = 1u << 4,
    kNegZ = 1u << 5,
    kAllSides = 0x3Fu,
};
// A box rounded only where two (or three) of the `rounded` sides meet: those edges and corners
// are quarter circles (spheres) of `radius`, every other edge is sharp. The faces of sides not
// rounded stay flat to their edges, their outlines following the rounded edges they meet. Pieces
// that make up a rounded whole (a bar cut into blocks: its corner and edge blocks) use it; with
// every side rounded it is the same solid as RoundedBox. Hard edges split the normals.
std::shared_ptr<Mesh> RoundedBox(Vector3 size, float radius, unsigned rounded, int segments);
// Longitude and latitude rings; u runs around +Y, v from the bottom pole up.
std::shared_ptr<Mesh> UvSphere(float radius = 0.5f, int longitudeSegments = 32, int latitudeSegments = 16);
// A subdivided icosahedron: evenly spread triangles (each subdivision quadruples them).
std::shared_ptr<Mesh> IcoSphere(float radius = 0.5f, int subdivisions = 3);
// The icosahedron's geometry alone, for builders that shape it further: 10 · 4^s + 2 welded unit
// directions and triangles wound so that each one's cross product points outwards (the front).
// `subdivisions` is clamped to 0..7.
struct UnitIcosphere {
    std::vector<Vector3> directions;
    std::vector<uint32_t> triangles;
};
UnitIcosphere MakeUnitIcosphere(int subdivisions);
// Along +Y, flat caps with hard edges.
std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 1.0f, int segments = 32);
// Along +Y, centred: a truncated cone from `bottomRadius` at -height/2 to `topRadius` at
// +height/2, smooth sides and flat caps with hard edges (no cap where a radius is 0).
std::shared_ptr<Mesh> Frustum(float bottomRadius = 0.5f, float topRadius = 0.25f, float height = 1.0f,
                              int segments = 32);
// A frustum with a point on top.
std::shared_ptr<Mesh> Cone(float radius = 0.5f, float height = 1.0f, int segments = 32);
// A cylinder along +Y whose rims are rounded to `edgeRadius` (clamped to the radius and half the
// height) in `edgeSegments` steps: buttons, knobs, coins, pucks. Smooth all over.
std::shared_ptr<Mesh> RoundedCylinder(float radius = 0.5f, float height = 0.5f, float edgeRadius = 0.1f,
                                      int edgeSegments = 6, int segments = 48);
// A flat slab with a stadium outline (length along X, width along Y, both ends half-round) and
// fully rounded edges, `thickness` along Z: soap, candy, a phone's key, a pill. The front face
// is at -thickness/2 facing -Z, as Extrude makes it.
std::shared_ptr<Mesh> PillSlab(float length = 1.0f, float width = 0.5f, float thickness = 0.2f,
                               int segments = 6);
// Along +Y; `height` is the whole length, hemispheres included (at least 2·radius).
std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2.0f, int segments = 32, int capRings = 8);
// Lying in the XZ plane around +Y.
std::shared_ptr<Mesh> Torus(float majorRadius = 0.5f, float minorRadius = 0.2f, int majorSegments = 48,
                            int minorSegments = 24);
// Revolves a profile of (radius, height) points about +Y. The outside is on the right of the
// profile walked from its first point to its last, so a profile running bottom to top at a positive
// radius faces outwards. A point repeated twice makes a hard crease; points at radius 0 close the
// surface there. Closed when the profile starts and ends on the axis.
std::shared_ptr<Mesh> Lathe(std::span<const Vector2> profile, int segments = 32);
// A flat grid in the XZ plane facing +Y, `segmentsX` × `segmentsZ` quads; UVs span [0, 1]².
std::shared_ptr<Mesh> Plane(float width = 1.0f, float depth = 1.0f, int segmentsX = 1, int segmentsZ = 1);
// One bubble of a pop-it sheet, facing +Y with its base at y = 0: a spherical cap of base radius
// `rimRadius` and the given height (height == rimRadius is a hemisphere), standing on a flat ring
// `rimWidth` wide, with a crease where they meet. Open underneath (the sheet is below it).
std::shared_ptr<Mesh> DomeBubble(float rimRadius = 0.5f, float height = 0.35f, int radialSegments = 32,
                                 int rings = 8, float rimWidth = 0.1f);

// Where a point falls in the UVs Box and UvSphere give, for what a ray cast reports on a box or a
// sphere collider: `local` is the point in the box's frame divided by its size (so within
// [-0.5, 0.5] on each axis), `normal` the face it is on; for the sphere, any direction from the
// centre.
Vector2 BoxUv(Vector3 local, Vector3 normal);
Vector2 SphereUv(Vector3 direction);

}  // namespace ProceduralMesh

}  // namespace tb
