/*
 * Creates textures that can be drawn into and recycles short-lived ones through one static pool.
 * GetTemporary hands out a free entry that matches exactly or adds a new one, ReleaseTemporary
 * marks it free, and CollectTemporaries drops entries left idle too long. The active target is a
 * separate static slot that shares ownership of its texture.
 */
#include "platform/render/RenderTexture.h"

#include <algorithm>
#include <vector>

namespace tb {

namespace {

Texture::Format Renderable(Texture::Format f) {
    if (f == Texture::Format::R8) return Texture::Format::RGBA8;
    if (f == Texture::Format::RGBA32F) return Texture::Format::RGBA16F;
    return f;
}

struct PoolEntry {
    std::shared_ptr<RenderTexture> texture;
    bool inUse = false;
    int idleFrames = 0;
};

std::vector<PoolEntry>& Pool() {
    static std::vector<PoolEntry> pool;
    return pool;
}

std::shared_ptr<RenderTexture>& ActiveSlot() {
    static std::shared_ptr<RenderTexture> active;
    return active;
}

}  // namespace

// Depth is all or nothing: a request for 16 bits gets 24.
RenderTexture::RenderTexture(int width, int height, int depthBits, Format format)
    : Texture(width, height, Renderable(format)), depthBits_(depthBits > 0 ? 24 : 0) {}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBits,
                                                           Format format) {
    // Normalised as the constructor does it; otherwise a request for R8 would never match its
    // pooled RGBA8 texture and would add a new one each time.
    format = Renderable(format);
    const int depth = depthBits > 0 ? 24 : 0;
    for (PoolEntry& e : Pool()) {
        const RenderTexture& t = *e.texture;
        if (!e.inUse && t.Width() == std::max(1, width) && t.Height() == std::max(1, height) &&
            t.GetFormat() == format && t.DepthBits() == depth) {
            e.inUse = true;
            e.idleFrames = 0;
            // A pooled texture starts with the usual sampling, whatever its last user set.
            e.texture->SetFilter(Filter::Bilinear);
            e.texture->SetWrap(Wrap::Clamp);
            return e.texture;
        }
    }
    PoolEntry e{Create(width, height, depth, format), true, 0};
    Pool().push_back(e);
    return e.texture;
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    // A texture that did not come from the pool matches no entry and is left alone.
    for (PoolEntry& e : Pool()) {
        if (e.texture == texture) {
            e.inUse = false;
            e.idleFrames = 0;
        }
    }
}

void RenderTexture::CollectTemporaries(int maxIdleFrames) {
    auto& pool = Pool();
    for (PoolEntry& e : pool) {
        if (!e.inUse) ++e.idleFrames;
    }
    // With a limit of 4, a released texture survives four calls and is dropped on the fifth.
    // Entries in use do not age.
    pool.erase(std::remove_if(pool.begin(), pool.end(),
                              [&](const PoolEntry& e) { return !e.inUse && e.idleFrames > maxIdleFrames; }),
               pool.end());
}

size_t RenderTexture::TemporaryPoolSize() {
    return Pool().size();
}

void RenderTexture::SetActive(std::shared_ptr<RenderTexture> texture) {
    ActiveSlot() = std::move(texture);
}
const std::shared_ptr<RenderTexture>& RenderTexture::Active() {
    return ActiveSlot();
}

}  // namespace tb
