#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/mesh/Mesh.h"

namespace tb {

struct ExtrudeOptions {
    // The solid spans z in [-depth / 2, depth / 2]. Its front face is at -depth / 2 facing -Z, so
    // a default camera sees the outline as drawn (x right, y up).
    float depth = 1.0f;
    // Both faces meet the sides in a quarter-round of this radius, `bevelSegments` steps each; 0 is
    // a sharp edge. Clamped to half the depth; narrowed where the outline is too tight for it.
    float bevelRadius = 0.0f;
    int bevelSegments = 4;
    // Outline corners that turn by more than this (degrees) get a hard edge down the sides; softer
    // corners are shaded smoothly.
    float creaseAngle = 35.0f;
    // World units per UV unit on every face, so a texture keeps one density across the faces and
    // the sides; 0 takes the outline's larger side (the front face then spans [0, 1] that way).
    float uvScale = 0.0f;
    // The faces' UVs span [0, 1] over the flat face's bounds (inside the bevel) on both axes: a
    // picture fitted to a card, a note, a tile, instead of keeping the sides' density.
    bool fitFaceUvs = false;
    // Three submeshes, one material each: 0 the sides and bevels, 1 the front face, 2 the back,
    // so a face can carry a picture while the edge stays plain. Otherwise one.
    bool separateFaces = false;
};

namespace ProceduralMesh {

// A solid cut from a 2D outline (a loop, either orientation) with holes through it, like a cookie
// from a cutter: flat faces front and back, straight sides, optionally a rounded bevel. Closed
// and outward; normals are smooth across the bevel and the sides, and split where a face meets a
// sharp side edge or at outline corners past the crease angle. UVs: the faces are mapped from
// the front (the back mirrored, so a picture reads the right way round from either side), the
// sides by length along the outline (u) and along the profile from front to back (v).
//
// Repeated points and loops with no area are dropped. A loop that crosses itself or another, or a
// hole not inside the outline, is an error: it is logged and the mesh is empty.
std::shared_ptr<Mesh> Extrude(std::span<const Vector2> outline, std::span<const std::vector<Vector2>> holes,
                              const ExtrudeOptions& options = {});

}  // namespace ProceduralMesh

}  // namespace tb
