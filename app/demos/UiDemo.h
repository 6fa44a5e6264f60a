#pragma once

namespace tb {
class Scene;
}

namespace tamblo {

// The `ui-demo` scene: every UI widget on one screen (panels, icons, faces, text, buttons,
// switches, a slider, a radial and a bar meter, a scroll list with a scroll bar).
void BuildUiDemo(tb::Scene& scene);

}  // namespace tamblo
