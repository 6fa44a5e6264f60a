#pragma once

namespace tb {
class Scene;
}

namespace Game_13 {

// A deep-blue night sky with stars and a moon over a dark city skyline, seen straight on through
// an orthographic camera. The controller (`FireWork`) and the bang sit on "FireWork"; the
// sparkler that follows the finger is "Sparkler", its sparks "Sparkler/Sparks". Bursts are made
// at the scene's root.
void BuildScene(tb::Scene& scene);

}  // namespace Game_13
