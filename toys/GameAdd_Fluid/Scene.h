#pragma once

namespace tb {
class Scene;
}

namespace GameAdd_Fluid {

// The fluid toy's scene: a camera carrying the fluid, the shader list, and the fluid panel.
void BuildScene(tb::Scene& scene);

}  // namespace GameAdd_Fluid
