#pragma once

#include <memory>

namespace tb {
class Material;
class Mesh;
}  // namespace tb

namespace GameAdd_Piano {

// How the piano looks, in world units. The keyboard runs up the screen (along z, low notes
// nearest the bottom); the keys reach from their back edge at x = kKeyBack towards −x, where
// the player sits.
namespace PianoArt {

inline constexpr float kWhiteWidth = 0.56f;
inline constexpr float kWhiteLength = 3.0f;
inline constexpr float kBlackLength = 1.9f;
inline constexpr float kKeyBack = 0.95f;
inline constexpr float kWhiteTop = 0.3f;

// A key in its pivot's space, reaching from the pivot (its back edge) along −x.
std::shared_ptr<tb::Mesh> WhiteKeyMesh();
std::shared_ptr<tb::Mesh> BlackKeyMesh();
std::shared_ptr<tb::Material> IvoryMaterial();
std::shared_ptr<tb::Material> EbonyMaterial();

// The glossy black case round a keyboard `length` long along z: the key bed, the cheeks at
// either end, the body behind the keys with a red felt strip and a gold line, on a wooden floor.
void BuildCase(float length);

}  // namespace PianoArt

}  // namespace GameAdd_Piano
