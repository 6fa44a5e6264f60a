/*
 * Encodes RGBA pixels to PNG in memory through stb's callback writer, then hands the finished
 * bytes to the atomic file writer, so the path isn't touched unless encoding succeeds.
 */
#include "platform/render/PngWriter.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#ifdef __GNUC__
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wshadow=local"
#endif
#include <stb_image_write.h>
#ifdef __GNUC__
#pragma GCC diagnostic pop
#endif

#include "platform/base/AtomicWrite.h"

namespace tb {

namespace {
// Matches stb's write callback; context is the vector given to the encoder, and adding at its end
// keeps the bytes in order however many calls deliver them.
void Append(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}
}  // namespace

bool WritePng(const std::string& path, const std::vector<uint8_t>& rgba, int width, int height,
              std::string& error) {
    // The cast makes the product size_t rather than int; 2 by 3 pixels need 24 bytes, and any
    // surplus is ignored.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) {
        error = "no pixels to write";
        return false;
    }
    std::vector<uint8_t> encoded;
    // Rows are tightly packed: a width of 640 gives a stride of 2560 bytes.
    if (!stbi_write_png_to_func(Append, &encoded, width, height, 4, rgba.data(), width * 4)) {
        error = "PNG encoding failed";
        return false;
    }
    // A picture cut short (a crash, a full disk) never takes the place of a whole one.
    return WriteFileAtomically(
        path, std::string_view(reinterpret_cast<const char*>(encoded.data()), encoded.size()), &error);
}

}  // namespace tb
