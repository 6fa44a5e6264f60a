#pragma once

#include <memory>
#include <vector>

#include "platform/math/Vector2.h"

namespace tb {
class AudioClip;
class Material;
class Mesh;
}  // namespace tb

namespace Game_39 {

// A domino's size: its face (x by y) and its thickness (z).
inline constexpr float kDominoWidth = 0.4f;
inline constexpr float kDominoHeight = 0.8f;
inline constexpr float kDominoThickness = 0.13f;
inline constexpr float kMarbleRadius = 0.12f;

// An ivory domino standing on y = 0 (its origin at its middle), `top` and `bottom` pips (0-6) on
// both faces; submesh 0 is the body, 1 the pips.
std::shared_ptr<tb::Mesh> DominoMesh(int top, int bottom);
// Where the pips of a half with `n` pips (0-6) sit about its centre, `spacing` from the middle
// pip to the outer ones: the faces' atlas and the tile picture draw the same halves.
std::vector<tb::Vector2> PipSpots(int n, float spacing);
// The body's ivory and the faces' pips and dividing line.
std::vector<std::shared_ptr<tb::Material>> DominoMaterials();

// A warm wooden tabletop of broad planks.
std::shared_ptr<tb::Material> TableMaterial(float tilesAcross, float tilesAlong);
// A glossy blue glass marble.
std::shared_ptr<tb::Material> MarbleMaterial();

// The crisp click of domino on domino.
std::shared_ptr<tb::AudioClip> DominoClick();

}  // namespace Game_39
