#pragma once

#include <memory>
#include <vector>

#include "platform/math/Vector2.h"

namespace tb {
class Mesh;
}

// The spinner's parts, in its own frame: lying in the xy plane, its front toward -z (the camera),
// one arm pointing up.
namespace Game_12::SpinnerModel {

inline constexpr int kArms = 3;
inline constexpr float kArmReach = 1.55f;    // from the middle to a weight's centre
inline constexpr float kLobeRadius = 0.98f;  // of the arm's round end
inline constexpr float kWeightRadius = 0.62f;
inline constexpr float kHubRadius = 0.56f;
inline constexpr float kThickness = 0.42f;

// Where arm i's weight sits.
tb::Vector2 WeightCentre(int arm);
// The body's outline: round arm ends on a middle disc, joined by smooth concave waists.
std::vector<tb::Vector2> Outline();

// The anodised body, with a hole for each weight and one for the bearing.
std::shared_ptr<tb::Mesh> Body();
// A weight: a steel disc with a rounded rim, set in its hole.
std::shared_ptr<tb::Mesh> Weight();
// A chrome ring round a weight's hole, front and back.
std::shared_ptr<tb::Mesh> WeightRims();
// The bearing through the middle: its outer race, balls showing between the races, and the
// inner race.
std::shared_ptr<tb::Mesh> Bearing();
// The finger caps pressed into the bearing on both faces.
std::shared_ptr<tb::Mesh> HubCaps();
// A flat ring over the spinning arms, between two radii, seen as their blur when they whirr.
std::shared_ptr<tb::Mesh> BlurRing(float inner, float outer);

}  // namespace Game_12::SpinnerModel
