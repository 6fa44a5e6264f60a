#include "platform/ui/sprites/SdfArt.h"

#include <algorithm>
#include <span>
#include <unordered_map>

#include "platform/base/Log.h"
#include "platform/base/Str.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"

namespace tb::SdfArt {

namespace {

// Past this a picture would cost more memory than any toy prop deserves.
constexpr int kMaxSide = 4096;

std::unordered_map<std::string, std::weak_ptr<Texture2D>>& Textures() {
    static std::unordered_map<std::string, std::weak_ptr<Texture2D>> cache;
    return cache;
}

std::string FullKey(const std::string& key, const Surface& c) {
    return Str(key, "@", c.width, "x", c.height, "/", c.halfWidth, "/", c.bleed.ToHex());
}

}  // namespace

std::shared_ptr<Texture2D> Texture(const std::string& key, const Surface& canvas, const Painter& paint) {
    Surface c = canvas;
    if (c.width < 1 || c.height < 1 || c.width > kMaxSide || c.height > kMaxSide) {
        LogWarning("SdfArt: '", key, "' asked for ", c.width, "x", c.height, " pixels; clamped to 1..",
                   kMaxSide);
        c.width = std::clamp(c.width, 1, kMaxSide);
        c.height = std::clamp(c.height, 1, kMaxSide);
    }
    if (!(c.halfWidth > 0.0f)) c.halfWidth = 1.0f;
    auto& cache = Textures();
    const std::string full = FullKey(key, c);
    if (auto it = cache.find(full); it != cache.end()) {
        if (auto alive = it->second.lock()) return alive;
    }
    // Dead entries go whenever a picture is painted, so the map holds no more than the live ones
    // plus those that died since.
    std::erase_if(cache, [](const auto& kv) { return kv.second.expired(); });

    SdfPainter painter(c.width, c.height, c.halfWidth);
    if (paint) paint(painter);
    // Straight into the texture: a bitmap between them held the picture a third time.
    auto texture = Texture2D::Create(c.width, c.height);
    texture->SetName(key);
    painter.FinishInto(texture->EditPixelBytes(), c.bleed);
    texture->Apply(true);
    cache[full] = texture;
    return texture;
}

std::shared_ptr<Sprite> MakeSprite(const std::string& key, const Surface& canvas, const Painter& paint,
                                   float pixelsPerUnit) {
    auto sprite = Sprite::Create(Texture(key, canvas, paint), pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f);
    sprite->name = key;
    return sprite;
}

size_t LiveCount() {
    size_t n = 0;
    for (const auto& [key, texture] : Textures()) n += !texture.expired();
    return n;
}

}  // namespace tb::SdfArt
