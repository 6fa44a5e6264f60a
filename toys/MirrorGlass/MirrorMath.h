#pragma once

#include <array>
#include <optional>

#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace MirrorGlass::MirrorMath {

// The viewing camera's frustum as the mirror tests it, from its projection matrix in the engine's
// convention (view down +Z, clip w = +z: near = -m14 / (m10 + 1), far = -m14 / (m10 - 1)).
struct ViewFrustum {
    float nearDistance = 0.0f;
    float farDistance = 0.0f;
    tb::Vector3 forward;
    // Outward normals of the side planes through the eye: top, right, bottom, left.
    std::array<tb::Vector3, 4> normals;
};
enum Side { Top = 0, Right = 1, Bottom = 2, Left = 3 };

// None for an orthographic or broken projection (no eye for the planes to pass through).
std::optional<ViewFrustum> ViewerFrustum(const tb::Matrix4x4& projection, tb::Quaternion viewerRotation);

// The eye reflected in the glass plane through p with normal f.
tb::Vector3 Reflect(tb::Vector3 eye, tb::Vector3 p, tb::Vector3 f);

// The glass's corners as the viewer sees them, relative to the viewer: LT, RT, RB, LB ("left" is
// the glass's -R side).
using Corners = std::array<tb::Vector3, 4>;
enum Corner { LT = 0, RT = 1, RB = 2, LB = 3 };
Corners GlassCorners(tb::Vector3 p, tb::Vector3 r, tb::Vector3 u, float hx, float hy);

// All corners (relative to the eye) before the near plane, or all outside one side plane.
bool OutOfView(const Corners& relative, const ViewFrustum& frustum);

// Where the line through a and b meets the plane through the origin with normal n, or none when
// the line runs parallel to the plane.
std::optional<tb::Vector3> LineMeetsPlane(tb::Vector3 a, tb::Vector3 b, tb::Vector3 n);

// One pass of the shrinking: the glass's axis (R for the width, U for the height) and its half
// size, the side plane that may cut the glass's -axis end with the corners at that end, the one
// for its +axis end with its corners, and the two edges that run along the axis. A viewer facing
// the glass sees its -R end on the right: the width's low plane is the right one, the height's
// the bottom one.
struct ShrinkAxis {
    tb::Vector3 axis;
    float half = 0.0f;
    tb::Vector3 lowPlane;
    std::array<int, 2> lowCorners{};
    tb::Vector3 highPlane;
    std::array<int, 2> highCorners{};
    std::array<std::array<int, 2>, 2> edges{};
};
ShrinkAxis WidthPass(tb::Vector3 r, float hx, const ViewFrustum& frustum);
ShrinkAxis HeightPass(tb::Vector3 u, float hy, const ViewFrustum& frustum);

// The part of the glass inside the viewer's frustum along the pass's axis, as coordinates from the
// glass's centre: where an end's corner lies outside its plane, the end moves to where the edges
// meet that plane (the one giving more glass; edges parallel to it are skipped), then both ends
// are clamped to the glass. `relative` and `centre` are relative to the eye.
struct Span {
    float lo = 0.0f;
    float hi = 0.0f;
};
Span ShrinkSpan(const Corners& relative, tb::Vector3 centre, const ShrinkAxis& pass);

// Whether a viewer at (forward, right, up) from the glass's centre gets a reflection rendered:
// not when it is 0.1 or more behind the glass (with `stopBehind`), nor when the glass is out of
// its view (with `stopNotViewed`) unless it stands right at the glass (less than 0.5 in front,
// inside its outline), where a view that misses every corner still looks at the glass.
enum class Decision { Render, Behind, NotViewed };
// `offset` holds (forward, right, up).
Decision Decide(tb::Vector3 offset, float hx, float hy, bool outOfView, bool stopBehind, bool stopNotViewed);

// The mirror camera's off-axis frustum over a glass at p (axes r, u, f; world width w, height h)
// seen from the reflected eye m, in the mirror camera's view space (its axes are the glass's).
struct OffAxis {
    float left = 0.0f, right = 0.0f, bottom = 0.0f, top = 0.0f;
    float nearDistance = 0.0f, farDistance = 0.0f;
};
// None when the frustum is degenerate: the reflected eye within 0.001 of the glass plane or on its
// far side (a viewer in the plane, or up to 0.1 behind it), a glass thinner than 1e-4, or a far
// plane no further than the near one.
std::optional<OffAxis> MirrorFrustum(tb::Vector3 m, tb::Vector3 p, tb::Vector3 r, tb::Vector3 u,
                                     tb::Vector3 f, float w, float h, float farDistance);

}  // namespace MirrorGlass::MirrorMath
