/*
 * Encodes an RGBA image as PNG in memory with stb_image_write, then writes the bytes to disk in
 * one go. WritePng checks the pixel count first, gathers the encoder's output through Append and
 * sets error at the step that fails.
 */
#include "platform/render/PngWriter.h"

#include <filesystem>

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

#include <cstdio>

namespace tb {

namespace {
// The encoder may deliver its output in several pieces, so each is added to the end of the vector
// passed as context.
void Append(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}
}  // namespace

bool WritePng(const std::string& path, const std::vector<uint8_t>& rgba, int width, int height,
              std::string& error) {
    // The cast comes first so that the product is computed in size_t, not int. A 2 by 2 image
    // needs 16 bytes.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) {
        error = "no pixels to write";
        return false;
    }
    std::vector<uint8_t> encoded;
    if (!stbi_write_png_to_func(Append, &encoded, width, height, 4, rgba.data(), width * 4)) {
        error = "PNG encoding failed";
        return false;
    }
    std::error_code ec;
    const auto parent = std::filesystem::path(path).parent_path();
    // Passing ec avoids an exception; if the folder cannot be made, fopen below fails and reports
    // it.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        error = "cannot write " + path;
        return false;
    }
    const bool ok = std::fwrite(encoded.data(), 1, encoded.size(), f) == encoded.size();
    std::fclose(f);
    if (!ok) error = "short write to " + path;
    return ok;
}

}  // namespace tb
