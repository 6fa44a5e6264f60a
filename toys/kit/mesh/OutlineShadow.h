#pragma once

#include <memory>
#include <vector>

#include "platform/math/Vector2.h"

namespace tb {
class SceneObject;
class Texture2D;
class Transform;
}  // namespace tb

namespace toykit {

// A soft shadow of a flat outline (Outline2D), for toys that stand in front of a backdrop and have
// no light that casts shadows: the silhouette blurred over `blur` outline units, as the alpha of a
// black texture, framed so that the outline's box plus the blur fills it.
struct OutlineShadow {
    std::shared_ptr<tb::Texture2D> texture;
    tb::Vector2 centre;  // of the framed box, in outline units
    tb::Vector2 size;    // of the framed box, in outline units
};

OutlineShadow MakeOutlineShadow(const std::vector<tb::Vector2>& outline, float blur, int resolution = 40);

// A quad facing -z that shows `shadow` at `strength`, `scale` world units per outline unit.
tb::SceneObject* AddShadowQuad(const OutlineShadow& shadow, float scale, float strength,
                               tb::Transform* parent = nullptr);

}  // namespace toykit
