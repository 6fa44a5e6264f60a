#pragma once

#include <memory>

#include "platform/math/Color.h"

namespace tb {
class AudioClip;
class Material;
class Mesh;
}  // namespace tb

namespace Game_27 {

// The looks and the sound of the puzzle, made once a load.
std::shared_ptr<tb::Material> MapleMaterial();
std::shared_ptr<tb::Material> WalnutMaterial();
std::shared_ptr<tb::Material> BaseMaterial();
std::shared_ptr<tb::Material> TableMaterial();
// The wooden frame: a rounded walnut square with the board's opening through it, lying flat, its
// top face up.
std::shared_ptr<tb::Mesh> FrameMesh(float halfInside, float width, float height);
// The flat board's tile colours, one per tile in turn.
tb::Color PastelColor(int index);
// A short dry knock of wood on wood.
std::shared_ptr<tb::AudioClip> WoodKnock();

}  // namespace Game_27
