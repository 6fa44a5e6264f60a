#pragma once

#include <memory>

#include "platform/render/Texture.h"

namespace tb {

// A texture that cameras and full-target passes draw into, with an optional depth buffer.
// Formats RGBA8, RGBA16F, RG16F and R16F (half floats render and read back on every target this
// game runs on); R8 and RGBA32F fall back to RGBA8 and RGBA16F.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, int depthBits = 24, Format format = Format::RGBA8);
    static std::shared_ptr<RenderTexture> Create(int width, int height, int depthBits = 24,
                                                 Format format = Format::RGBA8) {
        return std::make_shared<RenderTexture>(width, height, depthBits, format);
    }

    bool IsRenderTexture() const override { return true; }
    int DepthBits() const { return depthBits_; }
    // Keeps the format; the contents become undefined (cleared on the next use).
    void Resize(int width, int height) { SetSize(width, height); }

    // A pooled texture for a pass or two; give it back with ReleaseTemporary. Textures released and
    // not asked for again for a few frames are freed.
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depthBits = 0,
                                                       Format format = Format::RGBA8);
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
    // Frees pooled textures unused for `maxIdleFrames` calls; the renderer calls it once a frame.
    static void CollectTemporaries(int maxIdleFrames = 4);
    static size_t TemporaryPoolSize();

    // The target ReadPixels reads from and Graphics::Blit(…, nullptr) does not change; null = the
    // screen.
    static void SetActive(std::shared_ptr<RenderTexture> texture);
    static const std::shared_ptr<RenderTexture>& Active();

private:
    int depthBits_;
};

}  // namespace tb
