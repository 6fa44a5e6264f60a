#pragma once

#include <memory>
#include <string>

#include "platform/math/Color.h"

namespace tb {
class Material;
class Mesh;
class SceneObject;
class Transform;
}  // namespace tb

namespace Game_59 {

// The kinds of fish, each a smooth body whose head points along its own −x, a tail fan hinged
// at its back (wagged by the fish's animator), fins and eyes.
enum class FishKind { Clownfish, BlueTang, YellowTang };
inline constexpr FishKind kFishKinds[] = {FishKind::Clownfish, FishKind::BlueTang, FishKind::YellowTang};

// The meshes and materials of one kind, made once a scene and shared by all its fish.
struct FishLook {
    std::string name;
    std::shared_ptr<tb::Mesh> body;
    std::shared_ptr<tb::Mesh> tail;
    std::shared_ptr<tb::Mesh> fin;
    std::shared_ptr<tb::Material> skin;
    std::shared_ptr<tb::Material> eye;
};
std::shared_ptr<const FishLook> MakeFishLook(FishKind kind);

// A fish: the root carries a kinematic body and the Fish, its child "Body" the collider on
// `layer`, and an animator wags "Body/Tail".
tb::SceneObject* MakeFish(tb::Transform* parent, const FishLook& look, int layer);

}  // namespace Game_59
