#pragma once

namespace tb {
class Scene;
}

// The home scene (build index 1): the menu's background (a soft sky gradient with drifting
// bubbles, under the views), a camera, and the home screen's controllers: UIMain and the
// rewarded-ad preloader. The menu itself is the home view, which lives with the shell.
void BuildHomeScene(tb::Scene& scene);
