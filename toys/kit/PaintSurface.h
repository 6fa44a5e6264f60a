#pragma once

#include <functional>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/render/PaintableTexture.h"

namespace tb {
class Camera;
struct RaycastHit;
}  // namespace tb

namespace toykit {

// Paints where the pointer drags over this object's collider, at the ray hits' texture
// coordinates (RaycastHit::textureCoord): for a chalkboard, a nail to polish, a mirror to wipe (an
// erasing brush), a ball to colour in. A fast drag is followed every few pixels on the screen,
// each sample cast again, so the line follows the surface round a ball or across faces, and a
// step across a UV seam starts a new stroke instead of painting a line across the texture. A
// press that begins over the UI paints nothing until it is lifted.
class PaintSurface : public tb::Component {
public:
    // Null: the main camera.
    tb::Ref<tb::Camera> camera;
    int layerMask = ~0;
    float range = 100.0f;
    // Only hits on this submesh of a mesh collider paint (the face the picture is on); -1 any.
    int subMesh = -1;
    tb::Brush brush;
    std::shared_ptr<tb::PaintableTexture> canvas;
    // After each frame's paint, with where it reached.
    std::function<void(tb::Vector2 uv)> onPaint;

    bool IsPainting() const { return painting_; }
    void Update() override;

private:
    bool Accepts(const tb::RaycastHit& hit) const;
    // Paints at one screen point, going on from the last sample when it is near.
    void PaintAt(const tb::Camera* camera, tb::Vector3 screenPoint);

    bool painting_ = false;
    bool blocked_ = false;
    bool pressed_ = false;
    tb::Vector3 lastScreen_;
    tb::Vector2 lastUv_;
};

}  // namespace toykit
