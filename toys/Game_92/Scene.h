#pragma once

namespace tb {
class Scene;
}

namespace Game_92 {

// The hair clipper standing upright and turned a little toward the light: a matte charcoal body
// ("Clipper/Body"), a steel comb blade across its top ("Clipper/Blade") and a silver slide switch in
// a groove on its front ("Clipper/Switch"). The controller and the buzz sit on "Clipper".
void BuildScene(tb::Scene& scene);

}  // namespace Game_92
