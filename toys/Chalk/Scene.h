#pragma once

namespace tb {
class Scene;
}

namespace Chalk {

// The board's slate as the chalk's marks see it: its size in world units and the canvas's texels.
inline constexpr float kSlateWidth = 4.96f;
inline constexpr float kSlateHeight = 7.1f;
inline constexpr int kCanvasWidth = 640;
inline constexpr int kCanvasHeight = 916;

// A green slate in a pale wooden frame seen straight on by an orthographic camera, a stick of chalk
// that follows the finger ("Chalk"), its marks on the slate ("Chalkboard/Slate") and a tray along
// the bottom: six chalk colours ("ChalkCanvas/Tray/Swatch_<k>/Color") and the chalk/sponge switch
// ("ChalkCanvas/Tray/Chalk", "ChalkCanvas/Tray/Sponge").
void BuildScene(tb::Scene& scene);

}  // namespace Chalk
