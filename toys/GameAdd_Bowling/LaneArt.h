#pragma once

#include <memory>
#include <vector>

#include "platform/math/Vector2.h"

namespace tb {
class AudioClip;
class Material;
class Mesh;
}  // namespace tb

namespace GameAdd_Bowling {

// Sizes of the lane's props, in world units (a toy lane about twice life size).
inline constexpr float kBallRadius = 0.22f;
inline constexpr float kPinHeight = 0.76f;
inline constexpr float kPinBelly = 0.121f;

// A pin's outline as (radius, height) from the middle of its flat base up to its crown.
std::vector<tb::Vector2> PinProfile();
// The height of a solid pin's centre of mass above its base.
float PinCentreOfMass();

// White plastic with two red stripes round the neck, its origin at the centre of mass; and the
// coarser hull its collider is made from, placed alike.
std::shared_ptr<tb::Mesh> PinMesh();
std::shared_ptr<tb::Mesh> PinHullMesh();
std::shared_ptr<tb::Material> PinMaterial();

// The deep-blue marbled ball with its three finger holes.
std::shared_ptr<tb::Material> BallMaterial();

// Polished maple boards, repeated `tilesAcross` times across the lane and `tilesAlong` down it.
std::shared_ptr<tb::Material> LaneMaterial(float tilesAcross, float tilesAlong);
// The lane's aiming marks, in the lane's plane (y = 0, lane centre at x = 0): the arrows' V at
// `arrowsZ` and a row of dots at `dotsZ`, and the foul line at `foulZ`.
std::shared_ptr<tb::Mesh> LaneMarksMesh(float arrowsZ, float dotsZ, float foulZ, float laneWidth);
// A heavy curtain of `width` by `height`, hanging in folds from its top edge (its origin), facing -Z.
std::shared_ptr<tb::Mesh> CurtainMesh(float width, float height);

// Four wooden knocks at different pitches, for the pins' collisions.
std::vector<std::shared_ptr<tb::AudioClip>> PinKnocks();

}  // namespace GameAdd_Bowling
