#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tb {
class RectTransform;
class SceneObject;
}  // namespace tb

// Switches off the drawing of the home menu's tiles that are scrolled well out of the viewport.
// Each tile keeps its own (undrawn) rectangle active, so the grid's layout never changes; only
// the tile's body, which holds every picture and label, comes and goes. With a long list of toys
// the UI then lays out and draws the handful of tiles on screen, not all of them.
class TileCulling : public tb::Component {
public:
    struct Tile {
        tb::Ref<tb::RectTransform> rect;
        tb::Ref<tb::SceneObject> body;
    };

    // Set in the template.
    tb::Ref<tb::RectTransform> viewport;
    std::vector<Tile> tiles;
    // How far beyond the viewport's edges, in screen pixels, a tile still counts as in sight.
    float margin = 160;

    void LateUpdate() override;
    int DrawnCount() const;
};
