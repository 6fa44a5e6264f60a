/*
 * Holds the size, format and sampling state common to all textures, and counts changes in two
 * versions so that a device can tell new content from new sampler settings.
 */
#include "platform/render/Texture.h"

#include <algorithm>

namespace tb {

// Sizes are raised to at least 1, so TexelSize() never divides by zero.
Texture::Texture(int width, int height, Format format)
    : width_(std::max(1, width)), height_(std::max(1, height)), format_(format) {}

void Texture::SetFilter(Filter filter) {
    // Setting the current value again leaves the version alone, which spares the device needless
    // sampler updates.
    if (filter_ == filter) return;
    filter_ = filter;
    ++samplerVersion_;
}

void Texture::SetWrap(Wrap wrap) {
    if (wrap_ == wrap) return;
    wrap_ = wrap;
    ++samplerVersion_;
}

Vector4 Texture::TexelSize() const {
    return {1.0f / static_cast<float>(width_), 1.0f / static_cast<float>(height_), static_cast<float>(width_),
            static_cast<float>(height_)};
}

int Texture::ChannelCount(Format format) {
    switch (format) {
        case Format::R8:
        case Format::R16F:
            return 1;
        case Format::RG16F:
            return 2;
        default:
            return 4;
    }
}

bool Texture::IsFloatFormat(Format format) {
    return format == Format::RGBA16F || format == Format::RG16F || format == Format::R16F ||
           format == Format::RGBA32F;
}

// The content version moves even when the size stays the same.
void Texture::SetSize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    ++contentVersion_;
}

}  // namespace tb
