#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace tb {

class Canvas;
class Graphic;
class LayoutGroup;
class ContentSizeFitter;
class RectMask;

// One canvas flattened for a frame: its graphics in draw order with what the canvas groups and
// masks above them say, and its layout components. Raw pointers are valid until the next
// deferred-destroy point, so a snapshot never outlives the frame phase that made it.
struct CanvasSnapshot {
    struct Item {
        Graphic* graphic = nullptr;
        float alpha = 1.0f;          // product of the canvas groups above
        bool blocksRaycasts = true;  // every canvas group above agrees
        int mask = -1;               // innermost mask, index into masks
    };
    struct Mask {
        RectMask* mask = nullptr;
        int parent = -1;
        Rect screenRect;  // filled by ComputeMasks: intersected with the parents'
    };

    Canvas* canvas = nullptr;
    std::vector<Item> items;
    std::vector<Mask> masks;
    std::vector<LayoutGroup*> groups;         // pre-order (parents first)
    std::vector<ContentSizeFitter*> fitters;  // pre-order
    uint64_t layoutPass = 0;                  // stamps the layout caches this walk filled

    // Walks the canvas's active objects (refreshing every RectTransform on the way).
    void Collect(Canvas& c);
    // Runs the layout groups top-down and the fitters bottom-up, then the groups again so
    // children see their fitted parents.
    void RunLayout();
    void ComputeMasks();
    // The clip rectangle for an item, or none.
    std::optional<Rect> ClipFor(const Item& item) const;
    bool InsideMasks(const Item& item, Vector2 screenPoint) const;
};

}  // namespace tb
