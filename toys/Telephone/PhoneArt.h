#pragma once

#include <memory>

namespace tb {
class AudioClip;
class Mesh;
}  // namespace tb

namespace Telephone {

// How the desk telephone looks and sounds, made when the scene is built.
namespace PhoneArt {

// The handset about its middle, lying along z: an arched grip and an ear and a mouth cup under
// its two ends.
std::shared_ptr<tb::Mesh> Handset();
// A coiled cord one unit long along +z, its start at the origin.
std::shared_ptr<tb::Mesh> Coil();
// A round key, its top at y 0.08 above its middle.
std::shared_ptr<tb::Mesh> Key();
inline constexpr float kKeyTop = 0.08f;

// A short plastic click with the key's soft tone pair under it ('0'-'9', '*', '#').
std::shared_ptr<tb::AudioClip> KeyClick(char key);

}  // namespace PhoneArt

}  // namespace Telephone
