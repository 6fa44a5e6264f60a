#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/math/Vector4.h"

namespace tb {

// Whatever a graphics device keeps for a texture (a GL texture, a framebuffer). The texture owns
// it so that the GPU copy dies with the texture.
class TextureGpuData {
public:
    virtual ~TextureGpuData() = default;
};

// Base of sampled images: 2D textures filled from the CPU and render textures drawn into.
// Textures are shared values (std::shared_ptr); materials and sprites keep them alive.
class Texture {
public:
    // R8 samples as (1, 1, 1, r) in every shader, so a glyph atlas or a mask draws as white ink
    // whose coverage is alpha (read it as .a). The float formats hold data as well as colour.
    enum class Format { RGBA8, R8, RGBA16F, RG16F, R16F, RGBA32F };
    // Trilinear samples a chain of mip levels the device makes at each upload, so a texture drawn
    // smaller than its pixels shows their average instead of shimmering. Only 8-bit 2D textures
    // get the chain; render textures and float formats sample as Bilinear.
    enum class Filter { Point, Bilinear, Trilinear };
    enum class Wrap { Clamp, Repeat };

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture() = default;

    // What the game calls the texture (a toy reports the skin a player picks by it).
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    int Width() const { return width_; }
    int Height() const { return height_; }
    Format GetFormat() const { return format_; }
    Filter GetFilter() const { return filter_; }
    void SetFilter(Filter filter);
    Wrap GetWrap() const { return wrap_; }
    void SetWrap(Wrap wrap);
    // (1 / width, 1 / height, width, height), what shaders receive as "<name>_TexelSize".
    Vector4 TexelSize() const;

    static int ChannelCount(Format format);
    static bool IsFloatFormat(Format format);

    virtual bool IsRenderTexture() const { return false; }
    // Bumped when the pixels (CPU side) or the size change; the device re-uploads on a change.
    uint32_t ContentVersion() const { return contentVersion_; }
    // Bumped when filtering or wrapping change.
    uint32_t SamplerVersion() const { return samplerVersion_; }

    TextureGpuData* GpuData() const { return gpu_.get(); }
    void SetGpuData(std::unique_ptr<TextureGpuData> data) const { gpu_ = std::move(data); }

protected:
    Texture(int width, int height, Format format);
    void SetSize(int width, int height);
    void BumpContent() { ++contentVersion_; }

private:
    int width_;
    int height_;
    Format format_;
    Filter filter_ = Filter::Bilinear;
    Wrap wrap_ = Wrap::Clamp;
    uint32_t contentVersion_ = 1;
    uint32_t samplerVersion_ = 1;
    mutable std::unique_ptr<TextureGpuData> gpu_;
    std::string name_;
};

}  // namespace tb
