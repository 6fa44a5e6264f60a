#pragma once

#include <memory>

#include "platform/math/Vector3.h"

namespace tb {
class Mesh;
}

// The temple block's meshes, in block units (the body about 1.5 wide, standing on y = 0.24 over
// its cushion's top at 0.28), the mouth facing -Z.
namespace TempleBlock::BlockModel {

// The body's half sizes and its middle: an egg of lacquered wood.
inline constexpr tb::Vector3 kBodyCentre{0.0f, 0.8f, 0.0f};
inline constexpr tb::Vector3 kBodyHalf{0.75f, 0.56f, 0.62f};

// Where a point of the body's surface lies above (x, z), for placing what sits on it.
float TopAt(float x, float z);

// The lacquered body, and the fine gold lines painted round its waist and crown.
std::shared_ptr<tb::Mesh> Body();
std::shared_ptr<tb::Mesh> Trim();
// The mouth: a dark slit round the front at the body's waist.
std::shared_ptr<tb::Mesh> Mouth();
// A fat silk cushion (its middle at y 0.14), and its gold piping round the seam and tassels.
std::shared_ptr<tb::Mesh> Cushion();
std::shared_ptr<tb::Mesh> CushionTrim();
// The mallet in its own frame, the grip's end at the origin and the handle along +Z to the felt
// head's middle at `length`.
std::shared_ptr<tb::Mesh> MalletHandle(float length);
std::shared_ptr<tb::Mesh> MalletHead(float length, float headRadius);

}  // namespace TempleBlock::BlockModel
