#pragma once

#include <memory>

namespace tb {
class Mesh;
class Texture2D;
}  // namespace tb

namespace Game_55 {

// A calm view for the window: a soft evening sky over blue hills and a still lake, 9:16.
std::shared_ptr<tb::Texture2D> CalmView(int width = 360, int height = 640);
// Soft diagonal glare for the pane, white on a clear ground.
std::shared_ptr<tb::Texture2D> PaneGlare(int size = 256);
// A quad of `width` × `height` in the XY plane, facing -Z (the camera's side), UVs over [0, 1]².
std::shared_ptr<tb::Mesh> FacingQuad(float width, float height);

}  // namespace Game_55
