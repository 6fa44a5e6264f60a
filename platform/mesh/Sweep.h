#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/mesh/Mesh.h"

namespace tb {

struct SweepOptions {
    // A loop profile makes a tube; an open one a strip (a ribbon, a blade) with a front on the
    // right of the profile walked from its first point to its last.
    bool closedProfile = true;
    // A closed path joins its end to its start (a ring); the profile then turns evenly along it so
    // that it meets itself without a twist.
    bool closedPath = false;
    // Flat caps on the ends of an open path (closed profiles only). Without them the tube is open.
    bool capStart = true;
    bool capEnd = true;
    // Profile corners that turn by more than this (degrees) get a hard edge along the path.
    float creaseAngle = 35.0f;
    // The profile's x axis starts as near to this as the path allows, then is carried along the
    // path without twisting (rotation-minimising frames).
    Vector3 up = Vector3::up();
    // Extra turn of the profile about the path, degrees over the whole length.
    float twist = 0.0f;
    // The profile's size along the path, t from 0 at the start to 1 at the end by length (a
    // tapered tail, a thread that runs out). Null keeps it 1.
    std::function<float(float t)> scale;
    // World units per UV unit along the path (u); v runs 0..1 once round the profile. 0 takes the
    // profile's perimeter, so a square texture stays square.
    float uvScale = 0.0f;
};

namespace ProceduralMesh {

// The profile (2D points; x along the frame's normal, y along its binormal) carried along a path
// of 3D points. Sharp turns of the path keep the tube's width (the profile is stretched across
// the bend) but are shaded smoothly: sample curves finely where they bend. A closed profile
// swept along a closed path, or capped at both ends, is a closed solid facing outwards.
//
// Paths with fewer than two distinct points, or profiles with fewer than two (three when
// closed), give an empty mesh and a log line.
std::shared_ptr<Mesh> Sweep(std::span<const Vector2> profile, std::span<const Vector3> path,
                            const SweepOptions& options = {});

// A round tube of `radius` with `sides` faces round it along a path: a cable, a straw, a wire.
std::shared_ptr<Mesh> Tube(std::span<const Vector3> path, float radius, int sides = 16,
                           bool closedPath = false, bool capped = true);

}  // namespace ProceduralMesh

// Paths to sweep along.
namespace SweepPath {

// A circle of `radius` in the XZ plane around +Y, `points` points (a closed path: a ring).
std::vector<Vector3> Circle(float radius, int points = 48);
// A helix around +Y from y = 0 rising `pitch` per turn, `turns` turns, `pointsPerTurn` samples: a
// screw's thread, a spring, a telephone cord.
std::vector<Vector3> Helix(float radius, float pitch, float turns, int pointsPerTurn = 32);
// A smooth curve through the points (centripetal Catmull-Rom), `samplesPerSpan` per span: a cable
// through a few control points.
std::vector<Vector3> Smooth(std::span<const Vector3> points, int samplesPerSpan = 8, bool closed = false);

}  // namespace SweepPath

// Profiles to sweep.
namespace SweepProfile {

// A circle of `radius`, counter-clockwise, `points` points.
std::vector<Vector2> Circle(float radius, int points = 16);
// A rectangle of the given half size, counter-clockwise (four hard corners).
std::vector<Vector2> Rectangle(Vector2 halfSize);

}  // namespace SweepProfile

}  // namespace tb
