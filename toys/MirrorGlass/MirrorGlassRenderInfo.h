#pragma once

#include <memory>

#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"

namespace tb {
class Material;
class RenderTexture;
class Texture;
class Transform;
}  // namespace tb

namespace MirrorGlass {

class UsageAndTime;

// What one viewing camera must show on one glass this frame: added while it culls, swapped in at
// its pre-render (the glass's shrunk pose and the texture rendered for it), swapped back at its
// post-render. Position and Scale hold whichever of the two poses the glass is not wearing.
struct MirrorGlassRenderInfo {
    tb::Ref<tb::Transform> Transform;
    std::shared_ptr<tb::Material> MirrorMaterial;
    std::shared_ptr<tb::Texture> Texture;
    std::shared_ptr<UsageAndTime> TextureBeingUsed;
    tb::Vector3 Position;
    tb::Vector3 Scale;
    // The swap has been made, so the post-render has one to undo.
    bool applied = false;
};

}  // namespace MirrorGlass
