#pragma once

#include <memory>

namespace tb {
class Mesh;
class SceneObject;
}  // namespace tb

// The still parts of the fireworks' night: a city skyline along the bottom with a few lit
// windows, stars and a moon. Sizes are world units for an orthographic view 10 high.
namespace Game_13::NightSky {

// The skyline's silhouette across `width`, from y = 0 up to its roofs, facing -z.
std::shared_ptr<tb::Mesh> Skyline(float width);
// The lit windows on it, in the same frame.
std::shared_ptr<tb::Mesh> Windows(float width);
// A field of still stars of several sizes, as particles that live as long as the scene.
void AddStars(tb::SceneObject& parent, float width, float height);
// A pale moon with a soft glow round it.
void AddMoon(tb::SceneObject& parent);

}  // namespace Game_13::NightSky
