#pragma once

#include <array>
#include <vector>

#include "platform/math/Vector2.h"

namespace toykit {

// The Delaunay triangulation of a point set (Bowyer-Watson, in double precision). Triangles index
// `points` and are counter-clockwise; duplicate points are ignored. Meant for the flat faces of
// procedural models: sample a region's boundaries densely enough and every boundary edge is an
// edge of the triangulation, so the region is the set of triangles whose centroids lie in it.
std::vector<std::array<int, 3>> Delaunay2D(const std::vector<tb::Vector2>& points);

}  // namespace toykit
