#pragma once

namespace tb {
class Scene;
}

namespace Game_55 {

struct GlassOptions {
    // Open in the glass-cutting room instead of at the pane.
    bool cutRoom = false;
};

// A pane of glass in a window frame over a calm view; touching it cracks it. The corner button
// opens the room where glassware on a table is cut by strokes and shattered by taps.
void BuildScene(tb::Scene& scene);
void BuildGlass(const GlassOptions& options);

// Where the cutting room stands, far from the pane so neither camera sees the other room.
inline constexpr float kCutRoomX = 100.0f;

}  // namespace Game_55
