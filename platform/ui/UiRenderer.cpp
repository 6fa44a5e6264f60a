#include "platform/ui/UiRenderer.h"

#include <span>

#include "platform/engine/Transform.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace tb {

UiRenderer::UiRenderer() = default;
UiRenderer::~UiRenderer() = default;

const Texture* UiRenderer::TextureFor(const Bitmap& bitmap) {
    Entry& e = textures_[&bitmap];
    // A new bitmap at the address of a dead one must not inherit its texture.
    if (e.bitmap.expired() || e.bitmap.lock().get() != &bitmap) {
        e.bitmap = bitmap.weak_from_this();
        e.texture.reset();
        e.version = 0;
    }
    // Alpha8 becomes R8, which every shader samples as white ink of that coverage.
    const Texture::Format format =
        bitmap.GetFormat() == Bitmap::Format::Alpha8 ? Texture::Format::R8 : Texture::Format::RGBA8;
    if (!e.texture || e.texture->Width() != bitmap.Width() || e.texture->Height() != bitmap.Height() ||
        e.texture->GetFormat() != format) {
        e.texture = Texture2D::Create(bitmap.Width(), bitmap.Height(), format);
        e.version = 0;
    }
    if (e.version != bitmap.Version()) {
        // The bitmap keeps the pixels and the upload reads them there: a copy beside it and the
        // device's would be waste (and on a device that never uploads, kept for good).
        std::weak_ptr<const Bitmap> source = bitmap.weak_from_this();
        e.texture->SetPixelSource([source]() -> Texture2D::BorrowedPixels {
            std::shared_ptr<const Bitmap> b = source.lock();
            if (!b) return {};
            return {b, std::span<const uint8_t>(b->Pixels(), b->ByteCount())};
        });
        e.version = bitmap.Version();
    }
    return e.texture.get();
}

void UiRenderer::Purge() {
    std::erase_if(textures_, [](const auto& kv) { return kv.second.bitmap.expired(); });
}

void UiRenderer::Draw(const std::vector<CanvasSnapshot>& snapshots, DrawList2D& list) {
    if (++frames_ % 120 == 0) Purge();
    // Meshes first: building text meshes adds glyphs to the atlas, and a bitmap that changed is
    // then uploaded once for the frame rather than once per label.
    for (const CanvasSnapshot& snap : snapshots) {
        const float ppu = snap.canvas ? snap.canvas->ScaleFactor() : 1.0f;
        for (const CanvasSnapshot::Item& item : snap.items) {
            if (item.alpha > 0.0f) item.graphic->Mesh(ppu);
        }
    }
    for (const CanvasSnapshot& snap : snapshots) {
        const float ppu = snap.canvas ? snap.canvas->ScaleFactor() : 1.0f;
        for (const CanvasSnapshot::Item& item : snap.items) {
            Graphic* g = item.graphic;
            const Color base = g->GetColor();
            const Color tint = g->Tint();
            const Color c(base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a * tint.a * item.alpha);
            if (c.a <= 0.0f) continue;
            const UiMesh& mesh = g->Mesh(ppu);
            if (mesh.Empty()) continue;
            const uint32_t packed = c.ToRGBA8();
            const uint32_t tintAndAlpha = Color(tint.r, tint.g, tint.b, c.a).ToRGBA8();
            const Matrix4x4& m = g->GetTransform().LocalToWorldMatrix();
            vertices_.resize(mesh.vertices.size());
            for (size_t i = 0; i < mesh.vertices.size(); ++i) {
                const UiVertex& v = mesh.vertices[i];
                const Vector3 p = m.MultiplyPoint3x4(Vector3(v.position.x, v.position.y, 0.0f));
                const uint32_t color = v.ownColor               ? MultiplyPacked(v.color, tintAndAlpha)
                                       : v.color == 0xFFFFFFFFu ? packed
                                                                : MultiplyPacked(v.color, packed);
                vertices_[i] = Vertex2D{Vector2(p.x, p.y), v.uv, color};
            }
            const Texture* texture = g->MainTexture();
            if (!texture) {
                if (const Bitmap* bmp = g->MainBitmap()) texture = TextureFor(*bmp);
            }
            list.AddTriangles(texture, vertices_, mesh.indices, snap.ClipFor(item), g->GetMaterial());
        }
    }
}

}  // namespace tb
