#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace tb {

class Texture;
class Material;

struct Vertex2D {
    Vector2 position;  // screen pixels, bottom-left origin
    Vector2 uv;
    uint32_t color;  // RGBA8 as Color::ToRGBA8
};

// Triangles in screen pixels for the overlay passes drawn after every camera (the UI, ad overlays).
//
// Textures and materials are borrowed: they must stay alive until the list has been drawn, which
// is within the frame that filled it. A null texture draws plain white (vertex colour only).
//
// Shading, without a material, is the built-in "UI/Default": texture × vertex colour with
// ordinary (not premultiplied) alpha blending. Two texture kinds need no special handling:
//  - single-channel glyph atlases: make them Texture::Format::R8. Every R8 texture samples as
//    (1, 1, 1, r), so glyphs come out as vertex-coloured ink with coverage as alpha;
//  - signed-distance shapes: pass a material of the shader "UI/SDF". It reads the distance from
//    the texture's alpha (so an R8 distance field works as it is), 0.5 being the edge, and
//    multiplies the vertex colour by the coverage smoothstep(0.5 - s, 0.5 + s, d) with
//    s = max("_SdfSoftness", 0.7 · fwidth(d)): softness 0 still gives a one-pixel antialiased edge,
//    larger values give soft glows and shadows.
class DrawList2D {
public:
    struct Command {
        const Texture* texture = nullptr;
        const Material* material = nullptr;
        std::optional<Rect> clip;
        uint32_t indexStart = 0;
        uint32_t indexCount = 0;
    };

    void Clear();
    // Appends triangles textured with `texture` (null = plain white), clipped to `clip` (pixels; an
    // empty optional = no clipping), drawn in append order with premultiplied-free alpha blending.
    // Indices refer to `vertices`; out-of-range indices drop the whole call with a log line.
    void AddTriangles(const Texture* texture, std::span<const Vertex2D> vertices,
                      std::span<const uint16_t> indices, std::optional<Rect> clip = std::nullopt,
                      const Material* material = nullptr);
    // An axis-aligned rectangle; uv (x, y) is the texture coordinate of the pixels' minimum corner.
    void AddQuad(const Texture* texture, Rect pixels, Rect uv, Color color,
                 std::optional<Rect> clip = std::nullopt);
    // Consecutive additions with the same texture, material and clip share one command.
    size_t CommandCount() const { return commands_.size(); }

    const std::vector<Command>& Commands() const { return commands_; }
    const std::vector<Vertex2D>& Vertices() const { return vertices_; }
    // 32-bit so that a list is not limited to 65,536 vertices overall.
    const std::vector<uint32_t>& Indices() const { return indices_; }
    bool Empty() const { return indices_.empty(); }

private:
    Command& CommandFor(const Texture* texture, const Material* material, const std::optional<Rect>& clip);

    std::vector<Command> commands_;
    std::vector<Vertex2D> vertices_;
    std::vector<uint32_t> indices_;
};

}  // namespace tb
