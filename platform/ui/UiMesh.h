#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Mathf.h"
#include "platform/math/Vector2.h"

namespace tb {

// The bytes r, g, b, a in memory order, as the 2D draw list expects.
inline uint32_t PackColor(Color c) {
    return c.ToRGBA8();
}

// Multiplies two packed colours channel by channel.
inline uint32_t MultiplyPacked(uint32_t a, uint32_t b) {
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const uint32_t x = (a >> shift) & 0xFFu;
        const uint32_t y = (b >> shift) & 0xFFu;
        out |= ((x * y + 127u) / 255u) << shift;
    }
    return out;
}

struct UiVertex {
    Vector2 position;
    Vector2 uv;
    uint32_t color = 0xFFFFFFFFu;
    // The vertex's colour replaces the graphic's colour instead of multiplying it (rich text
    // colour tags); the tint and the alpha still apply, so fades and pressed states work.
    bool ownColor = false;
};

// Triangles of one graphic. Positions are in the graphic's local space (canvas units) until the
// batcher moves them to screen pixels.
struct UiMesh {
    std::vector<UiVertex> vertices;
    std::vector<uint16_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    bool Empty() const { return indices.empty(); }
    uint16_t AddVertex(Vector2 position, Vector2 uv, uint32_t color = 0xFFFFFFFFu) {
        vertices.push_back({position, uv, color});
        return static_cast<uint16_t>(vertices.size() - 1);
    }
    void AddTriangle(uint16_t a, uint16_t b, uint16_t c) {
        indices.push_back(a);
        indices.push_back(b);
        indices.push_back(c);
    }
    // An axis-aligned quad; degenerate ones are skipped.
    void AddQuad(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, uint32_t color = 0xFFFFFFFFu) {
        if (!(max.x > min.x) || !(max.y > min.y)) return;
        const uint16_t i = AddVertex(min, uvMin, color);
        AddVertex({min.x, max.y}, {uvMin.x, uvMax.y}, color);
        AddVertex(max, uvMax, color);
        AddVertex({max.x, min.y}, {uvMax.x, uvMin.y}, color);
        AddTriangle(i, static_cast<uint16_t>(i + 1), static_cast<uint16_t>(i + 2));
        AddTriangle(static_cast<uint16_t>(i + 2), static_cast<uint16_t>(i + 3), i);
    }
};

}  // namespace tb
