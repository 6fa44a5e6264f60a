/*
 * Collects 2D triangles into one vertex and one index array, plus commands that each cover a run
 * of indices with one texture, material and clip. AddQuad goes through AddTriangles, which
 * validates, picks a command and then appends. Clear empties the arrays for refilling.
 */
#include "platform/render/DrawList2D.h"

#include "platform/base/Log.h"

namespace tb {

void DrawList2D::Clear() {
    commands_.clear();
    vertices_.clear();
    indices_.clear();
}

// Only the newest command may be extended, since joining an older one would change the draw order.
DrawList2D::Command& DrawList2D::CommandFor(const Texture* texture, const Material* material,
                                            const std::optional<Rect>& clip) {
    if (!commands_.empty()) {
        Command& last = commands_.back();
        if (last.texture == texture && last.material == material && last.clip == clip) return last;
    }
    Command& c = commands_.emplace_back();
    c.texture = texture;
    c.material = material;
    c.clip = clip;
    c.indexStart = static_cast<uint32_t>(indices_.size());
    return c;
}

void DrawList2D::AddTriangles(const Texture* texture, std::span<const Vertex2D> vertices,
                              std::span<const uint16_t> indices, std::optional<Rect> clip,
                              const Material* material) {
    if (indices.empty()) return;
    // Checked before anything is appended, so a dropped call leaves the list as it was.
    for (uint16_t i : indices) {
        if (i >= vertices.size()) {
            LogOnce("DrawList2D.badIndex", LogLevel::Error,
                    "DrawList2D::AddTriangles: an index is past the end of the vertices; call dropped");
            return;
        }
    }
    if (clip) {
        *clip = clip->Normalized();
        // Nothing of a fully clipped call can show.
        if (clip->width <= 0 || clip->height <= 0) return;
    }
    // Must come before the indices are appended: a new command takes its indexStart from their
    // present count.
    Command& c = CommandFor(texture, material, clip);
    const auto base = static_cast<uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    // Each call counts its indices from 0; with 4 vertices already stored, index 2 becomes 6.
    for (uint16_t i : indices) indices_.push_back(base + i);
    c.indexCount += static_cast<uint32_t>(indices.size());
}

void DrawList2D::AddQuad(const Texture* texture, Rect pixels, Rect uv, Color color,
                         std::optional<Rect> clip) {
    const uint32_t rgba = color.ToRGBA8();
    const Vertex2D v[4] = {
        {{pixels.XMin(), pixels.YMin()}, {uv.XMin(), uv.YMin()}, rgba},
        {{pixels.XMax(), pixels.YMin()}, {uv.XMax(), uv.YMin()}, rgba},
        {{pixels.XMax(), pixels.YMax()}, {uv.XMax(), uv.YMax()}, rgba},
        {{pixels.XMin(), pixels.YMax()}, {uv.XMin(), uv.YMax()}, rgba},
    };
    // Two triangles sharing the diagonal from corner 0 to corner 2.
    static constexpr uint16_t quad[6] = {0, 1, 2, 0, 2, 3};
    AddTriangles(texture, v, quad, clip, nullptr);
}

}  // namespace tb
