#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tb {

// An image in memory, rows bottom to top (as GL expects them). RGBA8 holds straight-alpha colour;
// Alpha8 holds coverage only and draws as white ink of that alpha (glyph atlases, a quarter of
// the bytes). The UI draws its procedural sprites and glyph atlases into these; the render bridge
// uploads each one once and again whenever its version changes. Always held by shared_ptr (the
// bridge keeps a weak one to know when to free the texture).
class Bitmap : public std::enable_shared_from_this<Bitmap> {
public:
    enum class Format { RGBA8, Alpha8 };

    static std::shared_ptr<Bitmap> Create(int width, int height, std::string name = {},
                                          Format format = Format::RGBA8);

    Bitmap(int width, int height, std::string name, Format format = Format::RGBA8);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Format GetFormat() const { return format_; }
    // 4 for RGBA8, 1 for Alpha8.
    int BytesPerPixel() const { return format_ == Format::Alpha8 ? 1 : 4; }
    const std::string& Name() const { return name_; }
    uint8_t* Pixels() { return pixels_.data(); }
    const uint8_t* Pixels() const { return pixels_.data(); }
    size_t ByteCount() const { return pixels_.size(); }
    uint8_t* Pixel(int x, int y) { return pixels_.data() + Offset(x, y); }
    const uint8_t* Pixel(int x, int y) const { return pixels_.data() + Offset(x, y); }

    // Call after writing pixels, so the uploaded copy is refreshed.
    void MarkChanged() { ++version_; }
    uint32_t Version() const { return version_; }

    // Grows to a larger size, keeping the old pixels at the bottom-left.
    void Resize(int width, int height);

private:
    size_t Offset(int x, int y) const {
        return (static_cast<size_t>(y) * width_ + x) * static_cast<size_t>(BytesPerPixel());
    }

    int width_;
    int height_;
    std::string name_;
    Format format_;
    std::vector<uint8_t> pixels_;
    uint32_t version_ = 1;
};

}  // namespace tb
