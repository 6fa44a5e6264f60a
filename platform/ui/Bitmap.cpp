#include "platform/ui/Bitmap.h"

#include <algorithm>
#include <cstring>

namespace tb {

std::shared_ptr<Bitmap> Bitmap::Create(int width, int height, std::string name) {
    return std::make_shared<Bitmap>(width, height, std::move(name));
}

Bitmap::Bitmap(int width, int height, std::string name)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      name_(std::move(name)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0) {}

void Bitmap::Resize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    std::vector<uint8_t> next(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    const int rows = std::min(height, height_);
    const size_t rowBytes = static_cast<size_t>(std::min(width, width_)) * 4;
    for (int y = 0; y < rows; ++y) {
        std::memcpy(next.data() + static_cast<size_t>(y) * width * 4,
                    pixels_.data() + static_cast<size_t>(y) * width_ * 4, rowBytes);
    }
    pixels_ = std::move(next);
    width_ = width;
    height_ = height;
    ++version_;
}

}  // namespace tb
