#pragma once

#include <memory>

#include "platform/math/Color.h"

namespace tb {
class AudioClip;
class Material;
class Mesh;
class Transform;
}  // namespace tb

// How the toy looks and sounds: a blue table with white lines and a fine net in a warm room, a red
// paddle for the player and a black one for the computer, both with wooden handles, and an
// orange ball with a soft shadow.
namespace GameAdd_PingPong::TableTennisArt {

// The table's top as a flat picture (blue, white edges and centre line), `width` × `length`.
std::shared_ptr<tb::Mesh> TableTopMesh(float width, float length);
std::shared_ptr<tb::Material> TableTopMaterial();
std::shared_ptr<tb::Material> TableBodyMaterial();
std::shared_ptr<tb::Material> MetalMaterial();
// The net's mesh of fine threads, seen through.
std::shared_ptr<tb::Material> NetMaterial();
std::shared_ptr<tb::Material> FloorMaterial();
std::shared_ptr<tb::Material> WallMaterial();

// A paddle's picture under `parent`, its blade's middle at the parent's origin, facing ±z, the
// handle hanging below: `rubber` on both faces, a wooden edge and handle.
void BuildPaddleLook(tb::Transform* parent, tb::Color rubber);
inline constexpr tb::Color kRedRubber{0.86f, 0.14f, 0.16f};
inline constexpr tb::Color kBlackRubber{0.12f, 0.12f, 0.14f};

std::shared_ptr<tb::Material> BallMaterial();
std::shared_ptr<tb::Material> ShadowMaterial();

// The paddle's hollow tock, the table's lighter tick, and the jingles of a point won and lost.
std::shared_ptr<tb::AudioClip> PaddleSound();
std::shared_ptr<tb::AudioClip> TableSound();
std::shared_ptr<tb::AudioClip> WinSound();
std::shared_ptr<tb::AudioClip> LoseSound();

}  // namespace GameAdd_PingPong::TableTennisArt
