#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tb {

// An RGBA8 image in memory, rows bottom to top (as GL expects them), straight alpha. The UI draws
// its procedural sprites and glyph atlases into these; the render bridge uploads each one once
// and again whenever its version changes. Always held by shared_ptr (the bridge keeps a weak one
// to know when to free the texture).
class Bitmap : public std::enable_shared_from_this<Bitmap> {
public:
    static std::shared_ptr<Bitmap> Create(int width, int height, std::string name = {});

    Bitmap(int width, int height, std::string name);

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::string& Name() const { return name_; }
    uint8_t* Pixels() { return pixels_.data(); }
    const uint8_t* Pixels() const { return pixels_.data(); }
    uint8_t* Pixel(int x, int y) { return pixels_.data() + (static_cast<size_t>(y) * width_ + x) * 4; }
    const uint8_t* Pixel(int x, int y) const {
        return pixels_.data() + (static_cast<size_t>(y) * width_ + x) * 4;
    }

    // Call after writing pixels, so the uploaded copy is refreshed.
    void MarkChanged() { ++version_; }
    uint32_t Version() const { return version_; }

    // Grows to a larger size, keeping the old pixels at the bottom-left.
    void Resize(int width, int height);

private:
    int width_;
    int height_;
    std::string name_;
    std::vector<uint8_t> pixels_;
    uint32_t version_ = 1;
};

}  // namespace tb
