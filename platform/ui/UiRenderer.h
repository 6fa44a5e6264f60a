#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/DrawList2D.h"
#include "platform/ui/CanvasSnapshot.h"

namespace tb {

class Bitmap;
class Texture;
class Texture2D;

// Turns canvas snapshots into 2D draw-list triangles in screen pixels: each graphic's cached
// mesh moved by its world matrix, coloured by colour × tint × group alpha, clipped by its masks.
// UI bitmaps (sprites, glyph atlases) become textures here, uploaded again only when their
// version changes and freed once the bitmap is gone.
class UiRenderer {
public:
    UiRenderer();
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    void Draw(const std::vector<CanvasSnapshot>& snapshots, DrawList2D& list);

    // The texture standing for a bitmap (made or refreshed on demand).
    const Texture* TextureFor(const Bitmap& bitmap);
    size_t TextureCount() const { return textures_.size(); }

private:
    struct Entry {
        std::weak_ptr<const Bitmap> bitmap;
        std::shared_ptr<Texture2D> texture;
        uint32_t version = 0;
    };
    void Purge();

    std::unordered_map<const Bitmap*, Entry> textures_;
    std::vector<Vertex2D> vertices_;
    uint32_t frames_ = 0;
};

}  // namespace tb
