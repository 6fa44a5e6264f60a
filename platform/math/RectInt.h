#pragma once

#include <algorithm>

namespace tb {

// A rectangle of whole pixels: its minimum corner (x, y) and its size, covering x .. x + width - 1.
// Empty when either side is zero or less.
struct RectInt {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr bool Empty() const { return width <= 0 || height <= 0; }
    constexpr int XMax() const { return x + width; }
    constexpr int YMax() const { return y + height; }
    constexpr long long Area() const { return Empty() ? 0 : static_cast<long long>(width) * height; }

    // The smallest rectangle holding both; an empty one adds nothing.
    static constexpr RectInt Union(RectInt a, RectInt b) {
        if (a.Empty()) return b;
        if (b.Empty()) return a;
        const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
        return {x0, y0, std::max(a.XMax(), b.XMax()) - x0, std::max(a.YMax(), b.YMax()) - y0};
    }
    // The part inside [0, w) × [0, h); empty when they do not meet.
    constexpr RectInt ClippedTo(int w, int h) const {
        const int x0 = std::max(x, 0), y0 = std::max(y, 0);
        const int x1 = std::min(XMax(), w), y1 = std::min(YMax(), h);
        if (x1 <= x0 || y1 <= y0) return {};
        return {x0, y0, x1 - x0, y1 - y0};
    }

    friend constexpr bool operator==(RectInt a, RectInt b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }
};

}  // namespace tb
