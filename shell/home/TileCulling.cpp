/*
 * Compares each tile's world rectangle with the viewport's, widened by the margin, and switches
 * the tile's body to match.
 */
#include "shell/home/TileCulling.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"

void TileCulling::LateUpdate() {
    tb::RectTransform* view = viewport.Get();
    if (!view) return;
    const tb::Rect sight = view->WorldRect();
    const float bottom = sight.YMin() - margin;
    const float top = sight.YMax() + margin;
    for (const Tile& tile : tiles) {
        tb::RectTransform* rect = tile.rect.Get();
        tb::SceneObject* body = tile.body.Get();
        if (!rect || !body) continue;
        const tb::Rect r = rect->WorldRect();
        // Touching the border counts as in sight: with bottom at -160, a tile whose top is at -160
        // stays on and one at -161 goes off.
        const bool inSight = r.YMax() >= bottom && r.YMin() <= top;
        if (body->ActiveSelf() != inSight) body->SetActive(inSight);
    }
}

int TileCulling::DrawnCount() const {
    int n = 0;
    for (const Tile& tile : tiles) n += tile.body && tile.body->ActiveSelf() ? 1 : 0;
    return n;
}
