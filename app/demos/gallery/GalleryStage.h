#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace tb {
class Material;
class Mesh;
class SceneObject;
class Transform;
class WorldText;
}  // namespace tb

// What every page of the kit gallery builds with: shelves to stand props on, props, captions.
// The camera looks at a point kLookAtHeight above a page's root from 14 units in front (-Z) and
// a little above, so the page spans about x -2.1..2.1 and y -2.4..4.2 around its root.
namespace tamblo::gallery {

// How high above a page's root the camera looks.
inline constexpr float kLookAtHeight = 0.8f;
// The heights of the page's three shelves' top faces.
inline constexpr float kShelfTop[3] = {2.75f, 0.65f, -1.45f};

// A cream shelf with its top face at `top`, across the page.
tb::SceneObject* Shelf(tb::Transform& page, float top);
// A prop: the mesh drawn with the material at a local position, Euler turn and scale.
tb::SceneObject* Prop(tb::Transform& parent, const std::string& name, std::shared_ptr<tb::Mesh> mesh,
                      std::shared_ptr<tb::Material> material, tb::Vector3 position, tb::Vector3 euler = {},
                      tb::Vector3 scale = tb::Vector3::one());
// A caption printed on the front of a shelf under a prop, in the labels' soft ink.
tb::WorldText* Caption(tb::Transform& page, float shelfTop, float x, const std::string& text);

// Turns its object about its parent's up axis, for props best seen all round.
class GallerySpin : public tb::Component {
public:
    float degreesPerSecond = 30.0f;
    void Update() override;
};

}  // namespace tamblo::gallery
