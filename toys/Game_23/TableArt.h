#pragma once

#include <memory>
#include <vector>

#include "platform/math/Color.h"

namespace tb {
class AudioClip;
class Material;
class Mesh;
}  // namespace tb

namespace Game_23 {

// Green cloth with its grain, repeated `tiles` times across the table's width.
std::shared_ptr<tb::Material> FeltMaterial(float tilesAcross, float tilesAlong);
// Polished walnut for the rails.
std::shared_ptr<tb::Material> WalnutMaterial();
// Dark oak floorboards round the table.
std::shared_ptr<tb::Material> FloorMaterial();
// Glossy phenolic balls: fifteen reds and a cream white.
std::shared_ptr<tb::Material> BallMaterial(tb::Color color);
// A pocket's mouth seen from above: a soft dark hollow in a leather rim, drawn over the rails.
std::shared_ptr<tb::Material> PocketMaterial();
// Mother-of-pearl sights set into the rails.
std::shared_ptr<tb::Material> SightMaterial();

// The frame of rails round the cushions, `railHeight` tall with a bevelled top edge, its top at
// y = railHeight when placed at the origin.
std::shared_ptr<tb::Mesh> RailFrameMesh(float innerHalfWidth, float innerHalfLength, float rail,
                                        float railHeight);
// A cushion `length` long along its local +Z, `depth` deep toward local +X from its nose at x = 0,
// `height` tall from y = 0; its back reaches `jawStart` and `jawEnd` further at either end, so the
// ends lean into the pockets.
std::shared_ptr<tb::Mesh> CushionMesh(float length, float depth, float height, float jawStart, float jawEnd);
// A small flat diamond facing up.
std::shared_ptr<tb::Mesh> SightMesh(float size);

// Short glassy clicks of ball on ball, and the low wooden clunk of a ball dropping in a pocket.
std::vector<std::shared_ptr<tb::AudioClip>> BallClicks();
std::shared_ptr<tb::AudioClip> PocketClunk();

}  // namespace Game_23
