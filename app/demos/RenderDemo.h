#pragma once

namespace tb {
class Scene;
}

namespace tamblo {

// "render-demo": a small lit toy table that shows what the renderer does — procedural meshes under
// soft light, soft contact shadows, a sprite, a particle fountain, an animated torus and a
// picture of the scene drawn by a second camera into a texture.
void BuildRenderDemo(tb::Scene& scene);

}  // namespace tamblo
