#pragma once

#include "platform/math/Mathf.h"
#include "platform/math/Vector2.h"

namespace tb {

// An axis-aligned rectangle given by its minimum corner (x, y) and its size. A negative width or
// height is allowed; the queries then use the true minimum and maximum edges.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    constexpr Rect(Vector2 position, Vector2 size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect zero() { return {}; }
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    constexpr float XMin() const { return x; }
    constexpr float YMin() const { return y; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Position() const { return {x, y}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 Min() const { return {XMin(), YMin()}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }

    // Moving one edge keeps the opposite edge where it is.
    constexpr void SetXMin(float value) {
        const float xMax = XMax();
        x = value;
        width = xMax - x;
    }
    constexpr void SetYMin(float value) {
        const float yMax = YMax();
        y = value;
        height = yMax - y;
    }
    constexpr void SetXMax(float value) { width = value - x; }
    constexpr void SetYMax(float value) { height = value - y; }
    constexpr void SetPosition(Vector2 p) {
        x = p.x;
        y = p.y;
    }
    constexpr void SetSize(Vector2 s) {
        width = s.x;
        height = s.y;
    }
    constexpr void SetCenter(Vector2 c) {
        x = c.x - width * 0.5f;
        y = c.y - height * 0.5f;
    }

    // Half-open: the minimum edges belong to the rectangle, the maximum edges do not, so tiled
    // rectangles never both claim a point.
    bool Contains(Vector2 point) const {
        const Rect n = Normalized();
        return point.x >= n.x && point.x < n.XMax() && point.y >= n.y && point.y < n.YMax();
    }
    // Rectangles that only touch along an edge do not overlap.
    bool Overlaps(Rect other) const {
        const Rect a = Normalized();
        const Rect b = other.Normalized();
        return b.XMax() > a.x && b.x < a.XMax() && b.YMax() > a.y && b.y < a.YMax();
    }
    // The same rectangle with a non-negative width and height.
    Rect Normalized() const {
        return MinMaxRect(Mathf::Min(XMin(), XMax()), Mathf::Min(YMin(), YMax()), Mathf::Max(XMin(), XMax()),
                          Mathf::Max(YMin(), YMax()));
    }

    // (0, 0) is the minimum corner and (1, 1) the maximum; coordinates are clamped to [0, 1].
    static Vector2 NormalizedToPoint(Rect rect, Vector2 normalized) {
        return {Mathf::Lerp(rect.XMin(), rect.XMax(), normalized.x),
                Mathf::Lerp(rect.YMin(), rect.YMax(), normalized.y)};
    }
    static Vector2 PointToNormalized(Rect rect, Vector2 point) {
        return {Mathf::InverseLerp(rect.XMin(), rect.XMax(), point.x),
                Mathf::InverseLerp(rect.YMin(), rect.YMax(), point.y)};
    }

    // Exact, unlike the vectors: rectangles are layout values, usually set rather than computed.
    friend constexpr bool operator==(Rect a, Rect b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }
    friend constexpr bool operator!=(Rect a, Rect b) { return !(a == b); }
};

}  // namespace tb
