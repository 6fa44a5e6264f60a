/*
 * Allocates zeroed pixel storage and resizes it, keeping the area both sizes share. A resize
 * replaces the buffer, so pointers taken earlier from Pixels() or Pixel() dangle, and it raises
 * the version without a MarkChanged() call.
 */
#include "platform/ui/Bitmap.h"

#include <algorithm>
#include <cstring>

namespace tb {

std::shared_ptr<Bitmap> Bitmap::Create(int width, int height, std::string name, Format format) {
    return std::make_shared<Bitmap>(width, height, std::move(name), format);
}

// pixels_ is sized from width_, height_ and format_, so it must stay declared after them.
Bitmap::Bitmap(int width, int height, std::string name, Format format)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      name_(std::move(name)),
      format_(format),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * static_cast<size_t>(BytesPerPixel()),
              0) {}

void Bitmap::Resize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    const size_t bpp = static_cast<size_t>(BytesPerPixel());
    std::vector<uint8_t> next(static_cast<size_t>(width) * static_cast<size_t>(height) * bpp, 0);
    const int rows = std::min(height, height_);
    const size_t rowBytes = static_cast<size_t>(std::min(width, width_)) * bpp;
    for (int y = 0; y < rows; ++y) {
        // Copied row by row because the strides differ: from 2 to 4 wide at 4 bytes, row 1 moves
        // from byte 8 to byte 16.
        std::memcpy(next.data() + static_cast<size_t>(y) * width * bpp,
                    pixels_.data() + static_cast<size_t>(y) * width_ * bpp, rowBytes);
    }
    pixels_ = std::move(next);
    width_ = width;
    height_ = height;
    ++version_;
}

}  // namespace tb
